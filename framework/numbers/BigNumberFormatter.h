#pragma once
// Writes compact amount text: the leading one to three digits, at most a few
// more after a point (cut, never rounded, trailing zeros dropped) and the letter
// suffix of the power of 1000 (1,234 gives 1.2a; 10^81 gives 1aa).
#include <cstdint>
#include <string>

#include "framework/numbers/BigValue.h"

namespace zorez::numbers {

class BigNumberFormatter {
public:
    // Amounts of magnitude below 1000 print as the plain integer.
    static std::string Format(const BigValue& value, int decimals);
    // Bijective base 26: 1 is a, 26 z, 27 aa; empty for 0.
    static std::string GroupToSuffix(std::int64_t group);

    BigNumberFormatter() = delete;
};

}  // namespace zorez::numbers
