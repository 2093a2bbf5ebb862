#pragma once
// A single-currency grade without a last level: past the table every step
// costs the last row's price and yields the last row's value.
#include "upgrades/grades/LevelUpService.h"

namespace zorez::upgrades {

template <class T>
class LevelUpServiceEndless : public LevelUpService<T> {
public:
    using LevelUpService<T>::LevelUpService;

    bool IsLastLevel() const override { return false; }
};

}  // namespace zorez::upgrades
