/*
 * Tests a condition that is met once the quest service has reached a given pack number. Packs
 * count from 0, and the first is already running when a test begins. The condition compares the
 * level when it is attached, when another pack starts and when the quests run out, and it ignores
 * progress inside a pack.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/localization/LocalizationManager.h"
#include "guidance/quests/QuestsService.h"
#include "tests/guidance/quests/QuestsTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "upgrades/features/QuestsLevelCondition.h"

namespace zorez::conditions {
namespace {

using currencies::CurrencyId;
using quests::QuestId;
using resources::ResId;

// Two packs of one gather quest each.
class QuestsLevelConditionTest : public zorez::testing::EngineTest {
protected:
    QuestsLevelConditionTest() {
        // Quests and packs have to be in the data before the service starts the current pack in
        // the last lines.
        world.data->SetQuest(QuestId::Quest_1, quests::testing::Gather(ResId::Res_1, 1));
        world.data->SetQuest(QuestId::Quest_2, quests::testing::Gather(ResId::Res_2, 1));
        world.data->AddLevel({QuestId::Quest_1}, {});
        world.data->AddLevel({QuestId::Quest_2}, {});
        service = world.MakeService();
        service->StartCurrentQuests();
    }
    ~QuestsLevelConditionTest() override { service->Dispose(); }

    // Gathers the one resource the quest asks for, takes the reward and moves on. The last step
    // matters, as the condition is not tested before it.
    void FinishPack(QuestId id, ResId res) {
        world.bag.Put(res, 1);
        service->MarkAsRewarded(id, {});
        service->StartNextQuests();
    }

    quests::testing::QuestsWorld world;
    std::unique_ptr<quests::QuestsService> service;
};

TEST_F(QuestsLevelConditionTest, IsMetWhenTheNextPackStartsOrAtOnceWhenReached) {
    QuestsLevelCondition condition(1);
    int done = 0;
    condition.EventDone.Add([&](features::FeatureCondition&) { ++done; });
    condition.SetService(*service);
    EXPECT_FALSE(condition.IsDone());
    world.bag.Put(ResId::Res_1, 1);
    EXPECT_FALSE(condition.IsDone()) << "tested only when a pack starts";
    service->MarkAsRewarded(QuestId::Quest_1, {});
    service->StartNextQuests();
    EXPECT_TRUE(condition.IsDone());
    EXPECT_EQ(done, 1);

    // The service is at level 1 by now, so a new condition is met inside SetService with no event
    // to wait for.
    QuestsLevelCondition reached(1);
    reached.SetService(*service);
    EXPECT_TRUE(reached.IsDone()) << "a level equal to the threshold meets it";
}

TEST_F(QuestsLevelConditionTest, TheLastPackEndingMeetsTheConditionOnItsLevel) {
    // No third pack exists to start, so it is the end of the quests that has to meet this
    // threshold.
    QuestsLevelCondition condition(2);
    condition.SetService(*service);
    FinishPack(QuestId::Quest_1, ResId::Res_1);
    EXPECT_FALSE(condition.IsDone());
    FinishPack(QuestId::Quest_2, ResId::Res_2);
    EXPECT_TRUE(service->IsNoMoreQuests());
    EXPECT_TRUE(condition.IsDone());
}

TEST_F(QuestsLevelConditionTest, DisposingEndsItsSubscriptionsAndClearsTheMetFlag) {
    QuestsLevelCondition condition(1);
    condition.SetService(*service);
    // Disposed before the pack ends, so reaching level 1 afterwards must leave the condition
    // unmet.
    condition.Dispose();
    FinishPack(QuestId::Quest_1, ResId::Res_1);
    EXPECT_FALSE(condition.IsDone());
    EXPECT_FALSE(service->EventStartNextLevelQuests().HasListeners());
    EXPECT_FALSE(service->EventNoMoreQuests().HasListeners());
    // A condition that was never given a service must accept Dispose as well.
    QuestsLevelCondition unused(3);
    unused.Dispose();
}

TEST_F(QuestsLevelConditionTest, TheDescriptionNamesTheLevelAsStored) {
    localization::LocalizationManager::Reset();
    localization::LocalizationManager::Read("Localization");
    // The number is shown without adding one, although packs count from 0.
    EXPECT_EQ(QuestsLevelCondition(4).GetDescription(), "Finish quest pack 4");
    localization::LocalizationManager::Reset();
}

}  // namespace
}  // namespace zorez::conditions
