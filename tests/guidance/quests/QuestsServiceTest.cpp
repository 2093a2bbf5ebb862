/*
 * Checks how the service runs packs of quests: what starts, completes and is rewarded, in which
 * order the events come, and what the save keeps. A test prepares data and save first, then calls
 * Start, which makes the service, attaches the event log and starts the current pack. Progress in
 * the bag or currency completes quests, MarkAsRewarded flags them, and StartNextQuests moves on
 * once the whole pack is flagged. The log gives each event with the level it was raised at, and
 * reading it with Take also empties it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/analytics/AnalyticsService.h"
#include "core/analytics/DataSender.h"
#include "core/levels/LevelsService.h"
#include "core/saves/SaveData.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "tests/guidance/quests/QuestsTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace zorez::quests {
namespace {

using currencies::CurrencyId;
using resources::ResId;
using Lines = std::vector<std::string>;
using namespace testing;

// Done only once it has been started: its start reports its progress at once.
class DoneWhenStartedQuest : public BaseQuest {
public:
    // Copies the current state, so a clone made from a prototype that was not started is itself
    // not started.
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<DoneWhenStartedQuest>(*this); }
    std::int32_t Count() const override { return _started ? 1 : 0; }
    std::string GetDescription() const override { return {}; }
    // The flag is set before the event is raised, because listeners ask for Count while OnStarted
    // is still running.
    void OnStarted() override {
        _started = true;
        OnEvent();
    }
    void OnEnded() override {}
    engine::Task<> ShowPlace(engine::CancellationToken) override { return engine::Task<>::CompletedTask(); }

private:
    bool _started = false;
};

class QuestsServiceTest : public zorez::testing::EngineTest {
protected:
    // Pack 0: gather 2 of Res_1 and hold 5 Soft; pack 1: gather 3 of Res_2.
    QuestsServiceTest() {
        world.data->SetQuest(QuestId::Quest_1, Gather(ResId::Res_1, 2));
        world.data->SetQuest(QuestId::Quest_2, Currency("5"));
        world.data->SetQuest(QuestId::Quest_3, Gather(ResId::Res_2, 3));
        world.data->AddLevel({QuestId::Quest_1, QuestId::Quest_2}, {{CurrencyId::Soft, 10}});
        world.data->AddLevel({QuestId::Quest_3}, {{CurrencyId::Soft, 20}, {CurrencyId::Gems, 1}});
    }
    // A test that never calls Start leaves the service null. Others dispose it themselves, so here
    // Dispose may run a second time.
    ~QuestsServiceTest() override {
        if (service) service->Dispose();
    }

    // The log is attached before the quests start; otherwise the started and packStarted events
    // would be missed. Changes to the data or the save have to be made before this call.
    void Start() {
        service = world.MakeService();
        events.Listen(*service);
        service->StartCurrentQuests();
    }
    // Both quests must have reached their targets before the flags are asked for, as a quest that
    // is not done is refused.
    void FinishFirstPack() {
        world.bag.Put(ResId::Res_1, 2);
        world.currency.Add(CurrencyId::Soft, 5);
        service->MarkAsRewarded(QuestId::Quest_1, {});
        service->MarkAsRewarded(QuestId::Quest_2, {});
    }

    QuestsWorld world;
    std::unique_ptr<QuestsService> service;
    EventLog events;
};

TEST_F(QuestsServiceTest, ThePackStartsItsQuestsAndTheLastCompletionEndsIt) {
    Start();
    // The pack's own event comes after those of its quests, so a listener to packStarted finds
    // them running.
    EXPECT_EQ(events.Take(), (Lines{"started Quest_1 @0", "started Quest_2 @0", "packStarted @0"}));
    // The 5 Soft reach the target in one step, which gives an update followed by the completion.
    // The first of the two Res_1 gives an update only.
    world.currency.Add(CurrencyId::Soft, 5);
    world.bag.Put(ResId::Res_1, 1);
    EXPECT_EQ(events.Take(), (Lines{"update Quest_2 @0", "completed Quest_2 @0", "update Quest_1 @0"}));
    world.bag.Put(ResId::Res_1, 1);
    EXPECT_EQ(events.Take(), (Lines{"update Quest_1 @0", "completed Quest_1 @0", "allDone @0"}));
    world.bag.Put(ResId::Res_1, 1);
    EXPECT_TRUE(events.Take().empty()) << "a completed quest is detached";
    EXPECT_EQ(service->CurrentQuestsCountDone(), 2);
}

TEST_F(QuestsServiceTest, TheNextPackStartsOnlyWhenEveryQuestIsDoneAndRewarded) {
    Start();
    world.bag.Put(ResId::Res_1, 2);
    world.currency.Add(CurrencyId::Soft, 5);
    // Both quests are done, but only this one is rewarded, so the call to StartNextQuests below
    // must change nothing.
    service->MarkAsRewarded(QuestId::Quest_1, {});
    events.Take();
    service->StartNextQuests();
    EXPECT_TRUE(events.Take().empty()) << "one quest is not rewarded";
    EXPECT_EQ(service->Level(), 0);

    service->MarkAsRewarded(QuestId::Quest_2, {});
    events.Take();
    service->StartNextQuests();
    // The level is raised between packFinished and the first started event: the old pack ends at
    // 0, and everything after it already reports 1.
    EXPECT_EQ(events.Take(), (Lines{"packFinished @0", "started Quest_3 @1", "packStarted @1", "nextLevel @1"}));
    world.currency.Add(CurrencyId::Soft, 5);
    EXPECT_TRUE(events.Take().empty()) << "the finished pack's quests are detached";

    world.bag.Put(ResId::Res_2, 3);
    service->MarkAsRewarded(QuestId::Quest_3, {});
    events.Take();
    service->StartNextQuests();
    // Past the last pack there is no packStarted, only noMore at level 2, one beyond the last
    // index.
    EXPECT_EQ(events.Take(), (Lines{"packFinished @1", "noMore @2"}));
    EXPECT_TRUE(service->IsNoMoreQuests());
}

TEST_F(QuestsServiceTest, AQuestDoneByItsOwnStartCompletesBeforeItIsStarted) {
    world.data->SetQuest(QuestId::Quest_4, std::make_shared<DoneWhenStartedQuest>());
    auto noQuest = std::make_shared<QuestNoQuest>();
    // With the usual target this quest counts as done from the beginning. A target of 2 keeps it
    // unfinished, so it is started and no allDone follows.
    noQuest->SetMaxCount(2);
    world.data->SetQuest(QuestId::Quest_5, noQuest);
    // Two steps bring the saved level to 2, which is the index of the pack added below, after the
    // fixture's packs 0 and 1.
    world.save.NextLevel();
    world.save.NextLevel();
    world.data->AddLevel({QuestId::Quest_4, QuestId::Quest_5}, {});
    Start();
    // The completion of Quest_4 is raised from inside its own OnStarted, so the service reports it
    // as started only afterwards.
    EXPECT_EQ(events.Take(), (Lines{"update Quest_4 @2", "completed Quest_4 @2", "started Quest_4 @2",
                                    "update Quest_5 @2", "started Quest_5 @2", "packStarted @2"}));
}

TEST_F(QuestsServiceTest, APackDoneBeforeItStartsStartsNothing) {
    world.bagSave.Add(ResId::Res_1, 1);
    // The saved counter is what decides: it stands at the target of 2 although the bag holds a
    // single Res_1.
    world.save.CountableQuests().Add(QuestId::Quest_1, 2);
    world.currency.Add(CurrencyId::Soft, 5);
    Start();
    // Quests that were done before are not announced again: no started, no completed and no
    // allDone.
    EXPECT_EQ(events.Take(), (Lines{"packStarted @0"}));
    world.bag.Put(ResId::Res_1, 1);
    EXPECT_TRUE(events.Take().empty()) << "a count quest at its target is not restarted";
    EXPECT_EQ(service->CurrentQuestsCountDone(), 2);
}

// Follows one reward through progression and analytics, then shows what is refused: a quest not
// yet done, a repeated call, and a star for a quest outside the current pack.
TEST_F(QuestsServiceTest, ARewardGivesOneStarOnlyForADoneQuestOfThePack) {
    auto kit = std::make_shared<engine::Pubkit>();
    // The kit is static state, so it is set before the analytics service is built and taken out
    // again at the end of the test.
    analytics::DataSender::SetKit(kit);
    saves::SaveData islandSave(std::make_shared<engine::MemoryPreferenceStore>());
    levels::LevelsStaticData islands{{levels::LevelData{}}};
    levels::LevelsService levels{islandSave, islandSave.LevelsSave(), islands, world.currency, CurrencyId::Soft};
    Start();
    analytics::AnalyticsService analytics(levels, *service, world.progression);
    std::vector<std::string> order;
    world.progression.EventProgressionChanged.Add([&](const levels::ProgressionChangeData&) { order.push_back("star"); });
    // Added after the analytics service was built, so the number of kit calls noted here includes
    // the analytics' own reaction to the reward. The star count shows that the star was given
    // earlier.
    service->EventQuestRewarded().Add([&](QuestId) {
        order.push_back("rewarded, stars " + std::to_string(world.progression.GetTotalStarsCount()) +
                        ", kit calls " + std::to_string(kit->Calls().size()));
    });

    service->MarkAsRewarded(QuestId::Quest_1, {});
    EXPECT_TRUE(order.empty()) << "not done yet";
    world.bag.Put(ResId::Res_1, 2);
    service->MarkAsRewarded(QuestId::Quest_1, {1.f, 2.f, 3.f});
    // The repeat adds neither a star nor an event, so the order below holds just one of each.
    service->MarkAsRewarded(QuestId::Quest_1, {});
    EXPECT_EQ(order, (Lines{"star", "rewarded, stars 1, kit calls 3"}));
    ASSERT_EQ(kit->Calls().size(), 3u);
    EXPECT_EQ((*kit->Calls()[1].arguments.begin()).second, engine::PubkitValue(std::string("Progression")));
    EXPECT_EQ((*kit->Calls()[2].arguments.begin()).second, engine::PubkitValue(std::string("Quests")));
    EXPECT_TRUE(service->IsRewarded(QuestId::Quest_1));
    EXPECT_EQ(service->CurrentQuestsCountIsRewarded(), 1);

    // Brings Quest_3 of the second pack to its target of 3 through the saved counter, while the
    // first pack is still the current one.
    world.save.CountableQuests().Add(QuestId::Quest_3, 3);
    service->MarkAsRewarded(QuestId::Quest_3, {});
    EXPECT_TRUE(service->IsRewarded(QuestId::Quest_3)) << "a quest of another pack is flagged";
    EXPECT_EQ(world.progression.GetTotalStarsCount(), 1) << "without a star";
    // Disposed while the levels, the service and the kit still exist.
    analytics.Dispose();
    analytics::DataSender::SetKit(nullptr);
}

TEST_F(QuestsServiceTest, ARewardedCurrencyQuestStaysDoneWhenTheMoneyIsSpent) {
    Start();
    FinishFirstPack();
    world.currency.Add(CurrencyId::Soft, -5);
    // The quest itself looks at the balance, which is back below 5. The service also takes the
    // rewarded flag into account, and without that the player could spend the money and be stuck
    // in this pack.
    EXPECT_FALSE(service->GetQuest(QuestId::Quest_2).IsDone());
    EXPECT_TRUE(service->IsDone(QuestId::Quest_2));
    service->StartNextQuests();
    EXPECT_EQ(service->Level(), 1);
}

TEST_F(QuestsServiceTest, AnUnrewardedCurrencyQuestIsUndoneWhenTheMoneyFalls) {
    Start();
    world.currency.Add(CurrencyId::Soft, 7);
    EXPECT_TRUE(service->IsDone(QuestId::Quest_2));
    // Seven less three leaves 4 of 5. With no rewarded flag to hold it, the quest turns from done
    // to not done.
    world.currency.Add(CurrencyId::Soft, -3);
    EXPECT_FALSE(service->IsDone(QuestId::Quest_2));
    EXPECT_EQ(service->GetQuest(QuestId::Quest_2).ProgressText(), "4/5");
}

TEST_F(QuestsServiceTest, AGatherCounterSurvivesAReloadAndIgnoresDecreases) {
    // Replaces the fixture's target of 2 before the start, so that 3 gathered pieces leave the
    // quest unfinished.
    world.data->SetQuest(QuestId::Quest_1, Gather(ResId::Res_1, 10));
    Start();
    world.bag.Put(ResId::Res_1, 3);
    // The bag falls from 3 to 1, and the counter stays at 3 because it adds up what came in. The
    // Res_2 put next belongs to another resource and is ignored as well.
    world.bag.Get(ResId::Res_1, 2);
    world.bag.Put(ResId::Res_2, 4);
    EXPECT_EQ(service->GetQuest(QuestId::Quest_1).ProgressText(), "3/10");
    service->Dispose();

    // Stands in for a new session: copied data and a second service over the same save, with the
    // first service already disposed.
    QuestsStaticData reloadedData = *world.data;
    auto reloaded = std::make_unique<QuestsService>(world.save, reloadedData, world.progression);
    // This service is built by hand and not by the world, so the quests that keep a counter are
    // given its count service here. Without it they could not read the saved 3.
    for (const auto& quest : reloadedData.Quests())
        if (auto* q = dynamic_cast<ISetQuestCountService*>(quest.get())) q->SetService(reloaded->CountService());
    EXPECT_EQ(reloaded->GetQuest(QuestId::Quest_1).Count(), 3);
    EXPECT_EQ(reloaded->GetQuest(QuestId::Quest_1).CountLeftText(), "7");
    EXPECT_EQ(world.data->GetQuest(QuestId::Quest_1)->Count(), 3) << "both copies read the one saved counter";
}

TEST_F(QuestsServiceTest, LevelsPastTheLastPackAreEmptyAndRewardsReadTheLastList) {
    // Three steps put the level at 3, while the packs end at index 1.
    world.save.NextLevel();
    world.save.NextLevel();
    world.save.NextLevel();
    Start();
    EXPECT_EQ(events.Take(), (Lines{"packStarted @3"}));
    EXPECT_TRUE(service->IsNoMoreQuests());
    EXPECT_EQ(service->CurrentQuestsCount(), 0);
    // With no quests in the pack both of these hold trivially, so an empty pack counts as finished
    // and rewarded.
    EXPECT_TRUE(service->IsAllCurrentQuestsDone());
    EXPECT_TRUE(service->IsAllCurrentQuestsRewarded());
    ASSERT_NE(service->GetReward(), nullptr);
    // The second pack's reward has two prices, so this size shows that a level past the end, like
    // the -1 below, reads the last list. Only data with no lists at all gives null.
    EXPECT_EQ(service->GetReward()->size(), 2u);
    EXPECT_EQ(service->GetReward(-1)->size(), 2u);
    EXPECT_EQ(service->GetReward(0)->front().Amount(), numbers::BigValue(10));
    EXPECT_EQ(QuestsStaticData().GetReward(0), nullptr);
}

TEST_F(QuestsServiceTest, AnIdWithoutAPrototypeLogsOnceAndKeepsItsDefaultCopy) {
    Start();
    // No prototype was set for this id. The first request stores a copy of the default quest under
    // it, and the second returns that same object without logging again.
    BaseQuest& first = service->GetQuest(QuestId::Quest_22_8_5);
    BaseQuest& second = service->GetQuest(QuestId::Quest_22_8_5);
    EXPECT_EQ(&first, &second);
    // The copy carries the id that was asked for, not one of the default quest.
    EXPECT_EQ(first.Id(), QuestId::Quest_22_8_5);
    EXPECT_NE(dynamic_cast<QuestNoQuest*>(&first), nullptr);
    EXPECT_EQ(log.Count("QuestsStaticData: Quest with id Quest_22_8_5 not found, returning default quest"), 1);
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(first.GetDescription(), "");
    EXPECT_TRUE(first.ShowPlace({}).IsCompleted());
    EXPECT_EQ(service->StaticData().GetIcon(&first), nullptr);
}

TEST_F(QuestsServiceTest, RuntimeQuestsAreFreshCopiesOfThePrototypes) {
    // The test keeps its own pointer to the prototype, to show that starting the pack leaves that
    // object untouched: it has no id and no listeners, while the copy has both.
    auto prototype = Gather(ResId::Res_1, 2);
    world.data->SetQuest(QuestId::Quest_1, prototype);
    Start();
    auto runtime = world.data->GetQuest(QuestId::Quest_1);
    EXPECT_NE(runtime.get(), prototype.get());
    EXPECT_EQ(runtime->MaxCount(), 2);
    EXPECT_EQ(runtime->Id(), QuestId::Quest_1);
    EXPECT_EQ(prototype->Id(), QuestId::None);
    EXPECT_FALSE(prototype->OnQuestCounterUpdate.HasListeners());
    EXPECT_TRUE(runtime->OnQuestCounterUpdate.HasListeners());
}

TEST_F(QuestsServiceTest, DisposingDetachesThePack) {
    Start();
    service->Dispose();
    world.bag.Put(ResId::Res_1, 2);
    world.currency.Add(CurrencyId::Soft, 5);
    // These are the lines from before the disposal. The bag and currency changes after it would
    // have completed both quests but add nothing.
    EXPECT_EQ(events.Take(), (Lines{"started Quest_1 @0", "started Quest_2 @0", "packStarted @0"}));
    EXPECT_EQ(service->GetQuest(QuestId::Quest_1).Count(), 0);
}

// Buying the next island starts its quests from the first pack, without flags or counters.
TEST_F(QuestsServiceTest, BuyingTheNextIslandPutsTheQuestSaveBackToLevelZero) {
    saves::SaveData islandSave(std::make_shared<engine::MemoryPreferenceStore>());
    islandSave.Load();
    // Two islands, so that there is a next one to buy. No money is added either, so the purchase
    // relies on a default LevelData being affordable with the balance as loaded.
    levels::LevelsStaticData islands{{levels::LevelData{}, levels::LevelData{}}};
    currencies::CurrencyService currency(islandSave.Currency());
    levels::LevelsService levels{islandSave, islandSave.LevelsSave(), islands, currency, CurrencyId::Soft};
    saves::QuestsSaveData& quests = islandSave.QuestsSaveData();
    // Leaves a trace in each part of the quest save, the level, the rewarded flag and a counter,
    // so that a partial reset would be noticed.
    quests.NextLevel();
    quests.SetRewardedState(QuestId::Quest_1, true);
    quests.CountableQuests().Add(QuestId::Quest_1, 3);
    ASSERT_TRUE(levels.TryBuyLevel());
    // Fetched again instead of reusing the earlier reference, so the check also holds if the
    // purchase replaced the object.
    const saves::QuestsSaveData& next = islandSave.QuestsSaveData();
    EXPECT_EQ(next.Level(), 0);
    EXPECT_FALSE(next.IsRewarded(QuestId::Quest_1));
    EXPECT_EQ(next.CountableQuests().Count(QuestId::Quest_1), 0);
}

}  // namespace
}  // namespace zorez::quests
