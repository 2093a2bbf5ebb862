/*
 * Pins down the behaviour of BigValue, an amount of any size that also carries a text. Text set
 * from storage is read on first use and kept as written, while computed values carry plain decimal
 * text. Comparison and hashing go by the amount. The arithmetic tests concentrate on the edges of
 * the 64-bit range, on truncation toward zero, and on multiplying by floating factors, where a
 * rounded double product gives way to exact arithmetic once it is no longer finite.
 */
#include "framework/numbers/BigValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"

namespace zorez::numbers {
namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

BigValue Big(const std::string& digits) {
    return BigValue(mpz_class(digits));
}

// Builds a value the way loading does. The text is taken in but not read yet, so a bad text logs
// its warning later, at the first use of the amount.
BigValue Stored(const std::string& text) {
    BigValue value;
    value.SetSerializedValue(text);
    return value;
}

// Captures the log separately for each test, which lets the tests count readings by counting
// warnings. Console output is turned off and stays off afterwards.
class BigValueTest : public ::testing::Test {
protected:
    BigValueTest() { engine::Log::SetConsoleEnabled(false); }
    engine::LogCapture log;
};

// A default value equals Zero() but differs in its text: empty against 0. Using it must not log,
// because an empty text is an ordinary state and not a bad number.
TEST_F(BigValueTest, ADefaultValueIsASilentZeroWithoutText) {
    const BigValue value;
    EXPECT_TRUE(value.IsZero());
    EXPECT_EQ(value.ToString(), "0");
    EXPECT_EQ(value.SerializedValue(), "");
    EXPECT_EQ(value, BigValue::Zero());
    EXPECT_EQ(value + BigValue(5), BigValue(5));
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(BigValue::Zero().SerializedValue(), "0");
    EXPECT_EQ(BigValue::One().SerializedValue(), "1");
}

TEST_F(BigValueTest, ComputedValuesHoldPlainDecimalText) {
    const BigValue compact = Stored("1.5a");
    EXPECT_EQ(compact.SerializedValue(), "1.5a");
    EXPECT_EQ(compact.ToString(), "1500");
    // Arithmetic drops the compact form. The result gets its own decimal text.
    EXPECT_EQ((compact + BigValue(1)).SerializedValue(), "1501");
    EXPECT_EQ((-compact).SerializedValue(), "-1500");
    EXPECT_EQ(BigValue("2b").SerializedValue(), "2000000");  // the conversion from text
    EXPECT_EQ(BigValue(std::string(" 42 ")).SerializedValue(), "42");
    EXPECT_EQ(BigValue::FromCompact("1.5a").SerializedValue(), "1500");
    EXPECT_EQ(Big("123456789012345678901234567890").SerializedValue(), "123456789012345678901234567890");
}

// Equal amounts must hash alike whatever their text or origin, otherwise the set lookups below
// would miss. 1.5a, 1.5A and 1500 are one key.
TEST_F(BigValueTest, EqualityOrderAndHashGoByAmountNotText) {
    EXPECT_EQ(Stored("1.5a"), BigValue(1500));
    EXPECT_EQ(Stored("1.5A"), Stored("1500"));
    EXPECT_LT(Stored("1.5a"), Stored("2a"));
    EXPECT_EQ(Stored("1.5a").Hash(), BigValue(1500).Hash());
    EXPECT_EQ(Stored("1aa").Hash(), Big("1" + std::string(81, '0')).Hash());
    EXPECT_EQ(Stored("1.5a").CompareTo(BigValue(1499)), 1);
    EXPECT_EQ(BigValue(3).CompareTo(Big("99999999999999999999")), -1);

    // One member fits in 64 bits and the other does not, so the lookups cover both sizes.
    std::unordered_set<BigValue> set{BigValue(1500), Big("99999999999999999999")};
    EXPECT_EQ(set.count(Stored("1.5a")), 1u);
    EXPECT_EQ(set.count(Stored("99999999999999999999")), 1u);
    EXPECT_EQ(set.count(BigValue(1501)), 0u);
}

// Results leave the 64-bit range and come back into it. An amount that returns must compare equal
// to one that never left, as beyond - 1 does with max.
TEST_F(BigValueTest, ArithmeticCrossesThe64BitRangeBothWays) {
    const BigValue max(kMax);
    const BigValue min(kMin);
    const BigValue beyond = max + BigValue(1);
    EXPECT_EQ(beyond.ToString(), "9223372036854775808");
    EXPECT_EQ(beyond - BigValue(1), max);  // back inline: equal on the fast path
    EXPECT_EQ((min - BigValue(1)).ToString(), "-9223372036854775809");
    // The minimum has no positive counterpart in 64 bits, so the negation has to widen first.
    EXPECT_EQ((-min).ToString(), "9223372036854775808");
    EXPECT_EQ(-(-min), min);
    EXPECT_EQ((max * BigValue(2)).ToString(), "18446744073709551614");
    // An integer multiplier must stay exact. Taken as a floating factor it would round max to 2^63
    // and give 18446744073709551616.
    EXPECT_EQ((max * 2).ToString(), "18446744073709551614");
    EXPECT_EQ((3 * max).ToString(), "27670116110564327421");
    // This quotient is 2^63, one more than a 64-bit integer holds. The plain integer division
    // would be undefined behaviour.
    EXPECT_EQ((min / BigValue(-1)).ToString(), "9223372036854775808");
    // The remainder is 0, yet the built-in operation is undefined for this pair as well, so it
    // needs the same care as the division.
    EXPECT_EQ(min % BigValue(-1), BigValue(0));
    EXPECT_EQ((beyond * beyond).ToString(), "85070591730234615865843651857942052864");
    EXPECT_EQ((beyond * beyond) / beyond, beyond);
    EXPECT_EQ(BigValue(std::numeric_limits<std::uint64_t>::max()).ToString(), "18446744073709551615");
    EXPECT_EQ(BigValue(7u), BigValue(7));

    BigValue sum = max;
    sum += BigValue(10);
    sum -= BigValue(11);
    EXPECT_EQ(sum, max - BigValue(1));
}

// The quotient is cut toward zero and the remainder takes the sign of the dividend, so quotient *
// b + remainder gives a again: -3 * 2 + -1 = -7. Large and small operands follow the same rule as
// built-in integers.
TEST_F(BigValueTest, DivisionAndRemainderTruncateTowardZero) {
    struct Case {
        BigValue a, b, quotient, remainder;
    };
    const std::vector<Case> cases = {
        {BigValue(7), BigValue(2), BigValue(3), BigValue(1)},
        {BigValue(-7), BigValue(2), BigValue(-3), BigValue(-1)},
        {BigValue(7), BigValue(-2), BigValue(-3), BigValue(1)},
        {BigValue(-7), BigValue(-2), BigValue(3), BigValue(-1)},
        {Big("-100000000000000000000000000001"), BigValue(10), Big("-10000000000000000000000000000"),
         BigValue(-1)},
        {BigValue(5), Big("100000000000000000000"), BigValue(0), BigValue(5)},
        {Big("100000000000000000000"), Big("-30000000000000000000"), BigValue(-3),
         Big("10000000000000000000")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a / c.b, c.quotient) << c.a << " / " << c.b;
        EXPECT_EQ(c.a % c.b, c.remainder) << c.a << " % " << c.b;
    }
    EXPECT_EQ(BigValue(-7) / std::int64_t{2}, BigValue(-3));
    EXPECT_THROW(BigValue(1) / BigValue(0), std::domain_error);
    EXPECT_THROW(Big("100000000000000000000") / std::int64_t{0}, std::domain_error);
    // A default value counts as zero, so it is refused as a divisor too.
    EXPECT_THROW(BigValue(1) % BigValue(), std::domain_error);
}

// Order has to hold between amounts inside and outside the 64-bit range, for both signs, and for
// values whose text has not been read yet.
TEST_F(BigValueTest, ComparisonsAcrossForms) {
    const BigValue huge = Big("100000000000000000000");
    EXPECT_LT(BigValue(kMax), huge);
    EXPECT_GT(BigValue(kMin), -huge);
    EXPECT_LT(-huge, BigValue(0));
    EXPECT_LE(huge, Stored("100000000000000000000"));
    // f is group 6, so 100f is 100 * 10^18, the same as huge.
    EXPECT_GE(Stored("100f"), huge);
    EXPECT_NE(huge, huge + BigValue(1));
    EXPECT_TRUE(BigValue(5) > 0);
    EXPECT_TRUE(0 < BigValue(5));
}

// Min, Max and Clamp return one of their operands together with its text, not a recomputed amount.
// The serialized text shows which operand came back when the amounts are equal.
TEST_F(BigValueTest, SelectionsHandBackTheOperandWhole) {
    const BigValue compact = Stored("1.5a");
    const BigValue plain(1500);
    EXPECT_EQ(BigValue::Min(compact, plain).SerializedValue(), "1.5a");  // a tie returns the first
    EXPECT_EQ(BigValue::Max(plain, compact).SerializedValue(), "1500");
    EXPECT_EQ(BigValue::Max(compact, BigValue(1)).SerializedValue(), "1.5a");
    EXPECT_EQ(BigValue::Min(BigValue(1), compact), BigValue(1));
    // With crossed bounds the lower one wins: 5 is below 10, so 10 is returned although the upper
    // bound is 3.
    EXPECT_EQ(BigValue::Clamp(BigValue(5), BigValue(10), BigValue(3)), BigValue(10));
    EXPECT_EQ(BigValue::Clamp(BigValue(5), BigValue(1), BigValue(3)), BigValue(3));
    EXPECT_EQ(BigValue::Clamp(compact, BigValue(1), Big("100000000000000000000")).SerializedValue(), "1.5a");

    const BigValue negative = BigValue(-7).ClampToZero();
    EXPECT_EQ(negative, BigValue(0));
    // The replacement is a zero with the text 0, not a default value with empty text.
    EXPECT_EQ(negative.SerializedValue(), "0");
    EXPECT_EQ(Stored("1a").ClampToZero().SerializedValue(), "1a");
}

TEST_F(BigValueTest, StoredTextIsReadOnceOnFirstUseAndKeptAsWritten) {
    BigValue value = Stored("0.5");
    EXPECT_TRUE(log.Entries().empty());  // nothing read yet
    // The copy is taken before the first reading, so the two have to share its result. Reading
    // separately would log the warning twice.
    const BigValue copy = value;
    EXPECT_TRUE(value.IsZero());
    EXPECT_TRUE(copy.IsZero());
    EXPECT_EQ(value.ToString(), "0");
    EXPECT_EQ(log.Count("BigValue: '0.5' is not a valid integer number."), 1);  // copies share the reading
    EXPECT_EQ(value.SerializedValue(), "0.5");                                  // written back unchanged

    // New text on one value must leave the copy with its old text, even though they shared a
    // reading until now.
    value.SetSerializedValue("2b");
    EXPECT_EQ(value, BigValue(2000000));
    EXPECT_EQ(copy.SerializedValue(), "0.5");
    value.SetSerializedValue("");
    EXPECT_EQ(value.SerializedValue(), "");
    EXPECT_TRUE(value.IsZero());
}

// A reading is normally kept, but the hook discards it and reads again. That makes the second of
// the two warnings counted here, followed by an info line with the text and the new amount.
TEST_F(BigValueTest, EditorHookReadsTheTextAgainAndLogsIt) {
    BigValue value = Stored("0.5");
    EXPECT_TRUE(value.IsZero());
    value.OnValueChangedInEditor();
    EXPECT_EQ(log.Count("is not a valid integer number."), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, " Value changed in editor,0.5 new value: 0"));
}

TEST_F(BigValueTest, SetAndTheBigIntegerConversions) {
    BigValue value = Stored("1.5a");
    // Set replaces the text along with the amount, so nothing of 1.5a may remain.
    value.Set(mpz_class("-123456789012345678901234567890"));
    EXPECT_EQ(value.SerializedValue(), "-123456789012345678901234567890");
    EXPECT_EQ(value.Value(), mpz_class("-123456789012345678901234567890"));
    EXPECT_EQ(static_cast<mpz_class>(BigValue(-5)), mpz_class(-5));
    EXPECT_EQ(Stored("2b").Value(), mpz_class(2000000));
    mpz_class moved("98765432109876543210");
    EXPECT_EQ(BigValue(std::move(moved)).ToString(), "98765432109876543210");
}

// This relies on computed values being written as plain digits, since the strict stored form takes
// a minus there but refuses it together with a suffix.
TEST_F(BigValueTest, ANegativeStoredTextReadsBackAsItsAmount) {
    // The program's own text of a negative amount survives a save and a load.
    const BigValue negative = BigValue(-5) * Big("10000000000000000000000");
    EXPECT_EQ(Stored(negative.SerializedValue()), negative);
    EXPECT_EQ(Stored("-5"), BigValue(-5));
    EXPECT_EQ(Stored("-9223372036854775808"), BigValue(kMin));
    EXPECT_TRUE(log.Entries().empty());
}

// MultiplyAndRound and MultiplyAndCeil turn the factor into whole thousandths first, while
// operator * uses the float as it is. 1.3f lies just below 1.3, so 1000 * 1.3f is cut to 1299, but
// 1300 thousandths give exactly 1300. For 1.2345f the digits beyond the third decimal are gone
// before the ceiling is taken, which leaves 1234.
TEST_F(BigValueTest, FactorInThousandths) {
    struct Case {
        std::int64_t value;
        float factor;
        std::int64_t round, ceil, times;
    };
    const std::vector<Case> cases = {
        {1001, 1.2f, 1201, 1202, 1201},     {1001, 1.5f, 1502, 1502, 1501},
        {1000, 1.3f, 1300, 1300, 1299},     {100, 1.15f, 115, 115, 114},
        {100, 1.08f, 108, 108, 108},        {1000, 1.2345f, 1234, 1234, 1234},
        {-1001, 1.2f, -1200, -1200, -1201}, {0, 1.5f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BigValue::MultiplyAndRound(BigValue(c.value), c.factor), BigValue(c.round)) << c.value;
        EXPECT_EQ(BigValue::MultiplyAndCeil(BigValue(c.value), c.factor), BigValue(c.ceil)) << c.value;
        EXPECT_EQ(BigValue(c.value) * c.factor, BigValue(c.times)) << c.value;
        EXPECT_EQ(c.factor * BigValue(c.value), BigValue(c.times)) << c.value;
    }
    EXPECT_EQ(BigValue::MultiplyAndRound(BigValue(10), 1, 4), BigValue(3));  // 2.5 rounds up
    EXPECT_EQ(BigValue::MultiplyAndCeil(BigValue(10), 1, 4), BigValue(3));
    EXPECT_EQ(BigValue::MultiplyAndCeil(BigValue(8), 1, 4), BigValue(2));
    EXPECT_THROW(BigValue::MultiplyAndRound(BigValue(10), 1, 0), std::domain_error);
    // The thousandths route stays exact for large amounts: 10^21 * 1150 / 1000.
    EXPECT_EQ(BigValue::MultiplyAndRound(Big("1000000000000000000000"), 1.15f),
              Big("1150000000000000000000"));
}

TEST_F(BigValueTest, FloatingFactorsFollowDoublePrecisionWhileFinite) {
    EXPECT_EQ(BigValue(100) * 1.15, BigValue(114));  // 114.99999999999999 truncated
    EXPECT_EQ(BigValue(-7) * 0.5, BigValue(-3));
    // The amount is rounded to a double first: 2^63 + 1 comes out as 2^63.
    EXPECT_EQ((BigValue(kMax) + BigValue(2)) * 1.0, Big("9223372036854775808"));
    // The double nearest to 10^23 is 99999999999999991611392, and doubling it gives the expected
    // digits.
    EXPECT_EQ(Big("100000000000000000000000") * 2.0f, Big("199999999999999983222784"));
}

// Doubles end near 1.8 * 10^308. When the amount or the product lies beyond that, the factor's
// exact binary value is multiplied with the full integer, and the result is cut toward zero.
TEST_F(BigValueTest, AFactorWhoseDoubleProductIsNotFiniteIsMultipliedExactly) {
    const BigValue beyond = Big("1" + std::string(400, '0'));  // no double holds it
    EXPECT_EQ(beyond * 0.5f, Big("5" + std::string(399, '0')));
    // In doubles this would be infinity times zero, which is NaN.
    EXPECT_EQ(beyond * 0.0, BigValue(0));
    EXPECT_EQ(-beyond * 0.25, -Big("25" + std::string(398, '0')));

    const BigValue e300 = Big("1" + std::string(300, '0'));
    mpz_class factor;
    mpz_set_d(factor.get_mpz_t(), 1e300);  // the binary value of the double 1e300
    // Both operands are finite as doubles and just their product overflows. The expected value
    // uses the binary value of 1e300, which is not exactly 10^300.
    EXPECT_EQ(e300 * 1e300, BigValue(mpz_class(e300.Value() * factor)));
    // 1e10 is exact as a double, so the product is a clean power of ten.
    EXPECT_EQ(e300 * 1e10, Big("1" + std::string(310, '0')));

    // Truncated toward zero: (2^1100 + 1) × -0.5 gives -(2^1099).
    mpz_class odd = mpz_class(1) << 1100;
    odd += 1;
    EXPECT_EQ(BigValue(odd) * -0.5, -BigValue(mpz_class(mpz_class(1) << 1099)));

    // An infinite or NaN factor has no exact value to fall back on, so it is an error even for an
    // amount of 1.
    EXPECT_THROW(BigValue(1) * std::numeric_limits<double>::infinity(), std::overflow_error);
    EXPECT_THROW(BigValue(1) * std::numeric_limits<float>::quiet_NaN(), std::overflow_error);
}

TEST_F(BigValueTest, ToDoubleRoundsToNearest) {
    // 2^63 - 1 needs 63 bits and a double keeps 53, so it rounds up to 2^63.
    EXPECT_EQ(BigValue(kMax).ToDouble(), 9223372036854775808.0);
    // 2^64 + 2^11 lies halfway between two doubles: ties go to the even one.
    EXPECT_EQ(Big("18446744073709553664").ToDouble(), 18446744073709551616.0);
    // Any bit below the halfway point breaks the tie upward.
    EXPECT_EQ(Big("18446744073709553665").ToDouble(), 18446744073709555712.0);
    EXPECT_EQ((-Big("18446744073709553665")).ToDouble(), -18446744073709555712.0);
    // Too large an amount gives infinity and does not throw.
    EXPECT_EQ(Big("1" + std::string(400, '0')).ToDouble(), std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace zorez::numbers
