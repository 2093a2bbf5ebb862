/*
 * Tests the number helpers around BigValue: compact text for 64-bit integers, a ratio limited to 0
 * to 1, conversion to 64 bits that stops at the ends of the range, and a factor applied
 * repeatedly. Much of the weight is on inputs where plain double arithmetic would give infinity or
 * NaN.
 */
#include "framework/numbers/FloatExtensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/numbers/BigValue.h"

namespace zorez::numbers {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

BigValue Big(const std::string& digits) {
    return BigValue(mpz_class(digits));
}

// Unlike the BigValue overload, which cuts, this one rounds the tenth: 1250 is 1.3a. Negative
// values stay plain digits at any size. Rounding can reach the next thousand without changing the
// letter, as 999999 shows with 1000a, while 999999999999999 is expected as 1e.
TEST(FloatExtensionsTest, SixtyFourBitCompactTextRoundsHalfAwayFromZero) {
    struct Case {
        std::int64_t value;
        std::string text;
    };
    const std::vector<Case> cases = {
        {0, "0"},
        {999, "999"},
        {-5000, "-5000"},
        {-1000, "-1000"},
        {kMin, "-9223372036854775808"},
        {1000, "1a"},
        {1234, "1.2a"},
        {1250, "1.3a"},
        {1249, "1.2a"},
        {1999, "2a"},
        {1950, "2a"},
        {1949, "1.9a"},
        {999999, "1000a"},
        {1000000, "1b"},
        {1050000, "1.1b"},
        {1150000, "1.2b"},
        {1149999, "1.1b"},
        {12345678, "12.3b"},
        {1000000000, "1c"},
        {999999999999999, "1e"},
        {1000000000000000000, "1f"},
        {kMax, "9.2f"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatExtensions::ToABCString(c.value), c.text) << c.value;
}

TEST(FloatExtensionsTest, RatioIsClampedAndNeverNaN) {
    EXPECT_EQ(FloatExtensions::ToRatio(BigValue(15), BigValue(10)), 1.0f);
    EXPECT_EQ(FloatExtensions::ToRatio(BigValue(-1), BigValue(10)), 0.0f);
    // A zero denominator gives 0, not infinity or NaN.
    EXPECT_EQ(FloatExtensions::ToRatio(BigValue(5), BigValue(0)), 0.0f);
    EXPECT_EQ(FloatExtensions::ToRatio(BigValue(5), BigValue()), 0.0f);
    // The division is done in double and then narrowed to float.
    EXPECT_EQ(FloatExtensions::ToRatio(BigValue(1), BigValue(3)), static_cast<float>(1.0 / 3.0));
    EXPECT_EQ(FloatExtensions::ToRatio(BigValue(-5), BigValue(-10)), 0.5f);

    const BigValue beyond = Big("1" + std::string(400, '0'));  // no double holds either amount
    // As doubles both would be infinite and their quotient NaN, so the ratio has to come from the
    // integers.
    EXPECT_EQ(FloatExtensions::ToRatio(beyond, beyond * BigValue(2)), 0.5f);
    EXPECT_EQ(FloatExtensions::ToRatio(beyond, beyond), 1.0f);
    EXPECT_EQ(FloatExtensions::ToRatio(-beyond, beyond), 0.0f);
    EXPECT_EQ(FloatExtensions::ToRatio(beyond, beyond * beyond), 0.0f);
    EXPECT_EQ(FloatExtensions::ToRatio(beyond, BigValue(7)), 1.0f);
    EXPECT_EQ(FloatExtensions::ToRatio(BigValue(7), beyond), 0.0f);
}

// Amounts outside 64 bits stop at the nearest end of the range and do not wrap.
TEST(FloatExtensionsTest, LongClamped) {
    EXPECT_EQ(FloatExtensions::ToLongClamped(Big("100000000000000000000")), kMax);
    EXPECT_EQ(FloatExtensions::ToLongClamped(-Big("100000000000000000000")), kMin);
    EXPECT_EQ(FloatExtensions::ToLongClamped(BigValue(kMin)), kMin);
    EXPECT_EQ(FloatExtensions::ToLongClamped(BigValue(-42)), -42);
    BigValue stored;
    stored.SetSerializedValue("1.5a");
    EXPECT_EQ(FloatExtensions::ToLongClamped(stored), 1500);
}

TEST(FloatExtensionsTest, FactorValueAccumulatesInSinglePrecision) {
    EXPECT_EQ(FloatExtensions::FactorValue(0.5f, 0), 0.0f);
    EXPECT_EQ(FloatExtensions::FactorValue(0.5f, -3), 0.0f);
    EXPECT_EQ(FloatExtensions::FactorValue(0.5f, 1), 0.5f);
    EXPECT_EQ(FloatExtensions::FactorValue(0.5f, 2), 0.75f);
    EXPECT_FLOAT_EQ(FloatExtensions::FactorValue(0.1f, 3), 0.271f);
    // The value settles at 1 long before two billion rounds, so stopping once it no longer changes
    // gives the same result quickly.
    EXPECT_EQ(FloatExtensions::FactorValue(0.5f, 2000000000), 1.0f);
    EXPECT_EQ(FloatExtensions::FactorValue(2.0f, 3), 2.0f);  // 2, 0, 2
    // NaN differs from itself, so a check for an unchanged value would not end the rounds here.
    EXPECT_TRUE(
        std::isnan(FloatExtensions::FactorValue(std::numeric_limits<float>::quiet_NaN(), 2000000000)));
}

}  // namespace
}  // namespace zorez::numbers
