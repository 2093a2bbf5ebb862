#pragma once
// A grade whose steps cost a list of prices paid together.
#include <vector>

#include "core/currencies/Price.h"
#include "upgrades/grades/ILevelUpService.h"

namespace zorez::upgrades {

template <class T>
class IMultiCurrencyLevelUpService : public ILevelUpService<T> {
public:
    // The cost of the next step: the table row's own list.
    virtual const std::vector<currencies::Price>& GetLevelUpPrice() const = 0;
};

}  // namespace zorez::upgrades
