/*
 * Runs whole giver state machines made by their providers and watches them from outside, through
 * the current state type and the calls recorded by the test view. Tests place the player and the
 * attacker, step the clock and then look at the state or count entries in the call log. Where
 * behaviour is random, decisions are counted over a long run and their shares compared within a
 * tolerance; the fixed seed makes the draws repeat.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"

#include "hunt/givers/SpawnPoint.h"
#include "hunt/givers/machines/AttackPlayerStateMachine.h"
#include "hunt/givers/machines/BossStateMachine.h"
#include "hunt/givers/machines/CastAttackStateMachine.h"
#include "hunt/givers/machines/RunAwayStateMachine.h"
#include "hunt/givers/providers/AttackStateMachineProvider.h"
#include "hunt/givers/providers/BossStateMachineProvider.h"
#include "hunt/givers/providers/LineAttackStateMachineProvider.h"
#include "hunt/givers/providers/RunAwayStateMachineProvider.h"
#include "hunt/givers/states/AttackPlayerState.h"
#include "hunt/givers/states/JumpPlayerPositionState.h"
#include "hunt/givers/states/MoveSomePointState.h"
#include "hunt/givers/states/PatrolAreaState.h"
#include "hunt/givers/states/RunFromPointState.h"
#include "hunt/givers/states/RunLineState.h"
#include "hunt/givers/states/WaitState.h"
#include "tests/hunt/givers/GiverTestSupport.h"
#include "tests/support/NavMeshFixtures.h"

namespace zorez::givers {
namespace {

using engine::Vector3;

// Givers with test views (they arrive at once) on a 20 × 20 floor, home the
// 4-unit circle around the origin.
class GiverMachinesTest : public testing::GiverWorld {
protected:
    GiverMachinesTest() {
        engine::Random::SetSeed(11);
        zorez::testing::BuildFlatRectangle();
        data._speed = 2.f;
        data._runSpeed = 5.f;
        home = Make("Home")->AddComponent<SpawnPoint>();
        home->SetRange(4.f);
        // Far outside the floor and the home circle, so that givers find nobody to attack until a
        // test moves the player closer.
        player.position = {0.f, 0.f, 30.f};
        // Takes the clock past its first half second, in which a hit spreads no panic.
        engine().StepSeconds(1.f);
    }
    ~GiverMachinesTest() override {
        for (auto& giver : *list)
            giver->Dispose();
    }
    std::shared_ptr<GiverController> Giver(std::shared_ptr<const BaseStateMachineProvider> provider,
                                           Vector3 at = {}) {
        data._stateMachineProvider = std::move(provider);
        auto view = std::make_shared<testing::RecordingGiverView>(at);
        views.push_back(view);
        auto giver = GiverController::Create(GiverId::Giver1, data, view, factory, home, currencyService,
                                             resVisual, currencyStatic, player, list);
        // Entered by hand, since panic finds neighbours through this list and the destructor
        // disposes what is in it.
        list->push_back(giver);
        return giver;
    }
    // Compares the exact type of the current state. The giver needs a provider: without one
    // Behaviour() is null.
    template <class T>
    static bool IsIn(const GiverController& giver) {
        return giver.Behaviour()->stateMachine->CurrentStateType() == typeid(T);
    }
    // Moves the one shared attacker before the hit, because a giver flees from the attacker's
    // position; the new point stays in force until the next Hit.
    void Hit(GiverController& giver, Vector3 from, int damage = 1) {
        attacker->point = from;
        giver.TakeDamage(damage, bagController, attacker);
    }

    SpawnPoint* home = nullptr;
    std::shared_ptr<PanicDispatcher::GiverList> list = std::make_shared<PanicDispatcher::GiverList>();
    std::vector<std::shared_ptr<testing::RecordingGiverView>> views;
};

TEST_F(GiverMachinesTest, AMeleeGiverWandersAndAttacksAPlayerInReachWhenAWalkOrWaitEnds) {
    auto giver = Giver(std::make_shared<AttackStateMachineProvider>());
    EXPECT_FALSE(IsIn<AttackPlayerState>(*giver));
    engine().StepSeconds(10.f);
    EXPECT_FALSE(IsIn<AttackPlayerState>(*giver)) << "the player is far away";

    player.position = {0.f, 0.f, 3.f};
    bool attacked = false;
    // The machine decides when a walk or wait ends, so the frame of the attack isn't known in
    // advance; the loop looks after each frame and gives up after 300.
    for (int i = 0; i < 300 && !attacked; ++i) {
        engine().Step();
        attacked = IsIn<AttackPlayerState>(*giver);
    }
    EXPECT_TRUE(attacked);
}

TEST_F(GiverMachinesTest, AMeleeGiverHitWhileWalkingFleesThenWaitsAndFinishesAnAttackItStarted) {
    auto giver = Giver(std::make_shared<AttackStateMachineProvider>());
    Hit(*giver, {-1.f, 0.f, 0.f});
    EXPECT_TRUE(IsIn<RunFromPointState>(*giver) || IsIn<WaitState>(*giver));
    engine().StepSeconds(0.1f);
    EXPECT_GE(Vector3::Distance(giver->Position(), attacker->point), 2.5f) << "half the sight away";

    // Puts the player 1 unit away, so that a later decision starts an attack. The second hit
    // proves something only while that attack runs, hence the ASSERT.
    player.position = giver->Position() + Vector3(0.f, 0.f, 1.f);
    for (int i = 0; i < 600 && !IsIn<AttackPlayerState>(*giver); ++i)
        engine().Step();
    ASSERT_TRUE(IsIn<AttackPlayerState>(*giver));
    Hit(*giver, {-1.f, 0.f, 0.f});
    EXPECT_TRUE(IsIn<AttackPlayerState>(*giver)) << "an attacking giver finishes its attack";
}

TEST_F(GiverMachinesTest, TheKillingHitCausesNoReaction) {
    auto giver = Giver(std::make_shared<AttackStateMachineProvider>());
    // Deaths have their own counter in the view, so the call log must not grow at all, not even by
    // the eyes 2 of a flee.
    const std::size_t calls = views.back()->calls.size();
    Hit(*giver, {-1.f, 0.f, 0.f}, 1000);
    EXPECT_EQ(views.back()->calls.size(), calls);
}

TEST_F(GiverMachinesTest, OnlyGiversThatCanPanicFleeFromANeighboursAttacker) {
    auto panicking = std::make_shared<RunAwayStateMachineProvider>();
    panicking->_isCanPanic = true;
    auto hit = Giver(panicking, {0.f, 0.f, 0.f});
    auto neighbour = Giver(panicking, {2.f, 0.f, 0.f});
    // About 1.4 units from the hit giver and in the same list, so only its unset panic flag keeps
    // it calm.
    auto calm = Giver(std::make_shared<RunAwayStateMachineProvider>(), {1.f, 0.f, 1.f});
    // Counts how often a giver began to flee, as the flee state shows eyes 2 on entry.
    const auto scared = [this](std::size_t i) {
        return std::count(views[i]->calls.begin(), views[i]->calls.end(), "eyes 2");
    };
    Hit(*hit, {-1.f, 0.f, 0.f});
    EXPECT_EQ(scared(0), 1) << "the panic reaches the hit giver itself";
    EXPECT_EQ(scared(1), 1) << "and its neighbour of the kind";
    EXPECT_EQ(scared(2), 0) << "without panic only its own hits count";
    engine().StepSeconds(1.f);
    Hit(*calm, {0.f, 0.f, 0.f});
    EXPECT_EQ(scared(2), 1);
}

TEST_F(GiverMachinesTest, ABossJumpsAboutHalfAndChargesAboutAQuarterOfItsDecisions) {
    // With a home range of 6 and a sight of 20, the player at 9 is seen but stands outside the
    // home area, between 6 and 12.
    home->SetRange(6.f);
    data._attackData._seeRange = 20.f;
    auto boss = Giver(std::make_shared<BossStateMachineProvider>());
    // Between one and two home ranges away: each attack state it enters ends at once.
    player.position = {0.f, 0.f, 9.f};
    auto& calls = views.back()->calls;
    calls.clear();
    engine().StepSeconds(600.f);
    // Every walk or wait ends in a decision; an attack entry shows angry eyes,
    // and a charge's end turns running off.
    int jumps = 0, charges = 0, decisions = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        if (calls[i] == "eyes 0")
            ++decisions;
        if (calls[i] != "eyes 1")
            continue;
        // Tells the two attacks apart by the call that follows: eyes 1 and then run 0 is a charge;
        // eyes 1 with another call or nothing after it is a jump.
        const bool charged = i + 1 < calls.size() && calls[i + 1] == "run 0";
        charged ? ++charges : ++jumps;
    }
    // Guards the division and the sample size. Over 400 decisions an even chance scatters by about
    // sqrt(0.25 / 400) = 0.025, so the 0.08 allowed below is more than three times that.
    ASSERT_GT(decisions, 400);
    EXPECT_NEAR(static_cast<double>(jumps) / decisions, 0.5, 0.08);
    EXPECT_NEAR(static_cast<double>(charges) / decisions, 0.25, 0.08);
}

TEST_F(GiverMachinesTest, ABossHitWhileWalkingStrikesBackAtOnce) {
    // The player is out of reach, so the attack entered at the hit ends at once.
    int jumps = 0, charges = 0;
    for (int i = 0; i < 40; ++i) {
        auto boss = Giver(std::make_shared<BossStateMachineProvider>());
        auto& calls = views.back()->calls;
        calls.clear();
        Hit(*boss, {1.f, 0.f, 0.f});
        if (!calls.empty() && calls[0] == "eyes 1")
            (calls.size() > 1 && calls[1] == "run 0" ? charges : jumps) += 1;
        // Each round needs a fresh boss, as calls[0] has to be its first reaction to a hit. The
        // list is emptied so that old bosses are not neighbours of the next one.
        boss->Dispose();
        list->clear();
    }
    EXPECT_EQ(jumps + charges, 40);
    EXPECT_GT(jumps, 10);
    EXPECT_GT(charges, 10);
}

TEST_F(GiverMachinesTest, ACastGiverAttacksAtAboutItsChanceOfDecisions) {
    data._attackData._attackChance = 0.3f;
    auto caster = Giver(std::make_shared<LineAttackStateMachineProvider>());
    // Well inside the 4-unit home and close by, so the chance of 0.3 is what holds the caster
    // back; the accepted share is 0.22 to 0.38.
    player.position = {0.f, 0.f, 1.f};
    auto& calls = views.back()->calls;
    calls.clear();
    engine().StepSeconds(900.f);
    const auto decisions = std::count(calls.begin(), calls.end(), "eyes 0");
    const auto attacks = std::count(calls.begin(), calls.end(), "attack");
    ASSERT_GT(decisions, 200);
    EXPECT_NEAR(static_cast<double>(attacks) / static_cast<double>(decisions), 0.3, 0.08);
}

TEST_F(GiverMachinesTest, DisposalStopsTheMachineAndItsReactions) {
    auto giver = Giver(std::make_shared<AttackStateMachineProvider>());
    auto view = views.back();
    giver->Dispose();
    engine().StepSeconds(5.f);
    view->calls.clear();
    // Raised directly on the giver, without a hit or a neighbour. The log was cleared only after 5
    // s, so that calls made around the disposal itself don't count.
    giver->PanicDispatcher().OnPanic(attacker);
    engine().StepSeconds(5.f);
    EXPECT_TRUE(view->calls.empty());
}

}  // namespace
}  // namespace zorez::givers
