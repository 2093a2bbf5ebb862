/*
 * Turns amounts into short texts, ratios and bounded numbers. The 64-bit text is worked out here
 * in integer arithmetic, while the BigValue text is left to BigNumberFormatter. The remaining
 * methods reduce a BigValue or a repeated factor to a plain float or 64-bit integer.
 */
#include "framework/numbers/FloatExtensions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "framework/numbers/BigNumberFormatter.h"

namespace zorez::numbers {
namespace {

constexpr double kLogOf1000 = 6.907755278982137;

}  // namespace

std::string FloatExtensions::ToABCString(std::int64_t value) {
    char buffer[32];
    if (value < 1000) {
        const auto end = std::to_chars(buffer, buffer + sizeof(buffer), value).ptr;
        return std::string(buffer, end);
    }
    // The lower bound of 1 covers a logarithm quotient that lands just under 1 for 1000; 6 is
    // enough because 1000^7 exceeds the 64-bit range.
    const int k = std::clamp(static_cast<int>(std::log(static_cast<double>(value)) / kLogOf1000), 1, 6);
    // Tenths of value ÷ 1000^k, rounded half up on the exact quotient.
    std::uint64_t tenth = 100;
    for (int i = 1; i < k; ++i)
        tenth *= 1000;
    // For 1250, k is 1 and tenth is 100, so (1250 + 50) / 100 = 13 and the text is "1.3a"; 2000
    // gives 20 and drops the decimal, "2a".
    const std::uint64_t tenths = (static_cast<std::uint64_t>(value) + tenth / 2) / tenth;
    auto end = std::to_chars(buffer, buffer + sizeof(buffer), tenths / 10).ptr;
    if (tenths % 10 != 0) {
        *end++ = '.';
        *end++ = static_cast<char>('0' + tenths % 10);
    }
    *end++ = static_cast<char>('a' + k - 1);
    return std::string(buffer, end);
}

std::string FloatExtensions::ToABCString(const BigValue& value) {
    return BigNumberFormatter::Format(value, 1);
}

float FloatExtensions::ToRatio(const BigValue& current, const BigValue& max) {
    if (max.IsZero())
        return 0.0f;
    double ratio = current.ToDouble() / max.ToDouble();
    if (std::isnan(ratio)) {
        // Both amounts lie beyond the double range: divide them scaled down alike.
        mpz_class a = current.Value();
        mpz_class b = max.Value();
        const std::size_t bits = std::max(mpz_sizeinbase(a.get_mpz_t(), 2), mpz_sizeinbase(b.get_mpz_t(), 2));
        // The larger amount keeps 1000 bits, which fits a double, and the same shift on both
        // leaves their ratio practically unchanged.
        const mp_bitcnt_t shift = bits - 1000;
        mpz_tdiv_q_2exp(a.get_mpz_t(), a.get_mpz_t(), shift);
        mpz_tdiv_q_2exp(b.get_mpz_t(), b.get_mpz_t(), shift);
        ratio = BigValue(std::move(a)).ToDouble() / BigValue(std::move(b)).ToDouble();
    }
    if (ratio < 0.0)
        ratio = 0.0;
    if (ratio > 1.0)
        ratio = 1.0;
    return static_cast<float>(ratio);
}

std::int64_t FloatExtensions::ToLongClamped(const BigValue& value) {
    const BigValue& amount = value.Amount();
    if (amount._kind != BigValue::Kind::Big)
        return amount._s.small;
    // Only the sign of a Big amount is read, so the result relies on that kind holding just values
    // outside the 64-bit range.
    return mpz_sgn(&amount._s.big) > 0 ? std::numeric_limits<std::int64_t>::max()
                                       : std::numeric_limits<std::int64_t>::min();
}

float FloatExtensions::FactorValue(float value, int count) {
    float s = 0.0f;
    for (int i = 0; i < count; ++i) {
        // Each step closes the share value of the gap left to 1: with 0.5 the sum runs 0.5, 0.75,
        // 0.875.
        const float next = s + (1.0f - s) * value;
        // Once a step changes nothing (or gives NaN), no later step changes it.
        if (next == s || std::isnan(next))
            return next;
        s = next;
    }
    return s;
}

}  // namespace zorez::numbers
