/*
 * Turns compact text into an exact BigValue without floating point. Parse trims the text, splits
 * it at the first letter, checks the left side as a decimal number and turns the right side into a
 * power of 1000. The decimal point is then folded into that power, so ParseDigits receives bare
 * digits and a count of zeros: "1.25a" becomes 125 with one zero, 1250. Malformed text leaves as a
 * FormatException, and blank text gives 0.
 */
#include "framework/numbers/BigNumberParser.h"

#include <charconv>
#include <memory>
#include <string>

#include "framework/numbers/NumberText.h"

namespace zorez::numbers {
namespace {

// The index is the exponent, 0 to 18; 10^18 is the last power of ten an int64 holds, which is why
// ParseDigits checks zeros <= 18 before indexing.
constexpr std::int64_t kPowersOfTen[] = {1,
                                         10,
                                         100,
                                         1000,
                                         10000,
                                         100000,
                                         1000000,
                                         10000000,
                                         100000000,
                                         1000000000,
                                         10000000000,
                                         100000000000,
                                         1000000000000,
                                         10000000000000,
                                         100000000000000,
                                         1000000000000000,
                                         10000000000000000,
                                         100000000000000000,
                                         1000000000000000000};

std::string Lowered(std::string_view value) {
    std::string lowered(value);
    for (char& c : lowered)
        c = text::ToLower(c);
    return lowered;
}

// The number part read as a decimal number: optional white space, an optional
// sign, digits with at most one point (at least one digit), optional white space.
struct NumberPart {
    // The two views point into the text passed to ReadNumberPart, so they are usable only while
    // that text lives.
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
};

// One cursor moves left to right, and success means it reached the end. "5." and ".5" pass, "."
// fails for lack of a digit. After a false return, out may be partly filled.
bool ReadNumberPart(std::string_view part, NumberPart& out) {
    std::size_t i = 0;
    const std::size_t n = part.size();
    while (i < n && text::IsWhiteSpace(part[i]))
        ++i;
    if (i < n && (part[i] == '+' || part[i] == '-'))
        out.negative = part[i++] == '-';
    const std::size_t wholeStart = i;
    while (i < n && text::IsDigit(part[i]))
        ++i;
    out.whole = part.substr(wholeStart, i - wholeStart);
    if (i < n && part[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < n && text::IsDigit(part[i]))
            ++i;
        out.fraction = part.substr(fractionStart, i - fractionStart);
    }
    if (out.whole.empty() && out.fraction.empty())
        return false;
    // Lets a space stand before the suffix: "1.5 a" arrives here as "1.5 ".
    while (i < n && text::IsWhiteSpace(part[i]))
        ++i;
    return i == n;
}

}  // namespace

BigValue BigNumberParser::Parse(std::string_view input) {
    const std::string_view trimmed = text::Trim(input);
    if (trimmed.empty())
        return BigValue::Zero();

    // Everything from the first letter on counts as suffix, so "1a2" yields "a2" and is refused by
    // SuffixToGroup because of the 2.
    const std::ptrdiff_t suffixStart = FindSuffixStart(trimmed);
    const std::size_t split = suffixStart < 0 ? trimmed.size() : static_cast<std::size_t>(suffixStart);
    const std::string_view numberPart = trimmed.substr(0, split);
    const std::string_view suffix = trimmed.substr(split);

    NumberPart number;
    if (!ReadNumberPart(numberPart, number))
        throw FormatException("Invalid number part: '" + std::string(numberPart) + "'");
    const std::int32_t group = SuffixToGroup(suffix);

    // N is every digit as written, F the digits after the point, E = 3 × group:
    // N × 10^(E − F), or N ÷ 10^(F − E) truncated, which drops the last F − E digits.
    const std::uint64_t exponent = 3 * static_cast<std::uint64_t>(group);
    const std::uint64_t fractionDigits = number.fraction.size();
    // Filled only when there is a fraction; digits may then view it, so it has to outlive the
    // ParseDigits calls below.
    std::string joined;
    std::string_view digits = number.whole;
    if (!number.fraction.empty()) {
        joined.reserve(number.whole.size() + number.fraction.size());
        joined.append(number.whole).append(number.fraction);
        digits = joined;
    }
    if (exponent >= fractionDigits)
        return ParseDigits(digits, number.negative, exponent - fractionDigits);
    // "1.2345a" has E = 3 and F = 4, so one digit goes and 1234 remains. For ".5" the drop covers
    // the whole text; the test below returns 0 before the unsigned subtraction could wrap.
    const std::uint64_t dropped = fractionDigits - exponent;
    if (dropped >= digits.size())
        return BigValue::Zero();
    return ParseDigits(digits.substr(0, digits.size() - dropped), number.negative, 0);
}

std::ptrdiff_t BigNumberParser::FindSuffixStart(std::string_view input) {
    for (std::size_t i = 0; i < input.size(); ++i)
        if (text::IsLatinLetter(input[i]))
            return static_cast<std::ptrdiff_t>(i);
    return -1;
}

std::int32_t BigNumberParser::SuffixToGroup(std::string_view suffix) {
    // The length limit also keeps the sum inside int32: "zzzz" gives 475254.
    if (suffix.size() > kMaxSuffixLength)
        throw FormatException("Invalid suffix: '" + Lowered(suffix) + "'");
    std::int32_t group = 0;
    for (const char c : suffix) {
        const char letter = text::ToLower(c);
        if (letter < 'a' || letter > 'z')
            throw FormatException("Invalid suffix: '" + Lowered(suffix) + "'");
        // Letters count from 1, not 0, so "ab" is 1 × 26 + 2 = 28 and an empty suffix stays 0.
        group = group * 26 + (letter - 'a' + 1);
    }
    return group;
}

BigValue BigNumberParser::ParseDigits(std::string_view digits, bool negative, std::uint64_t zeros) {
    // Without leading zeros the length reflects the magnitude, which the 18-digit test relies on;
    // text of zeros alone ends as 0.
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.empty())
        return BigValue::Zero();

    // Eighteen digits stay below 10^18, so from_chars cannot overflow; only the scaling can. On
    // overflow the product left in value is ignored and the digits are read afresh below.
    if (digits.size() <= 18 && zeros <= 18) {
        std::int64_t value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (!__builtin_mul_overflow(value, kPowersOfTen[zeros], &value))
            return BigValue(negative ? -value : value);
    }

    // Digit values straight into limbs; log2(10) < 10/3 bounds the bits needed.
    const std::size_t count = digits.size();
    // mpn_set_str takes digit values 0 to 9, not characters, most significant first.
    std::unique_ptr<unsigned char[]> values(new unsigned char[count]);
    for (std::size_t i = 0; i < count; ++i)
        values[i] = static_cast<unsigned char>(digits[i] - '0');
    const auto limbs = static_cast<mp_size_t>(count * 10 / 3 / GMP_NUMB_BITS + 2);
    mpz_t out;
    mpz_init(out);
    const mp_size_t size = mpn_set_str(mpz_limbs_write(out, limbs), values.get(), count, 10);
    // Strips high zero limbs and sets a positive size, so the sign is applied separately
    // afterwards.
    mpz_limbs_finish(out, size);
    if (zeros > 0) {
        mpz_t scale;
        mpz_init(scale);
        mpz_ui_pow_ui(scale, 10, zeros);
        mpz_mul(out, out, scale);
        mpz_clear(scale);
    }
    if (negative)
        mpz_neg(out, out);
    // Adopt takes ownership of out, so it must not be cleared here. It also brings 19-digit
    // amounts that fit 64 bits back inline.
    return BigValue::Adopt(out);
}

}  // namespace zorez::numbers
