#pragma once
// Met when the player holds at least an amount of one currency.
#include "core/currencies/CurrencyId.h"
#include "core/currencies/CurrencyService.h"
#include "core/currencies/ISetCurrencyService.h"
#include "upgrades/features/FeatureCondition.h"

namespace zorez::conditions {

class CurrencyCondition : public features::FeatureCondition, public currencies::ISetCurrencyService {
public:
    CurrencyCondition(currencies::CurrencyId id, numbers::BigValue count) : _id(id), _count(std::move(count)) {}

    currencies::CurrencyId Id() const { return _id; }
    const numbers::BigValue& Count() const { return _count; }
    // "QuestCurrency" with the compact amount; the currency is not named.
    std::string GetDescription() const override;
    void SetService(currencies::CurrencyService& service) override;

protected:
    void OnDispose() override;

private:
    void Test();

    currencies::CurrencyId _id;
    numbers::BigValue _count;
    currencies::CurrencyService* _currencyService = nullptr;
    engine::ListenerId _changed = 0;
};

}  // namespace zorez::conditions
