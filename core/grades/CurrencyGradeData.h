#pragma once
// One row of a multi-currency level table: the parameter's value at this row's
// level, and every price paid together for the step to the next level.
#include <utility>
#include <vector>

#include "core/currencies/Price.h"

namespace zorez::grades {

template <class T>
struct CurrencyGradeData {
    T Reward{};
    std::vector<currencies::Price> Cost;

    CurrencyGradeData() = default;
    CurrencyGradeData(std::vector<currencies::Price> cost, T reward) : Reward(std::move(reward)), Cost(std::move(cost)) {}
};

}  // namespace zorez::grades
