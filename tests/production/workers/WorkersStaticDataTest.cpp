/*
 * Feeds JSON text to the miners' static data loaders and checks both outcomes. A good text gives
 * tables that are read by level index from 0, and a bad one throws an error naming the file, the
 * path to the field and the broken rule. The bad texts for the miners come from one edit each to
 * the same good text, so the expected message follows from that edit alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/DataError.h"
#include "core/data/DataReader.h"
#include "production/miners/MinerView.h"
#include "production/miners/MinersStaticData.h"
#include "production/miners/MinersStorageStaticData.h"
#include "production/workers/WorkerComponents.h"
#include "tests/support/EngineFixture.h"

namespace zorez::production {
namespace {

const char* const kMiners = R"({
    "workersCountByLevel": [{"price": 5, "reward": 1}, {"price": 0, "reward": 2}],
    "workersSpeedByLevel": [{"price": 10, "reward": 3}, {"price": 0, "reward": 3.5}],
    "workersBagSizeByLevel": [{"price": 10, "reward": 5}],
    "workersDamageByLevel": [{"price": 10, "reward": 2}, {"price": 0, "reward": 3}],
    "minerView": {"name": "Miner", "components": [{"type": "MinerView"}]}})";

class WorkersStaticDataTest : public testing::EngineTest {
protected:
    WorkersStaticDataTest() { RegisterWorkerComponents(); }

    template <class T>
    std::string Error(const std::string& text, const char* file) {
        // Parsing stays outside the try block, so text that is not valid JSON escapes as a parser
        // exception and fails the test instead of passing for a data error.
        const auto json = data::DataReader::Json::parse(text);
        try {
            T::FromData(data::DataReader(json, file, ""));
        } catch (const data::DataError& error) {
            return error.what();
        }
        // An empty result means the text loaded without a DataError, which then shows up as a
        // mismatch with the expected message.
        return "";
    }
    static std::string Replace(std::string text, const std::string& from, const std::string& to) {
        // Changes the first match only, and from must occur in text: otherwise find returns npos
        // and replace throws std::out_of_range.
        text.replace(text.find(from), from.size(), to);
        return text;
    }
};

TEST_F(WorkersStaticDataTest, ReadsTheMinersTablesAndTheirView) {
    const auto json = data::DataReader::Json::parse(kMiners);
    const auto miners = MinersStaticData::FromData(data::DataReader(json, "MinersStaticData.json", ""));
    EXPECT_EQ(miners->WorkersCountByLevel().GetData(1), 2);
    EXPECT_FLOAT_EQ(miners->WorkersSpeedByLevel().GetData(1), 3.5f);
    EXPECT_EQ(miners->WorkersDamageByLevel().GetData(0), 2);
    EXPECT_EQ(miners->WorkersCountByLevel().GetPrice(0), numbers::BigValue(5));
    ASSERT_NE(miners->GetMinerView(), nullptr);
}

TEST_F(WorkersStaticDataTest, ABrokenFileNamesTheFileAndTheField) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The price 10, reward 5 row occurs only in the bag size table, so the first edit can break
    // nothing but workersBagSizeByLevel[0].
    const Case cases[] = {
        {Replace(kMiners, R"({"price": 10, "reward": 5})", R"({"price": 10, "reward": 0})"),
         "MinersStaticData.json: workersBagSizeByLevel[0].reward: must be 1 or more"},
        {Replace(kMiners, R"([{"type": "MinerView"}])", "[]"), "MinersStaticData.json: minerView: has no MinerView"},
        {Replace(kMiners, R"("workersCountByLevel")", R"("count")"),
         "MinersStaticData.json: workersCountByLevel: is missing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Error<MinersStaticData>(c.text, "MinersStaticData.json"), c.error);
    }
    EXPECT_EQ(Error<MinersStorageStaticData>(R"({"maxCapacityByLevel": [{"reward": 0, "cost": []}]})",
                                             "MinersStorageStaticData.json"),
              "MinersStorageStaticData.json: maxCapacityByLevel[0].reward: must be 1 or more");
}

}  // namespace
}  // namespace zorez::production
