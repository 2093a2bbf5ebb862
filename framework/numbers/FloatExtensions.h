#pragma once
// Number helpers for amounts and levels: compact texts, ratios and clamps.
#include <cstdint>
#include <string>

#include "framework/numbers/BigValue.h"

namespace zorez::numbers {

class FloatExtensions {
public:
    // Below 1000 (negatives included) the plain integer; otherwise the value over
    // 1000^k rounded half away from zero to at most one decimal, then the k-th
    // letter, where k is the integer part of the value's logarithm to base 1000.
    static std::string ToABCString(std::int64_t value);
    // The compact text with one decimal, cut (BigNumberFormatter::Format).
    static std::string ToABCString(const BigValue& value);
    // current ÷ max clamped to 0..1; 0 when max is zero.
    static float ToRatio(const BigValue& current, const BigValue& max);
    static std::int64_t ToLongClamped(const BigValue& value);
    // 1 − (1 − value)^count, accumulated step by step in single precision; 0 when count ≤ 0.
    static float FactorValue(float value, int count);

    FloatExtensions() = delete;
};

}  // namespace zorez::numbers
