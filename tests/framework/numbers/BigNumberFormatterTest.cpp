/*
 * Checks how amounts become compact text, where every three digits beyond the first group move the
 * suffix one letter on: 1000 is 1a, 1000000 is 1b. Hand-written tables cover the edges, the text
 * is read back through BigValue, and seeded random amounts are compared with Reference, a slow
 * version that works on the full decimal digits. Digits past the requested decimals are cut, not
 * rounded.
 */
#include "framework/numbers/BigNumberFormatter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "framework/numbers/BigValue.h"
#include "framework/numbers/FloatExtensions.h"

namespace zorez::numbers {
namespace {

// Goes through GMP's decimal parser, so the amount may lie beyond the 64-bit range that an integer
// literal can hold.
BigValue Big(const std::string& digits) {
    return BigValue(mpz_class(digits));
}

// 1999 must give 1.9a and 1050000 must give 1b, because the cut tenth is 0 and is left out with
// its point. Three entry points have to agree on each row. The int64 overload of
// FloatExtensions::ToABCString rounds instead, so the BigValue overload has to be the one called
// here.
TEST(BigNumberFormatterTest, CompactTextCutsToOneDecimal) {
    struct Case {
        BigValue amount;
        std::string text;
    };
    const std::vector<Case> cases = {
        {BigValue(0), "0"},
        {BigValue(999), "999"},
        {BigValue(-999), "-999"},
        {BigValue(1000), "1a"},
        {BigValue(-1000), "-1a"},
        {BigValue(1234), "1.2a"},
        {BigValue(1250), "1.2a"},
        {BigValue(1999), "1.9a"},
        {BigValue(-1500), "-1.5a"},
        {BigValue(999999), "999.9a"},
        {BigValue(1000000), "1b"},
        {BigValue(1050000), "1b"},
        {BigValue(12345678), "12.3b"},
        {BigValue(std::numeric_limits<std::int64_t>::max()), "9.2f"},
        {BigValue(std::numeric_limits<std::int64_t>::min()), "-9.2f"},
        {Big("18446744073709551616"), "18.4f"},
        {Big(std::string(21, '9')), "999.9f"},
        {Big("1" + std::string(21, '0')), "1g"},
        {Big("1" + std::string(78, '0')), "1z"},
        {Big("1" + std::string(81, '0')), "1aa"},
        {-Big("1205" + std::string(80, '0')), "-120.5aa"},
        {Big("1" + std::string(2106, '0')), "1zz"},
        {Big("1" + std::string(2109, '0')), "1aaa"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigNumberFormatter::Format(c.amount, 1), c.text) << c.amount;
        EXPECT_EQ(c.amount.ToCompactString(), c.text) << c.amount;
        EXPECT_EQ(FloatExtensions::ToABCString(c.amount), c.text) << c.amount;
    }
}

TEST(BigNumberFormatterTest, DecimalsOtherThanOne) {
    EXPECT_EQ(BigNumberFormatter::Format(BigValue(1234567), 0), "1b");
    EXPECT_EQ(BigNumberFormatter::Format(BigValue(1234567), 2), "1.23b");
    // The cut gives 1.20, and the trailing zero is dropped.
    EXPECT_EQ(BigNumberFormatter::Format(BigValue(1203567), 2), "1.2b");
    EXPECT_EQ(BigNumberFormatter::Format(BigValue(1234567), 9), "1.234567b");
    // A negative count of decimals behaves like zero.
    EXPECT_EQ(BigNumberFormatter::Format(BigValue(1234567), -1), "1b");
    const BigValue big = Big("123456789012345678901234567890");
    EXPECT_EQ(BigNumberFormatter::Format(big, 3), "123.456i");
    // Asking for more decimals than exist adds no padding: 27 digits follow the point, and the
    // final 0 is trimmed.
    EXPECT_EQ(BigNumberFormatter::Format(big, 40), "123.45678901234567890123456789i");
}

TEST(BigNumberFormatterTest, ReadingTheCompactTextBackCutsTheLaterDigits) {
    const std::vector<std::pair<BigValue, BigValue>> cases = {
        {BigValue(1999), BigValue(1900)},
        {BigValue(999999), BigValue(999900)},
        {BigValue(-1550), BigValue(-1500)},
        {BigValue(512), BigValue(512)},
        {Big("98765432109876543210"), Big("98700000000000000000")},
    };
    for (const auto& [amount, back] : cases)
        EXPECT_EQ(BigValue::FromCompact(amount.ToCompactString()), back) << amount;
}

// The rule applied to the full decimal text, to check the shortcut for large amounts.
std::string Reference(const mpz_class& value) {
    // The sign is removed first, since it would otherwise count as a digit and shift the grouping.
    std::string digits = mpz_class(abs(value)).get_str();
    const std::size_t length = digits.size();
    if (length <= 3)
        return value.get_str();
    // One to three digits stand before the point: 4 digits give 1, 6 give 3, and 7 give 1 again.
    const std::size_t lead = (length - 1) % 3 + 1;
    std::string out = value < 0 ? "-" : "";
    out += digits.substr(0, lead);
    if (digits[lead] != '0')
        out += "." + digits.substr(lead, 1);
    // Four to six digits are group 1, or a, and 22 digits are group 7, or g.
    return out + BigNumberFormatter::GroupToSuffix(static_cast<std::int64_t>((length - 1) / 3));
}

TEST(BigNumberFormatterTest, LargeAmountsMatchTheirFullDecimalText) {
    // Both generators have fixed seeds, so a failing amount comes up again on the next run.
    std::mt19937_64 random(99);
    gmp_randclass gmpRandom(gmp_randinit_default);
    gmpRandom.seed(7);
    for (int i = 0; i < 3000; ++i) {
        const auto bits = static_cast<unsigned long>(64 + random() % 4000);
        mpz_class value = gmpRandom.get_z_bits(bits);
        if (i % 3 == 0) {
            // Powers of ten and their neighbours, where the digit count changes.
            mpz_ui_pow_ui(value.get_mpz_t(), 10, 19 + random() % 600);
            // The cast comes before the subtraction, so the step is -1, 0 or 1 and does not wrap
            // as an unsigned number. 10^19 - 1 has 19 digits and 10^19 has 20.
            value += static_cast<long>(random() % 3) - 1;
        }
        if (random() % 2)
            value = -value;
        ASSERT_EQ(BigNumberFormatter::Format(BigValue(value), 1), Reference(value)) << value.get_str();
    }
}

}  // namespace
}  // namespace zorez::numbers
