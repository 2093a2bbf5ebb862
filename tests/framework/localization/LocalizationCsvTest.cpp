/*
 * Checks how CSV text is split into rows and cells, and what is logged when the text is damaged.
 * Well-formed inputs run as a table of cases that must give exact rows and an empty log. The
 * malformed inputs must lose as little as possible and name the table and line in the log.
 * LogCapture has to exist before Parse is called, since it is what the log checks read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/localization/LocalizationCsv.h"

namespace {
using zorez::localization::LocalizationCsv;
using Rows = std::vector<std::vector<std::string>>;

// One input with the rows expected from it. The name becomes the suffix of the test's name, so it
// must be unique and made of letters and digits.
struct SplitCase {
    const char* name;
    std::string text;
    Rows rows;
};

class CsvSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CsvSplit, ReadsRowsAndCells) {
    engine::LogCapture log;
    EXPECT_EQ(LocalizationCsv::Parse(GetParam().text, "table"), GetParam().rows);
    // Nothing here may log, not even the leading byte-order mark, which is dropped silently.
    EXPECT_TRUE(log.Entries().empty());
}

// A quote may open inside a cell: in ab"c,d"e the comma is quoted text, which gives the single
// cell abc,de. A blank line becomes a row with one empty cell, not a row without cells. When
// adding a case, note that a \x escape swallows all hex digits after it, so the text behind \xBF
// must not begin with one.
INSTANTIATE_TEST_SUITE_P(
    Quoting, CsvSplit,
    ::testing::Values(SplitCase{"QuotedCommaAndDoubledQuotes", "k,\"a, \"\"b\"\" c\"", {{"k", "a, \"b\" c"}}},
                      SplitCase{
                          "QuotedCellSpansLines", "k,\"one\ntwo\"\nz,3", {{"k", "one\ntwo"}, {"z", "3"}}},
                      SplitCase{"FinalLineBreakAddsNoRow", "a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
                      SplitCase{"KeyWithASingleComma", "Key1,", {{"Key1", ""}}},
                      SplitCase{"QuoteInTheMiddleOfACell", "ab\"c,d\"e", {{"abc,de"}}},
                      SplitCase{"CrLfAndLoneCr", "a\r\nb\rc", {{"a"}, {"b"}, {"c"}}},
                      SplitCase{"LeadingByteOrderMark", "\xEF\xBB\xBFKey,English", {{"Key", "English"}}},
                      SplitCase{"CellsAreNotTrimmed", " a , b ", {{" a ", " b "}}},
                      SplitCase{"BlankLinesStayAsEmptyRows", "a\n\nb", {{"a"}, {""}, {"b"}}}),
    [](const ::testing::TestParamInfo<SplitCase>& p) { return std::string(p.param.name); });

TEST(CsvMalformed, AQuoteLeftOpenDropsOnlyItsRowAndNamesTheTableAndLine) {
    engine::LogCapture log;
    // The row of lines 2 and 3 goes (its quote opened on line 3 never closes) and line 4 is read again.
    Rows rows = LocalizationCsv::Parse("Key,English\na,\"x\ny\",\"open\nb,two", "broken");
    EXPECT_EQ(rows, (Rows{{"Key", "English"}, {"b", "two"}}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Localization] broken: line 3:"));

    rows = LocalizationCsv::Parse("Key,English\na,one\nb,\"two\nc,three\n", "broken");
    EXPECT_EQ(rows, (Rows{{"Key", "English"}, {"a", "one"}, {"c", "three"}}));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "[Localization] broken: line 3: a quoted text is never closed; the row it is in is "
                     "skipped."));

    // Clearing the log keeps the messages of the two inputs above out of the next check.
    log.Clear();
    EXPECT_EQ(LocalizationCsv::Parse("\"", "lone"), Rows{});
    EXPECT_TRUE(log.Contains("[Localization] lone: line 1"));
}

TEST(CsvMalformed, StrayByteOrderMarksAreRemovedAndReported) {
    engine::LogCapture log;
    Rows rows = LocalizationCsv::Parse("\xEF\xBB\xBFKey,English\n\xEF\xBB\xBFHello,Hi\xEF\xBB\xBF", "joined");
    EXPECT_EQ(rows, (Rows{{"Key", "English"}, {"Hello", "Hi"}}));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "[Localization] joined: removed 2 stray byte-order mark(s), the first on line 2."));
}

}  // namespace
