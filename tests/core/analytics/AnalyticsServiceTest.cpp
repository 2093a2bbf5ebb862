/*
 * Checks which calls reach the analytics kit when quests, stars and island purchases happen. The
 * fixture installs a recording kit in the static DataSender and builds real level and progression
 * services over a save, with a fake quest source. A test raises an event or changes a service,
 * AnalyticsService turns that into kit calls, and Describe flattens each call to one string, so a
 * single comparison covers name, arguments, parameters and order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/analytics/AnalyticsService.h"
#include "core/analytics/AutoSaveService.h"
#include "core/analytics/DataSender.h"
#include "core/currencies/CurrencyService.h"
#include "core/levels/LevelsService.h"
#include "core/levels/ProgressionService.h"
#include "core/saves/SaveData.h"
#include "tests/core/analytics/AnalyticsTestSupport.h"
#include "tests/core/saves/SaveTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace zorez::analytics {
namespace {

using namespace analytics::testing;
using currencies::CurrencyId;

// "name(arg,...) key=value ..." of one kit call, values in the map's order.
std::string Describe(const engine::PubkitCall& call) {
    auto text = [](const engine::PubkitValue& value) {
        return std::visit(
            [](const auto& v) -> std::string {
                using V = std::decay_t<decltype(v)>;
                // The string case has to be split off at compile time, because std::to_string has
                // no overload for it; bool is split off to print as a word instead of 1 or 0.
                if constexpr (std::is_same_v<V, std::string>)
                    return v;
                else if constexpr (std::is_same_v<V, bool>)
                    return v ? "true" : "false";
                else
                    return std::to_string(v);
            },
            value);
    };
    std::string out = call.name + "(";
    bool first = true;
    for (const auto& [key, value] : call.arguments) {
        out += (first ? "" : ",") + text(value);
        first = false;
    }
    out += ")";
    for (const auto& [key, value] : call.parameters) out += " " + key + "=" + text(value);
    return out;
}

class AnalyticsServiceTest : public zorez::testing::EngineTest {
protected:
    // The kit member is already built when this body runs, since members are initialized before
    // it.
    AnalyticsServiceTest() { DataSender::SetKit(kit); }
    ~AnalyticsServiceTest() override {
        // The service stops listening before the kit is taken away. DataSender is static, so a kit
        // left in it would leak into the next test.
        analytics.Dispose();
        DataSender::SetKit(nullptr);
    }

    std::vector<std::string> Calls() const {
        std::vector<std::string> calls;
        for (const auto& call : kit->Calls()) calls.push_back(Describe(call));
        return calls;
    }

    // The order of these members matters: each service takes references to the ones above it, and
    // destruction in reverse order drops the users first.
    std::shared_ptr<engine::Pubkit> kit = std::make_shared<engine::Pubkit>();
    std::shared_ptr<saves::testing::HookStore> store = std::make_shared<saves::testing::HookStore>();
    std::shared_ptr<saves::SaveData> save = std::make_shared<saves::SaveData>(store);
    levels::LevelsStaticData islands{{levels::LevelData{}, levels::LevelData{}}};
    currencies::CurrencyService currency{save->Currency()};
    levels::LevelsService levels{*save, save->LevelsSave(), islands, currency, CurrencyId::Soft};
    levels::ProgressionData progressionData{{2, 3, 4}, {}};
    levels::ProgressionService progression{save->ProgressionSave(), progressionData, currency};
    FakePlaces places;
    FakeQuests quests;
    AnalyticsService analytics{levels, quests, progression};
};

TEST_F(AnalyticsServiceTest, QuestEventsCarryTheMapInItsOrder) {
    save->LevelsSave().Level = 1;
    quests.level = 2;
    quests.done = 4;
    save->ProgressionSave().SetLevel(1);
    save->ProgressionSave().SetStars(1);
    quests.started.Invoke(quests::QuestId::Quest_22_8_5);
    quests.completed.Invoke(quests::QuestId::Quest_7);
    quests.rewarded.Invoke(quests::QuestId::Quest_51_Boss1_map2);
    // Stored levels count from zero and are sent from one: 1 becomes Level=2 and 2 becomes
    // QLevel=3. QTotalDone adds the 2 stars of the finished progression level to the 1 star held,
    // giving 3. QId and QStatus follow at the end, so the order is not alphabetical.
    const std::string map = " Level=2 QDone=4 QLevel=3 QTotalDone=3";
    EXPECT_EQ(Calls(), (std::vector<std::string>{
                           "LogEvent(Quests,false,false)" + map + " QId=Quest_22_8_5 QStatus=Started",
                           "LogEvent(Quests,false,false)" + map + " QId=Quest_7 QStatus=Completed",
                           "LogEvent(Quests,false,false)" + map + " QId=Quest_51_Boss1_map2 QStatus=Rewarded",
                       }));
}

TEST_F(AnalyticsServiceTest, PacksAreMiniLevelsCountedFromOne) {
    save->LevelsSave().Level = 1;
    quests.level = 2;
    quests.packStarted.Invoke();
    quests.packFinished.Invoke();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"MiniLevelStarted(3) Level=2", "MiniLevelCompleted()"}));
}

TEST_F(AnalyticsServiceTest, EveryStarSendsProgressionAlsoALevelUp) {
    progression.AddStar({});
    progression.AddStar({});
    // The first progression level needs 2 stars, so the second star completes it. That star still
    // sends one Progression event like the first, with no LevelUp call beside it.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"LogEvent(Progression,false,false) Level=1 QDone=0 QLevel=1 QTotalDone=1",
                                                 "LogEvent(Progression,false,false) Level=1 QDone=0 QLevel=1 QTotalDone=2"}));
    EXPECT_EQ(progression.Level(), 1);
}

TEST_F(AnalyticsServiceTest, IslandPurchaseSendsTheFinishedIslandBeforeTheSave) {
    save->Load();
    auto autosave = AutoSaveService::Create(*save, 15.f, &places, levels, &quests);
    std::size_t callsAtSave = 0;
    // Records how many kit calls had been made at the latest flush. The 1 expected below shows
    // that LevelUp went out before the save was written; without a flush it would stay 0.
    store->onFlush = [&] { callsAtSave = kit->Calls().size(); };
    ASSERT_TRUE(levels.TryBuyLevel());
    EXPECT_EQ(Calls(), std::vector<std::string>{"LevelUp(1)"});
    EXPECT_EQ(callsAtSave, 1u);
    EXPECT_FALSE(levels.TryBuyLevel());
    EXPECT_EQ(Calls(), std::vector<std::string>{"LevelUp(1)"}) << "an island is bought once";
    autosave->Dispose();
}

TEST_F(AnalyticsServiceTest, DisposeStopsEverything) {
    // The fixture's destructor disposes the service again, so a second Dispose must be harmless.
    analytics.Dispose();
    quests.started.Invoke(quests::QuestId::Quest_1);
    quests.packStarted.Invoke();
    progression.AddStar({});
    ASSERT_TRUE(levels.TryBuyLevel());
    EXPECT_TRUE(kit->Calls().empty());
}

TEST(DataSenderTest, PassesTutorialStepsUnchangedAndDropsCallsWithoutAKit) {
    auto kit = std::make_shared<engine::Pubkit>();
    DataSender::SetKit(kit);
    DataSender::TutorialStep(1, true, 3, "Level_1", "Step_3", "Completed");
    DataSender::MiniLevelFailed();
    DataSender::ReachedMainScreen({});
    EXPECT_EQ(Describe(kit->Calls()[0]), "TutorialStep(1,true,3,Level_1,Step_3,Completed)");
    // Each of the three senders made exactly one call. The same count after LevelUp shows that a
    // call without a kit is dropped and not kept for later.
    EXPECT_EQ(kit->Calls().size(), 3u);
    DataSender::SetKit(nullptr);
    DataSender::LevelUp(4, {});
    EXPECT_EQ(kit->Calls().size(), 3u);
}

}  // namespace
}  // namespace zorez::analytics
