#pragma once
// One row of a single-currency level table: the price of the step from this
// row's level to the next, and the parameter's value at this row's level.
#include <utility>

#include "framework/numbers/BigValue.h"

namespace zorez::grades {

template <class T>
struct GradeData {
    numbers::BigValue Price;
    T Reward{};

    GradeData() = default;
    GradeData(numbers::BigValue price, T reward) : Price(std::move(price)), Reward(std::move(reward)) {}
};

}  // namespace zorez::grades
