#pragma once
// A grade whose every step is paid in one currency.
#include "core/currencies/CurrencyId.h"
#include "framework/numbers/BigValue.h"
#include "upgrades/grades/ILevelUpService.h"

namespace zorez::upgrades {

template <class T>
class ISingleLevelUpService : public ILevelUpService<T> {
public:
    // The price of the next step.
    virtual numbers::BigValue GetLevelUpPrice() const = 0;
    virtual currencies::CurrencyId CurrencyId() const = 0;
};

}  // namespace zorez::upgrades
