#pragma once
// Reads a level table row's value from a static-data file.
#include <cstdint>
#include <type_traits>

#include "core/data/DataReader.h"
#include "framework/numbers/BigValue.h"

namespace zorez::grades {

template <class T>
T ReadReward(const data::DataReader& reader) {
    if constexpr (std::is_same_v<T, int>)
        return reader.Int();
    else if constexpr (std::is_same_v<T, float>)
        return reader.Float();
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return reader.Long();
    else
        return reader.Amount();
}

// Every step but the last row's (the maximum, never bought) costs something.
inline void CheckStepPrice(const data::DataReader& price, const numbers::BigValue& amount, bool isLastRow) {
    if (!isLastRow && amount <= numbers::BigValue(0)) price.Fail("must be above zero");
}

}  // namespace zorez::grades
