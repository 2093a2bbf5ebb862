/*
 * Exercises the storage where miners unload and the player collects, with a test view that records
 * transfers and can hold them in flight. Unloading has two stages: the amount is fixed when the
 * flight starts and counted when it lands. Taking by a tap on the panel is booked at once. Counts
 * are prepared through the same save the service uses, and a new storage already holds 5 Res_1, so
 * expected totals include them.
 */
#include "production/miners/MinersStorageService.h"

#include <gtest/gtest.h>

#include "tests/production/miners/MinersTestSupport.h"

namespace zorez::production {
namespace {

using resources::ResId;

class MinersStorageServiceTest : public testing::MinersWorld {
protected:
    // The transfer begins with the call itself, so a test can inspect the recorded flight before
    // the task has completed.
    engine::Task<> Unload(ResId id, int amount) {
        auto from = [] { return engine::Vector3::Zero(); };
        return storage->AddIn(id, amount, from);
    }
};

TEST_F(MinersStorageServiceTest, ANewGameHoldsFiveRes1AndThePanelShowsEveryConverterInput) {
    inputs = {ResId::Res_1, ResId::Res_2};
    MakeStorage();
    EXPECT_EQ(storage->Count(ResId::Res_1), 5);
    EXPECT_EQ(storageView.shown, (std::map<ResId, int>{{ResId::Res_1, 5}, {ResId::Res_2, 0}}));
    EXPECT_EQ(storageView.maxCount, 10);
    EXPECT_EQ(storageView.uiView, panel);
    engine().StepSeconds(0.5f);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "the panel starts hidden";
}

TEST_F(MinersStorageServiceTest, TheLeastHeldConverterInputIsHuntedFirstWithTiesToTheEarlierConverter) {
    // Holds the converter inputs in converter order, the stored amounts of both kinds and the kind
    // to hunt. The last case has no converter inputs and falls back to Res_1 despite the 7 already
    // held.
    struct Case {
        std::vector<ResId> inputs;
        int res1, res2;
        ResId expected;
    };
    const Case cases[] = {
        {{ResId::Res_1, ResId::Res_2}, 3, 0, ResId::Res_2},
        {{ResId::Res_1, ResId::Res_2}, 0, 0, ResId::Res_1},
        {{ResId::Res_2, ResId::Res_1}, 2, 2, ResId::Res_2},
        {{ResId::Res_2, ResId::Res_1}, 1, 4, ResId::Res_1},
        {{}, 7, 0, ResId::Res_1},
    };
    MakeStorage();
    for (const Case& c : cases) {
        // The inputs change after the storage was made, so MinResourceId must consult them anew.
        // Reset removes the starting 5 Res_1, which would otherwise add to the case's amounts.
        inputs = c.inputs;
        storageSave.Storage().Reset();
        storageSave.Storage().Add(ResId::Res_1, c.res1);
        storageSave.Storage().Add(ResId::Res_2, c.res2);
        EXPECT_EQ(storage->MinResourceId(), c.expected) << c.res1 << " and " << c.res2;
    }
}

TEST_F(MinersStorageServiceTest, AnUnloadTakesOnlyTheRoomLeftAndCountsItWhenTheItemsHaveLanded) {
    MakeStorage();
    storageSave.Storage().Add(ResId::Res_2, 8);
    storageView.holdFlights = true;
    // With 8 of 10 held, the 5 offered are cut to the 2 that fit, hence the flight to 10.
    auto unload = Unload(ResId::Res_2, 5);
    EXPECT_EQ(storageView.incoming, std::vector<std::string>{"Res_2 8->10"});
    EXPECT_EQ(storage->Count(ResId::Res_2), 8) << "nothing counts before landing";
    storageView.LandAll();
    EXPECT_TRUE(unload.IsCompleted());
    EXPECT_EQ(storage->Count(ResId::Res_2), 10);
    EXPECT_EQ(storageView.shown[ResId::Res_2], 10);
    EXPECT_EQ(storage->CountFree(ResId::Res_2), 0);
}

TEST_F(MinersStorageServiceTest, OverlappingUnloadsMayOverfillButTheFreeSpaceNeverGoesBelowZero) {
    MakeStorage();
    storageSave.Storage().Add(ResId::Res_1, 1);
    storageView.holdFlights = true;
    // Flights under way do not reserve room. Both unloads see 5 + 1 = 6 held and 4 free, so both
    // carry 4 and the total becomes 6 + 4 + 4 = 14. CountFree is held at 0 instead of giving 10 -
    // 14 = -4.
    auto first = Unload(ResId::Res_1, 4);
    auto second = Unload(ResId::Res_1, 4);
    storageView.LandAll();
    EXPECT_EQ(storage->Count(ResId::Res_1), 14);
    EXPECT_EQ(storage->CountFree(ResId::Res_1), 0);
    EXPECT_EQ(storageView.shown[ResId::Res_1], 14) << "the panel shows the real count, not one reckoned before";

    storageView.incoming.clear();
    // Zero, a negative amount and a positive amount without room start no flight. Since
    // holdFlights is still set, a transfer that had started would leave its task unfinished.
    for (int amount : {0, -3, 2}) {
        auto none = Unload(ResId::Res_1, amount);
        EXPECT_TRUE(none.IsCompleted()) << amount;
    }
    EXPECT_TRUE(storageView.incoming.empty());
    EXPECT_EQ(storage->Count(ResId::Res_1), 14);
}

TEST_F(MinersStorageServiceTest, ATapMovesWhatFitsIntoThePlayersBagAtOnce) {
    MakeStorage();
    storageSave.Storage().Add(ResId::Res_2, 10);
    // The bag limits the tap: 3 of the 10 items fit, so 7 stay and one outgoing transfer is
    // recorded.
    bag.SetSize(3);
    panel->EventResourceClicked.Invoke(ResId::Res_2);
    EXPECT_EQ(bag.Count(ResId::Res_2), 3);
    EXPECT_EQ(storage->Count(ResId::Res_2), 7);
    EXPECT_EQ(storageView.outgoing, std::vector<std::string>{"Res_2 10->7"});

    panel->EventResourceClicked.Invoke(ResId::Res_2);
    panel->EventResourceClicked.Invoke(ResId::Res_3);
    EXPECT_EQ(storage->Count(ResId::Res_2), 7) << "a full bag or an absent kind takes nothing";
    EXPECT_EQ(storageView.outgoing.size(), 1u);
}

TEST_F(MinersStorageServiceTest, ASizeGradeRaisesTheCapacityOfEveryKindAndTheButtonsMaximum) {
    MakeStorage();
    std::vector<int> changes;
    // Collects the values in a list so that a repeated notification would also fail the comparison
    // with a single 20.
    storage->EventMaxSizeChanged.Add([&changes](int size) { changes.push_back(size); });
    ASSERT_TRUE(storage->MaxSizeLevelUpService().TryLevelUp());
    EXPECT_EQ(storage->MaxSize(), 20);
    EXPECT_EQ(storageView.maxCount, 20);
    // The 5 starting Res_1 leave 20 - 5 = 15 places after the upgrade.
    EXPECT_EQ(storage->CountFree(ResId::Res_1), 15);
    EXPECT_EQ(changes, std::vector<int>{20});
    EXPECT_EQ(storageSave.SizeLevel()->Value, 1);
}

TEST_F(MinersStorageServiceTest, FromActivateOnThePanelPopsUpNearTheStorageAndHidesAway) {
    MakeStorage();
    playerView->position = {30.f, 0.f, 0.f};
    engine().StepSeconds(1.f);
    storage->Activate();
    // The second call must not disturb the showing and hiding checked below.
    storage->Activate();
    engine().StepSeconds(1.f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The panel is compared after a full second of stepping, since it reacts as time passes and
    // not at the moment the position changes.
    playerView->position = {12.f, 0.f, 2.f};
    engine().StepSeconds(1.f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    playerView->position = {15.f, 0.f, 0.f};
    engine().StepSeconds(1.f);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zorez::production
