/*
 * Covers the two ways text becomes an amount. Stored text, set with SetSerializedValue or read
 * with GetValueFromString, is strict about its form, and a bad text becomes zero with a logged
 * warning. Compact text, read with FromCompact or Parse, allows signs and inner spaces around the
 * suffix but throws FormatException when a part is wrong. Both share the letter suffixes, which
 * the last tests check against the formatter in both directions.
 */
#include "framework/numbers/BigNumberParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/numbers/BigNumberFormatter.h"
#include "framework/numbers/BigValue.h"

namespace zorez::numbers {
namespace {

// The quoted text is the trimmed one, so a text of three spaces is reported as an empty pair of
// quotes.
std::string InvalidFormatWarning(const std::string& trimmed) {
    return "BigValue: invalid format '" + trimmed +
           "'. Expected digits with optional decimal and optional Latin letter suffix.";
}

std::string NotIntegerWarning(const std::string& trimmed) {
    return "BigValue: '" + trimmed + "' is not a valid integer number.";
}

BigValue Big(const std::string& digits) {
    return BigValue(mpz_class(digits));
}

// The capture is a member, so it is in place before the test body runs and starts anew with each
// test. Console output is turned off for the process and is not turned back on here.
class BigNumberParserTest : public ::testing::Test {
protected:
    BigNumberParserTest() { engine::Log::SetConsoleEnabled(false); }
    engine::LogCapture log;
};

TEST_F(BigNumberParserTest, StoredTexts) {
    struct Case {
        std::string text;
        BigValue amount;
        std::string warning;  // empty: none
    };
    const std::vector<Case> cases = {
        {"1.5a", BigValue(1500), ""},
        {"1.5A", BigValue(1500), ""},
        {"2b", BigValue(2000000), ""},
        {"1.2345a", BigValue(1234), ""},
        {"1.50a", BigValue(1500), ""},
        {"0.0001a", BigValue(0), ""},
        {"  42 \t", BigValue(42), ""},
        {"1aa", Big("1" + std::string(81, '0')), ""},
        {"007", BigValue(7), ""},
        {"12345678901234567890", Big("12345678901234567890"), ""},
        {"", BigValue(0), ""},
        {"-5", BigValue(-5), ""},
        {"0.5", BigValue(0), NotIntegerWarning("0.5")},
        {"1,000", BigValue(0), InvalidFormatWarning("1,000")},
        {"1e3", BigValue(0), InvalidFormatWarning("1e3")},
        {"-1.5a", BigValue(0), InvalidFormatWarning("-1.5a")},
        {"+5", BigValue(0), InvalidFormatWarning("+5")},
        {"1.5 a", BigValue(0), InvalidFormatWarning("1.5 a")},
        {".5a", BigValue(0), InvalidFormatWarning(".5a")},
        {"   ", BigValue(0), InvalidFormatWarning("")},
        {"-", BigValue(0), InvalidFormatWarning("-")},
    };
    for (const Case& c : cases) {
        // Each row counts its own entries, so those of the row before must go first.
        log.Clear();
        BigValue stored;
        stored.SetSerializedValue(c.text);
        // Stored text is read on first use, so this comparison is what triggers the first warning.
        // It has to come before the log is examined.
        EXPECT_EQ(stored, c.amount) << "'" << c.text << "'";
        // The text stays as written even when it could not be read.
        EXPECT_EQ(stored.SerializedValue(), c.text);
        EXPECT_EQ(BigValue::GetValueFromString(c.text), c.amount) << "'" << c.text << "'";
        if (c.warning.empty()) {
            // The streamed message is evaluated when the check fails, so front() is not reached on
            // an empty list.
            EXPECT_TRUE(log.Entries().empty()) << "'" << c.text << "': " << log.Entries().front().text;
        } else {
            // A fatal check, because the lines below index into the list.
            ASSERT_EQ(log.Entries().size(), 2u) << "'" << c.text << "'";  // once per reading
            EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
            EXPECT_EQ(log.Entries()[0].text, c.warning);
        }
    }
}

// Precision must not depend on a fixed-width decimal type. The number part may be 30 digits long
// on both sides of the point and still be scaled digit for digit.
TEST_F(BigNumberParserTest, ANumberPartOf29OrMoreDigitsIsReadExactly) {
    const std::string digits30 = "123456789012345678901234567890";
    BigValue stored;
    stored.SetSerializedValue(digits30 + "a");
    EXPECT_EQ(stored, Big(digits30 + "000"));
    // The number part is 2^96, which has 29 digits. Times 10^6 for b, the .5 turns into 500000 at
    // the end.
    EXPECT_EQ(BigValue::FromCompact("79228162514264337593543950336.5b"),
              Big("79228162514264337593543950336500000"));
    // The suffix c stands for 10^9, so nine of the thirty fraction digits move before the point
    // and the rest are cut.
    EXPECT_EQ(BigValue::FromCompact("-" + digits30 + "." + digits30 + "c"),
              -Big(digits30 + digits30.substr(0, 9)));
    // The 1 is the 41st decimal, and z is group 26, or 10^78, which leaves 10^37.
    EXPECT_EQ(BigValue::FromCompact("0." + std::string(40, '0') + "1z"), Big("1" + std::string(37, '0')));
    EXPECT_TRUE(log.Entries().empty());
}

// The looser form: a plus sign, a space before the suffix, and a point with digits on one side are
// accepted, and empty or blank text is zero. Without a suffix the fraction is cut toward zero, so
// 1.9 is 1 and -0.5 is 0.
TEST_F(BigNumberParserTest, CompactParse) {
    struct Case {
        std::string text;
        BigValue amount;
    };
    const std::vector<Case> cases = {
        {"-1.5a", BigValue(-1500)},
        {"+2b", BigValue(2000000)},
        {" 1.5 a ", BigValue(1500)},
        {"1.a", BigValue(1000)},
        {".5a", BigValue(500)},
        {"1.5A", BigValue(1500)},
        {"12", BigValue(12)},
        {"1.9", BigValue(1)},
        {"-0.5", BigValue(0)},
        {"-1.9999a", BigValue(-1999)},
        {"", BigValue(0)},
        {" \t ", BigValue(0)},
        {"1z", Big("1" + std::string(78, '0'))},
        {"2.25zz", Big("225" + std::string(2104, '0'))},
        {"0a", BigValue(0)},
        {"-0a", BigValue(0)},
    };
    for (const Case& c : cases) {
        const BigValue value = BigValue::FromCompact(c.text);
        EXPECT_EQ(value, c.amount) << "'" << c.text << "'";
        // Unlike stored text, the result holds plain decimal text and not the input: 1.5a is kept
        // as 1500, and -0a as 0 without a sign.
        EXPECT_EQ(value.SerializedValue(), c.amount.ToString()) << "'" << c.text << "'";
        EXPECT_EQ(BigNumberParser::Parse(c.text), c.amount) << "'" << c.text << "'";
    }
}

// The text splits at its first letter, and the message names the half that failed. The suffix is
// quoted in lower case, so 1.5Q7 reports q7. For abc the whole text is a valid suffix, which
// leaves an empty number part to complain about.
TEST_F(BigNumberParserTest, CompactParseErrorsNameThePart) {
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"1.5q7", "Invalid suffix: 'q7'"},
        {"1.5Q7", "Invalid suffix: 'q7'"},
        {"2a b", "Invalid suffix: 'a b'"},
        {"1aaaaa", "Invalid suffix: 'aaaaa'"},  // beyond the longest suffix read
        {"abc", "Invalid number part: ''"},
        {"-a", "Invalid number part: '-'"},
        {"1..5a", "Invalid number part: '1..5'"},
        {"- 5a", "Invalid number part: '- 5'"},
        {"1 5a", "Invalid number part: '1 5'"},
        {"1,000", "Invalid number part: '1,000'"},
        {"--1", "Invalid number part: '--1'"},
        {".", "Invalid number part: '.'"},
    };
    for (const Case& c : cases) {
        try {
            BigValue::FromCompact(c.text);
            // Reached when no exception came. It records the failure and lets the remaining rows
            // run.
            ADD_FAILURE() << "'" << c.text << "' was read";
        } catch (const FormatException& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << "'" << c.text << "'";
        }
    }
}

// The same five-letter suffix that makes FromCompact throw has to end as a warning and a zero when
// it comes from stored text, with the parser's message carried inside the warning.
TEST_F(BigNumberParserTest, ASuffixBeyondTheLongestReadIsAWarningInStoredText) {
    BigValue stored;
    stored.SetSerializedValue("1aaaaa");
    EXPECT_TRUE(stored.IsZero());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "BigValue: '1aaaaa' could not be read: Invalid suffix: 'aaaaa'"));
    // The longest suffix read still works, exactly.
    mpz_class expected;
    // The last four-letter suffix is group 26 + 676 + 17576 + 456976 = 475254, and each group is
    // worth three zeros.
    mpz_ui_pow_ui(expected.get_mpz_t(), 10, 3 * 475254);
    EXPECT_EQ(BigValue::FromCompact("1zzzz").Value(), expected);
}

// Suffixes count like spreadsheet columns, with no letter for zero: ab is 1 * 26 + 2 = 28, and
// after z (26) comes aa (27). The rows sit at the points where a letter is added or the last
// letter wraps.
TEST_F(BigNumberParserTest, SuffixGroupsRoundTrip) {
    struct Case {
        std::int32_t group;
        std::string suffix;
    };
    const std::vector<Case> cases = {
        {0, ""},    {1, "a"},    {2, "b"},     {26, "z"},      {27, "aa"},      {28, "ab"},      {52, "az"},
        {53, "ba"}, {702, "zz"}, {703, "aaa"}, {18278, "zzz"}, {18279, "aaaa"}, {475254, "zzzz"}};
    for (const Case& c : cases) {
        EXPECT_EQ(BigNumberFormatter::GroupToSuffix(c.group), c.suffix) << c.group;
        EXPECT_EQ(BigNumberParser::SuffixToGroup(c.suffix), c.group) << c.suffix;
    }
    EXPECT_EQ(BigNumberParser::SuffixToGroup("AB"), 28);
    EXPECT_THROW(BigNumberParser::SuffixToGroup("a1"), FormatException);
    // Groups below 1 give no suffix, so a negative group does not survive the way back.
    EXPECT_EQ(BigNumberFormatter::GroupToSuffix(-3), "");
}

// The start is the index of the first letter, or -1 when there is none. EndsWithLetter looks at
// the last character without trimming, so a trailing space makes it false.
TEST_F(BigNumberParserTest, SuffixStartAndTrailingLetters) {
    EXPECT_EQ(BigNumberParser::FindSuffixStart("1.5ab"), 3);
    EXPECT_EQ(BigNumberParser::FindSuffixStart("15"), -1);
    EXPECT_EQ(BigNumberParser::FindSuffixStart(""), -1);
    EXPECT_EQ(BigNumberParser::FindSuffixStart("x"), 0);
    EXPECT_TRUE(BigValue::EndsWithLetter("1a"));
    EXPECT_TRUE(BigValue::EndsWithLetter("1Z"));
    EXPECT_FALSE(BigValue::EndsWithLetter("1"));
    EXPECT_FALSE(BigValue::EndsWithLetter(""));
    EXPECT_FALSE(BigValue::EndsWithLetter("a "));
}

// Texts of 200000 characters show that reading copes with length. A matcher that recursed once per
// character could exhaust the stack here.
TEST_F(BigNumberParserTest, LongPlainTextsAreReadWithoutTrouble) {
    const std::string digits(200000, '7');
    BigValue stored;
    stored.SetSerializedValue(digits);
    EXPECT_EQ(stored.ToString(), digits);
    stored.SetSerializedValue(std::string(200000, '1') + "x");
    EXPECT_EQ(stored.ToString().size(), 200072u);  // x is group 24: 72 zeros
    // Dots alone fit no valid form, so the long text must be refused, not just accepted quickly.
    stored.SetSerializedValue(std::string(200000, '.'));
    EXPECT_TRUE(stored.IsZero());
}

}  // namespace
}  // namespace zorez::numbers
