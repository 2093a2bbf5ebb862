/*
 * Parses cashier settings from JSON text and checks both the values read and the wording of the
 * errors. The helpers keep three tables fixed and let a test vary the serve times and add further
 * fields. One returns the parsed data, and the other turns a DataError into its message so that it
 * can be compared as text.
 */
#include "production/cashiers/CashierStaticData.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data/DataError.h"

namespace zorez::production {
namespace {

// The extra text lands right after the opening brace and ahead of other fields, so when it is not
// empty it must end with its own comma.
std::shared_ptr<CashierStaticData> Read(const std::string& serveTimes, const std::string& extra = "") {
    const auto json = data::DataReader::Json::parse(R"({)" + extra + R"(
        "cashiersCountByLevel": [{"price": 10, "reward": 0}, {"price": 0, "reward": 1}],
        "cashiersServeTimeByLevel": )" + serveTimes + R"(,
        "profitPercentByLevel": [{"reward": 1, "cost": [{"id": "Soft", "amount": 5}]}, {"reward": 1.5, "cost": []}],
        "storageProfitPercentByLevel": [{"reward": 1, "cost": []}]
    })");
    return CashierStaticData::FromData(data::DataReader(json, "static/CashierStaticData.json", ""));
}

// A successful read yields "no error", so a missing check shows up as a plain text mismatch.
std::string Error(const std::string& serveTimes, const std::string& extra = "") {
    try {
        Read(serveTimes, extra);
    } catch (const data::DataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(CashierStaticDataTest, ReadsTheFourTablesAndThePlayersFactor) {
    const auto data = Read(R"([{"price": 100, "reward": 4}, {"price": 0, "reward": 3.8}])");
    // The JSON leaves this field out, so 0.2 is the default; the last check of this test overrides
    // it with 0.5.
    EXPECT_FLOAT_EQ(data->PlayerCashierServeMultiplier(), 0.2f);
    EXPECT_EQ(data->CashiersCountByLevel().GetData(1), 1);
    EXPECT_FLOAT_EQ(data->CashiersServeTimeByLevel().GetData(1), 3.8f);
    EXPECT_FLOAT_EQ(data->ProfitPercentByLevel().GetData(1), 1.5f);
    // Levels count from zero, so a table with one row ends at level 0.
    EXPECT_EQ(data->StorageProfitPercentByLevel().LastLevel(), 0);
    EXPECT_FLOAT_EQ(Read(R"([{"price": 0, "reward": 4}])", R"("playerCashierServeMultiplier": 0.5,)")
                        ->PlayerCashierServeMultiplier(),
                    0.5f);
}

TEST(CashierStaticDataTest, ABrokenTableNamesTheFileAndTheField) {
    // The index in the message is zero-based: [1] is the second row. Its price of 0 is accepted,
    // as in the test above, and the reward of 0 is what fails.
    EXPECT_EQ(Error(R"([{"price": 100, "reward": 4}, {"price": 0, "reward": 0}])"),
              "static/CashierStaticData.json: cashiersServeTimeByLevel[1].reward: must be above zero");
    EXPECT_EQ(Error(R"([])"), "static/CashierStaticData.json: cashiersServeTimeByLevel: must not be empty");
    EXPECT_EQ(Error(R"([{"price": 0, "reward": 4}])", R"("playerCashierServeMultiplier": -1,)"),
              "static/CashierStaticData.json: playerCashierServeMultiplier: must not be negative");
}

}  // namespace
}  // namespace zorez::production
