/*
 * Checks, changes and announces money, with both spending paths ending in Add, so a payment raises
 * Changed just as an income does.
 */
#include "core/currencies/CurrencyService.h"

#include "engine/core/OrderedMap.h"

namespace zorez::currencies {

bool CurrencyService::IsCanPay(const std::vector<Price>& prices) const {
    // Summing first matters: with 100 Soft held, prices of 60 and 50 pass one by one but their
    // total of 110 fails. An empty list can be paid.
    engine::OrderedMap<CurrencyId, numbers::BigValue> totals;
    for (const Price& price : prices) {
        numbers::BigValue& total = totals[price.Id()];
        total = total + price.Amount();
    }
    for (const auto& [id, total] : totals)
        if (!IsHave(id, total)) return false;
    return true;
}

void CurrencyService::Add(CurrencyId id, const numbers::BigValue& amount) {
    // Copied before the catalog changes, since the event carries both amounts.
    numbers::BigValue previous = Count(id);
    _currencySaveData->Add(id, amount);
    if (Changed.HasListeners()) Changed.Invoke(ChangeEvent(id, Count(id), std::move(previous)));
}

bool CurrencyService::TrySpend(CurrencyId id, const numbers::BigValue& amount) {
    if (Count(id) < amount) return false;
    Add(id, -amount);
    return true;
}

bool CurrencyService::TrySpend(const std::vector<Price>& prices) {
    if (!IsCanPay(prices)) return false;
    Pay(prices);
    return true;
}

void CurrencyService::Pay(const std::vector<Price>& prices) {
    // Changed is raised once per price, so a listener can run while later prices are still unpaid.
    for (const Price& price : prices) Add(price.Id(), -price.Amount());
}

}  // namespace zorez::currencies
