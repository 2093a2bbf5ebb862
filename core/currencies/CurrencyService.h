#pragma once
// The only way the running game reads or changes money. Every change made here
// is announced through Changed (after the catalog changed, only when someone
// listens).
#include <vector>

#include "core/currencies/CurrencyId.h"
#include "core/currencies/CurrencySaveData.h"
#include "core/currencies/Price.h"
#include "core/saves/ChangeSaveDataEvent.h"
#include "engine/core/Event.h"
#include "framework/numbers/BigValue.h"

namespace zorez::currencies {

class CurrencyService {
public:
    using ChangeEvent = saves::ChangeSaveDataEvent<CurrencyId>;

    engine::Event<const ChangeEvent&> Changed;

    // The save outlives the service.
    explicit CurrencyService(CurrencySaveData& currencySaveData) : _currencySaveData(&currencySaveData) {}
    CurrencyService(const CurrencyService&) = delete;
    CurrencyService& operator=(const CurrencyService&) = delete;

    numbers::BigValue Count(CurrencyId id) const { return _currencySaveData->Count(id); }
    bool IsHave(CurrencyId id, const numbers::BigValue& amount) const { return Count(id) >= amount; }
    bool IsCanPay(const Price& price) const { return IsHave(price.Id(), price.Amount()); }
    // Each currency's prices are added up and checked against what is held, so
    // two prices of one currency cost their sum.
    bool IsCanPay(const std::vector<Price>& prices) const;

    // Adds the amount (a negative one subtracts; the catalog keeps no entry at
    // zero or below) and raises Changed once, also for a zero amount.
    void Add(CurrencyId id, const numbers::BigValue& amount);
    void Add(const Price& price) { Add(price.Id(), price.Amount()); }
    bool TrySpend(CurrencyId id, const numbers::BigValue& amount);
    bool TrySpend(const Price& price) { return TrySpend(price.Id(), price.Amount()); }
    // Pays the whole list when IsCanPay holds; otherwise changes nothing.
    bool TrySpend(const std::vector<Price>& prices);
    // Subtracts every price in list order without a check.
    void Pay(const std::vector<Price>& prices);

    // The currencies that have an amount, in the catalog's order.
    std::vector<CurrencyId> GetIds() const { return _currencySaveData->GetIds(); }

    void Dispose() { Changed.Clear(); }

private:
    CurrencySaveData* _currencySaveData;
};

}  // namespace zorez::currencies
