/*
 * Reads level tables from JSON text and checks their rows, prices and error messages. Read parses
 * the text and gives it to the table's FromData; ErrorOf takes the same way and turns a thrown
 * DataError into text that a test can search. The tables differ in how a row names its cost: one
 * price, or a list of currency amounts.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/DataError.h"
#include "core/data/DataReader.h"
#include "core/grades/LevelDataList.h"
#include "core/grades/MultiCurrencyLevelDataList.h"
#include "core/grades/SoftLevelDataList.h"

namespace zorez::grades {
namespace {

using data::DataReader;
using numbers::BigValue;

// No file is opened: the two names only label errors, which is why messages start with
// "static/Grades.json: speedLevels".
template <class Table>
Table Read(const std::string& text) {
    const auto json = DataReader::Json::parse(text);
    return Table::FromData(DataReader(json, "static/Grades.json", "speedLevels"));
}

// Gives "no error" for text that reads, which matches none of the expected messages. Exceptions
// other than DataError pass through and fail the test.
template <class Table>
std::string ErrorOf(const std::string& text) {
    try {
        Read<Table>(text);
    } catch (const data::DataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(LevelTablesDataTest, RowsReadInOrderWithCompactPricesAndAFreeLastRow) {
    const auto speeds = Read<LevelDataList<float>>(
        R"([{"price": "1.5a", "reward": 2.5}, {"price": 900, "reward": 3}, {"price": "0", "reward": 4.25}])");
    // The last level is an index, so three rows give 2.
    EXPECT_EQ(speeds.LastLevel(), 2);
    EXPECT_EQ(speeds.GetPrice(0), BigValue(1500));
    EXPECT_FLOAT_EQ(speeds.GetData(2), 4.25f);
    // The reward can be an amount too: "2b" is 2,000,000.
    const auto prices = Read<LevelDataList<BigValue>>(R"([{"price": 5, "reward": "2b"}])");
    EXPECT_EQ(prices.GetData(0), BigValue(2000000));
    // 4,000,000,000 is above the signed 32-bit limit of 2,147,483,647, so the reward has to be
    // read as 64 bits.
    const auto market = Read<SoftLevelDataList<std::int64_t>>(R"([{"price": 5, "reward": 4000000000}])");
    EXPECT_EQ(market.GetData(0), 4'000'000'000LL);

    const auto sizes = Read<MultiCurrencyLevelDataList<int>>(
        R"([{"reward": 10, "cost": [{"id": "Soft", "amount": "2a"}, {"id": "Gems", "amount": 5}]},
            {"reward": 20, "cost": []}, {"reward": 30, "cost": []}])");
    ASSERT_EQ(sizes.GetPrices(0).size(), 2u);
    EXPECT_EQ(sizes.GetPrices(0)[1].Id(), currencies::CurrencyId::Gems);
    // An empty cost list is accepted on a row that is not the last.
    EXPECT_TRUE(sizes.GetPrices(1).empty());
}

TEST(LevelTablesDataTest, ErrorsNameTheFileAndTheField) {
    struct Case {
        std::string text, error;
    };
    // A price of 0 is refused in row 0 because another row follows; the last row may have it.
    for (const Case& c : {
             Case{"[]", "static/Grades.json: speedLevels: must not be empty"},
             Case{R"([{"price": 0, "reward": 1}, {"price": 0, "reward": 2}])",
                  "static/Grades.json: speedLevels[0].price: must be above zero"},
             Case{R"([{"price": 10}])", "static/Grades.json: speedLevels[0]"},
         })
        EXPECT_NE(ErrorOf<LevelDataList<int>>(c.text).find(c.error), std::string::npos)
            << c.text << " gave " << ErrorOf<LevelDataList<int>>(c.text);
    EXPECT_NE(ErrorOf<MultiCurrencyLevelDataList<float>>(
                  R"([{"reward": 1, "cost": [{"id": "Soft", "amount": 0}]}, {"reward": 2, "cost": []}])")
                  .find("speedLevels[0].cost[0].amount: must be above zero"),
              std::string::npos);
}

}  // namespace
}  // namespace zorez::grades
