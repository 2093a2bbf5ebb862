/*
 * Follows a single miner through its loop of waiting, choosing a target, walking, turning, hitting
 * and unloading. A recording view logs the steps as short strings and offers callbacks that change
 * the world between two steps. The miner, its view, the bag save and the storage are shared with
 * the test, so amounts are set before hiring and read back after stepping time. Nothing happens
 * during the first second after hiring, which is why many tests step 1.05 s to see just the first
 * actions.
 */
#include "production/miners/MinerController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "tests/production/miners/MinersTestSupport.h"

namespace zorez::production {
namespace {

using engine::Vector3;
using givers::GiverId;
using resources::ResId;

// Records what the miner does and lets a test act during a walk or a turn.
class RecordingMinerView final : public TestMinerView {
public:
    // Logs "go" when the walk begins and calls onArrived when it ends, before the awaiting miner
    // resumes. A callback can thus change the target just before the miner looks at it again.
    engine::Task<> GoToPoint(Vector3 point, engine::CancellationToken token) override {
        calls.push_back("go");
        co_await TestMinerView::GoToPoint(point, token);
        if (onArrived) onArrived();
    }
    engine::Task<> RotateToPoint(Vector3, float duration, engine::CancellationToken) override {
        // Durations are logged in tenths of a second, with 0.5 added for rounding: 0.2 s gives
        // "turn 2" and 0.3 s gives "turn 3". The tests use this to tell a turn to a giver from a
        // turn to the storage.
        calls.push_back("turn " + std::to_string(static_cast<int>(duration * 10.f + 0.5f)));
        if (onTurned) onTurned();
        co_return;
    }
    void OnHit(givers::IGiverView&) override { calls.push_back("hit"); }
    void SetSad(bool isSad) override { calls.push_back(isSad ? "sad" : "glad"); }
    int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }

    std::vector<std::string> calls;
    std::function<void()> onArrived;
    std::function<void()> onTurned;
};

class MinerControllerTest : public testing::MinersWorld {
protected:
    MinerControllerTest() {
        AddResourceKinds();
        StartService();
        inputs = {ResId::Res_1, ResId::Res_2};
        MakeStorage();
    }
    // Ends the miner's loop while the view, bag and storage it works with still exist; a test that
    // hired nobody has no miner to dispose.
    ~MinerControllerTest() override {
        if (miner) miner->Dispose();
    }
    void Hire(int bagSize, int damage) {
        miner = MinerController::Create(bagSave, view, storage, *service);
        miner->SetBagSize(bagSize);
        miner->SetDamage(damage);
    }
    int Health(const GiverPtr& giver) const { return giver->HealthController().Health(); }

    std::shared_ptr<resources::ResSave> bagSave = std::make_shared<resources::ResSave>();
    std::shared_ptr<RecordingMinerView> view = std::make_shared<RecordingMinerView>();
    std::shared_ptr<MinerController> miner;
};

TEST_F(MinerControllerTest, HuntsTheKindTheStorageHoldsLeastOfAfterItsStartDelay) {
    // A new storage holds 5 Res_1, so adding -2 leaves 3 against 0 Res_2.
    storageSave.Storage().Add(ResId::Res_1, -2);
    auto res1Giver = service->CreateNewGiver(GiverId::Giver1, {2.f, 0.f, 0.f});
    auto res2Giver = service->CreateNewGiver(GiverId::Giver2, {4.f, 0.f, 0.f});
    Hire(10, 3);
    engine().StepSeconds(0.9f);
    EXPECT_TRUE(view->calls.empty());
    engine().StepSeconds(0.2f);
    EXPECT_EQ(Health(res1Giver), 10);
    EXPECT_LT(Health(res2Giver), 10) << "3 Res_1 and 0 Res_2: the Res_2 kind";
    EXPECT_EQ((std::vector<std::string>(view->calls.begin(), view->calls.begin() + 3)),
              (std::vector<std::string>{"go", "turn 2", "hit"}));
}

TEST_F(MinerControllerTest, HitsEveryCoolDownAndAfterTheKillingHitPicksTheNextTargetAtOnce) {
    // With 9 Res_2 against 5 Res_1 the miner goes for Res_1, which Giver1 yields. Giver health
    // starts at 10, so hits of 4 leave 6, then 2, and the third one kills.
    storageSave.Storage().Add(ResId::Res_2, 9);
    auto first = service->CreateNewGiver(GiverId::Giver1, {2.f, 0.f, 0.f});
    auto second = service->CreateNewGiver(GiverId::Giver1, {3.f, 0.f, 0.f});
    Hire(10, 4);
    engine().StepSeconds(0.9f);
    while (Health(first) == 10) engine().Step();
    EXPECT_EQ(Health(first), 6);
    // Counts the frames between the first and second hit. The limit of 60 ends the loop if no
    // second hit comes, and the tolerance of 1.5 frames allows for the cool-down ending between
    // frames.
    int frames = 0;
    for (; Health(first) == 6 && frames < 60; ++frames) engine().Step();
    EXPECT_EQ(Health(first), 2);
    EXPECT_NEAR(static_cast<float>(frames) / 60.f, MinerController::AttackCoolDown, 1.5f / 60.f);
    while (!first->IsDisposed() && frames++ < 120) engine().Step();
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(Health(second), 6) << "no cool-down after a kill: the next target is struck in the same frame";
    EXPECT_EQ(bagSave->Count(ResId::Res_1), 2) << "the kill paid into the miner's bag";
}

TEST_F(MinerControllerTest, AGiverThatDiedWhileTheMinerWalkedOrTurnedIsNeverStruck) {
    storageSave.Storage().Add(ResId::Res_2, 9);
    auto doomed = service->CreateNewGiver(GiverId::Giver1, {2.f, 0.f, 0.f});
    auto next = service->CreateNewGiver(GiverId::Giver1, {6.f, 0.f, 0.f});
    // Runs at every arrival, so the check keeps the second walk from killing the same giver again.
    view->onArrived = [this, doomed] {
        if (!doomed->IsDisposed()) Kill(doomed);
    };
    Hire(10, 1);
    engine().StepSeconds(1.05f);
    EXPECT_TRUE(doomed->IsDisposed());
    EXPECT_EQ(bagSave->TotalCount(), 0) << "someone else's kill pays nothing to the miner";
    EXPECT_EQ(view->calls[0], "go");
    EXPECT_EQ(view->calls[1], "go") << "it looks again instead of turning to the dead giver";
    EXPECT_EQ(Health(next), 9);
    EXPECT_EQ(view->Count("hit"), 1);

    view->onArrived = nullptr;
    // Set only after the first hit on this giver, so that the next attack is the one interrupted
    // between turning and striking.
    view->onTurned = [this, next] {
        if (!next->IsDisposed()) Kill(next);
    };
    engine().StepSeconds(0.2f);
    EXPECT_TRUE(next->IsDisposed());
    EXPECT_EQ(view->Count("hit"), 1) << "nor after turning";
}

TEST_F(MinerControllerTest, AGiverThatRanOffDuringTheTurnIsNotHitAndTheMinerWalksAgain) {
    storageSave.Storage().Add(ResId::Res_2, 9);
    auto runner = service->CreateNewGiver(GiverId::Giver1, {2.f, 0.f, 0.f});
    int turns = 0;
    view->onTurned = [&turns, runner] {
        // Moves the giver once only; moving it at each turn would keep the miner from ever
        // striking. From 2 to 3.6 is far enough that it has to walk again.
        if (++turns == 1) runner->View().Transform()->SetPosition({3.6f, 0.f, 0.f});
    };
    Hire(10, 1);
    engine().StepSeconds(1.05f);
    EXPECT_EQ((std::vector<std::string>(view->calls.begin(), view->calls.begin() + 5)),
              (std::vector<std::string>{"go", "turn 2", "go", "turn 2", "hit"}));
    EXPECT_EQ(Health(runner), 9);
}

TEST_F(MinerControllerTest, AFullBagUnloadsWhatFitsAndTheRestGoesHuntingAgain) {
    storageSave.Storage().Add(ResId::Res_2, 6);
    // The bag of 7 is full from the start. The storage has 6 of 10, so 4 items fit and 3 stay in
    // the bag, which is enough unloading for the miner not to turn sad.
    bagSave->Add(ResId::Res_2, 7);
    Hire(7, 1);
    engine().StepSeconds(1.05f);
    EXPECT_EQ(storage->Count(ResId::Res_2), 10);
    EXPECT_EQ(bagSave->Count(ResId::Res_2), 3);
    EXPECT_EQ(storageView.incoming, std::vector<std::string>{"Res_2 6->10"});
    EXPECT_EQ(view->Count("turn 3"), 1) << "it turned to the storage once";
    EXPECT_EQ(view->Count("sad"), 0);
}

TEST_F(MinerControllerTest, AFullBagThatFitsNowhereWaitsSadUntilThePlayerMakesRoom) {
    // 5 + 5 fills the storage's 10 places for Res_1, so none of the 4 items in the full bag can be
    // unloaded.
    storageSave.Storage().Add(ResId::Res_1, 5);
    bagSave->Add(ResId::Res_1, 4);
    Hire(4, 1);
    engine().StepSeconds(3.5f);
    EXPECT_EQ(view->Count("sad"), 3) << "a check at 1 s and every second after";
    EXPECT_EQ(bagSave->Count(ResId::Res_1), 4);
    bag.SetSize(3);
    // The player takes 3, leaving 7. At the miner's next check 3 of its 4 items fit, so the
    // storage is back at 10 and 1 stays in the bag.
    panel->EventResourceClicked.Invoke(ResId::Res_1);
    engine().StepSeconds(1.f);
    EXPECT_EQ(view->Count("glad"), 1);
    EXPECT_EQ(bagSave->Count(ResId::Res_1), 1);
    EXPECT_EQ(storage->Count(ResId::Res_1), 10);
}

TEST_F(MinerControllerTest, AnOverfilledKindIsSkippedSoNothingPassesFromTheStorageIntoTheBag) {
    // Adding through the save bypasses the capacity: 5 + 9 = 14 of 10. Unskipped, the room of 10 -
    // 14 = -4 would be a negative transfer, pulling items out of the storage.
    storageSave.Storage().Add(ResId::Res_1, 9);
    bagSave->Add(ResId::Res_1, 3);
    bagSave->Add(ResId::Res_2, 1);
    Hire(4, 1);
    engine().StepSeconds(1.05f);
    EXPECT_EQ(storage->Count(ResId::Res_1), 14);
    EXPECT_EQ(bagSave->Count(ResId::Res_1), 3);
    EXPECT_EQ(storage->Count(ResId::Res_2), 1);
    EXPECT_EQ(bagSave->Count(ResId::Res_2), 0);
}

}  // namespace
}  // namespace zorez::production
