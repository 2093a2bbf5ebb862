#pragma once
// Reads compact amount text: a number with an optional fraction followed by an
// optional letter suffix naming a power of 1000 (a = 10^3, z = 10^78, aa = 10^81).
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "framework/numbers/BigValue.h"

namespace zorez::numbers {

// A compact text that cannot be read; the message names the offending part.
class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BigNumberParser {
public:
    // Longest suffix read; "zzzz" already names 10^1425762.
    static constexpr std::size_t kMaxSuffixLength = 4;

    // Trimmed, any letter case; blank text gives 0. Throws FormatException
    // "Invalid number part: '...'" or "Invalid suffix: '...'".
    static BigValue Parse(std::string_view input);
    // The index of the first letter, or -1.
    static std::ptrdiff_t FindSuffixStart(std::string_view input);
    // Bijective base 26: a = 1, z = 26, aa = 27; throws FormatException for a
    // character outside a to z or a suffix longer than kMaxSuffixLength.
    static std::int32_t SuffixToGroup(std::string_view suffix);
    // The amount ±digits × 10^zeros; digits are ASCII decimal digits, possibly empty.
    static BigValue ParseDigits(std::string_view digits, bool negative, std::uint64_t zeros);

    BigNumberParser() = delete;
};

}  // namespace zorez::numbers
