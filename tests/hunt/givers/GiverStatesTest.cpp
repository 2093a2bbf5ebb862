/*
 * Drives giver states one at a time and by hand: a test makes a state, calls Start and Execute
 * through Enter, then steps the clock while it watches the returned task, the player's health and
 * the giver's position. One fixture uses a recording view that arrives at once, which suits timing
 * and the order of calls; the other moves a pooled view with a navigation agent, for attacks that
 * carry the giver along. A state ends by itself or through its cancellation token.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/async/OperationCanceledException.h"
#include "hunt/givers/SpawnPoint.h"
#include "hunt/givers/states/AttackPlayerState.h"
#include "hunt/givers/states/JumpPlayerPositionState.h"
#include "hunt/givers/states/MoveSomePointState.h"
#include "hunt/givers/states/PatrolAreaState.h"
#include "hunt/givers/states/RunFromPointState.h"
#include "hunt/givers/states/RunLineState.h"
#include "hunt/givers/states/WaitState.h"
#include "tests/hunt/givers/GenerationTestSupport.h"
#include "tests/support/NavMeshFixtures.h"

namespace zorez::givers {
namespace {

using engine::Vector3;

// A giver at the origin facing +z, its home the 10-unit circle around the
// origin on a 20 × 20 floor, and the player somewhere near.
class GiverStatesTest : public testing::GenerationWorld {
protected:
    GiverStatesTest() {
        zorez::testing::BuildFlatRectangle();
        data._speed = 2.f;
        data._runSpeed = 5.f;
        engine::GameObject* point = Make("Home");
        home = point->AddComponent<SpawnPoint>();
        home->SetRange(10.f);
        view = std::make_shared<testing::RecordingGiverView>(Vector3{});
        // The data is given no state machine provider, so no machine of the giver's own moves it
        // between the states under test. The giver isn't entered in list either, hence the direct
        // Dispose in the destructor.
        giver = GiverController::Create(GiverId::Giver1, data, view, factory, home, currencyService,
                                        resVisual, currencyStatic, player, list);
    }
    ~GiverStatesTest() override { giver->Dispose(); }

    // Starts the state and runs its Execute until the first wait.
    engine::Task<> Enter(statemachines::State& state) {
        state.Start();
        // States entered here share the token of source, so cancelling it interrupts them all. It
        // stays cancelled, which is why tests do it last.
        return state.Execute(source.Token());
    }
    int PlayerHealth() const { return player.health->Health(); }
    void PlayerAt(Vector3 p) { player.position = p; }
    // The angle is measured from +z towards +x, and 57.29578 turns degrees into radians: Ahead(20,
    // 0.9) is about (0.31, 0, 0.85).
    static Vector3 Ahead(float degrees, float distance) {
        const float rad = degrees / 57.29578f;
        return {std::sin(rad) * distance, 0.f, std::cos(rad) * distance};
    }

    SpawnPoint* home = nullptr;
    std::shared_ptr<PanicDispatcher::GiverList> list = std::make_shared<PanicDispatcher::GiverList>();
    std::shared_ptr<testing::RecordingGiverView> view;
    std::shared_ptr<GiverController> giver;
    engine::CancellationTokenSource source;
};

TEST_F(GiverStatesTest, AMeleeBiteWindsUpAtOnceAndBitesOnlyWhenThePlayerIsThenClose) {
    PlayerAt({0.f, 0.f, 4.9f});
    AttackPlayerState bite(giver, true);
    engine::Task<> run = Enter(bite);
    EXPECT_EQ(view->calls, (std::vector<std::string>{"eyes 1", "run 1", "run 1", "run 0", "attack"}))
        << "no chase and no turn for a player 4.9 units straight ahead";
    EXPECT_FLOAT_EQ(view->MoveSpeed(), 5.f);

    engine().StepSeconds(0.5f);
    // Moves the player in during the wind-up, as the distance counts at the bite and not at entry.
    // The steps add up to 0.95 s without damage, 1.05 s bitten, 2.95 s still pausing and 3.05 s
    // done.
    PlayerAt({0.f, 0.f, 0.9f});
    engine().StepSeconds(0.45f);
    EXPECT_EQ(PlayerHealth(), 100) << "the bite comes at the end of the 1 s wind-up";
    engine().StepSeconds(0.1f);
    EXPECT_EQ(PlayerHealth(), 90);
    engine().StepSeconds(1.9f);
    EXPECT_FALSE(run.IsCompleted()) << "a 2 s pause follows";
    engine().StepSeconds(0.1f);
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_FALSE(run.IsCanceled());
}

TEST_F(GiverStatesTest, TheBiteLandsWithinOneUnitAndHalfTheDamageAngle) {
    struct Case {
        Vector3 player;
        bool bites;
    };
    // In turn: too far at 4.9, a bite at 20 degrees, too far to the side at 25, and just past one
    // unit at 1.01.
    for (const Case& c : {Case{Ahead(0.f, 4.9f), false}, Case{Ahead(20.f, 0.9f), true},
                          Case{Ahead(25.f, 0.9f), false}, Case{Ahead(0.f, 1.01f), false}}) {
        // Fills the health up again; otherwise the 90 left by the second case would look like a
        // bite in the third.
        player.health->SetMaxHealth(100);
        PlayerAt({0.f, 0.f, 3.f});
        view->SetForward(Vector3::Forward());
        AttackPlayerState bite(giver, false);
        engine::Task<> run = Enter(bite);
        // The state ends at once without a player in reach, so the case's position is set only
        // after it has begun.
        PlayerAt(c.player);
        engine().StepSeconds(3.1f);
        EXPECT_TRUE(run.IsCompleted());
        EXPECT_EQ(PlayerHealth() < 100, c.bites) << c.player.x << " " << c.player.z;
    }
}

TEST_F(GiverStatesTest, AnAttackWithThePlayerOutOfReachEndsAtOnce) {
    for (const Vector3 at : {Vector3{0.f, 0.f, 10.5f}, Vector3{5.2f, 0.f, 0.f}}) {
        if (at.z > 10.f)
            home->SetRange(10.f);
        // Covers two ways to be out of reach: 10.5 is within a sight of 20 but outside the 10-unit
        // home, 5.2 is inside the home but beyond a sight of 5.
        data._attackData._seeRange = at.z > 10.f ? 20.f : 5.f;
        PlayerAt(at);
        for (const bool jump : {false, true}) {
            std::unique_ptr<statemachines::State> state;
            if (jump)
                state = std::make_unique<JumpPlayerPositionState>(giver, 1.3f, 1.f);
            else
                state = std::make_unique<AttackPlayerState>(giver, true);
            engine::Task<> run = Enter(*state);
            EXPECT_TRUE(run.IsCompleted());
            EXPECT_FALSE(run.IsCanceled());
        }
    }
    EXPECT_EQ(PlayerHealth(), 100);
}

TEST_F(GiverStatesTest, EveryStateInterruptedEndsByCancellation) {
    PlayerAt({0.f, 0.f, 4.f});
    WaitState wait([] { return 5.f; }, giver);
    PatrolAreaState patrol(giver);
    AttackPlayerState bite(giver, true);
    RunFromPointState flee(
        giver,
        [] {
            return Vector3{0.f, 0.f, 0.5f};
        },
        30.f);
    // The flee cannot end by itself, since 30 units are out of reach inside the home area. Each
    // state gets its own token source because a cancelled one can't be used again.
    for (statemachines::State* state : std::vector<statemachines::State*>{&wait, &patrol, &bite, &flee}) {
        view->SetPosition({});
        view->SetForward(Vector3::Forward());
        engine::CancellationTokenSource interrupt;
        state->Start();
        engine::Task<> run = state->Execute(interrupt.Token());
        // Short enough to stay inside the bite's 1 s wind-up, so the player keeps full health.
        engine().StepSeconds(0.3f);
        interrupt.Cancel();
        engine().Step();
        EXPECT_TRUE(run.IsCanceled()) << typeid(*state).name();
        state->Stop();
    }
    EXPECT_EQ(PlayerHealth(), 100);
}

TEST_F(GiverStatesTest, AWaitAsksForItsLengthAtEveryEntry) {
    float next = 1.f;
    // Holds next by reference, so the same state object waits 1 s on its first entry and 2 s on
    // its second.
    WaitState wait([&next] { return next; }, giver);
    engine::Task<> first = Enter(wait);
    engine().StepSeconds(1.05f);
    EXPECT_TRUE(first.IsCompleted());
    next = 2.f;
    engine::Task<> second = Enter(wait);
    engine().StepSeconds(1.05f);
    EXPECT_FALSE(second.IsCompleted());
    engine().StepSeconds(1.f);
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(GiverStatesTest, AWalkGoesToAPointOfTheHomeAreaOnTheMesh) {
    engine::Random::SetSeed(3);
    MoveSomePointState walk(giver);
    for (int i = 0; i < 20; ++i) {
        engine::Task<> run = Enter(walk);
        EXPECT_TRUE(run.IsCompleted()) << "the test view arrives at once";
        const Vector3 p = giver->Position();
        EXPECT_LE(p.x * p.x + p.z * p.z, 11.f * 11.f);
        EXPECT_LE(std::abs(p.x), 10.f);
        EXPECT_LE(std::abs(p.z), 10.f);
        walk.Stop();
    }
    EXPECT_FLOAT_EQ(view->MoveSpeed(), 2.f);
}

TEST_F(GiverStatesTest, AFleeRunsAwayFromTheAttackerUntilSafe) {
    RunFromPointState flee(
        giver,
        [] {
            return Vector3{-1.f, 0.f, 0.f};
        },
        2.5f);
    // The attacker is 1 unit away and 2.5 are safe, so the giver runs. Ending beyond x = 8 it is
    // over 9 units off, and the second entry completes without a step.
    engine::Task<> run = Enter(flee);
    engine().Step();
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_GT(giver->Position().x, 8.f) << "toward the rim of the home area, away from the attacker";
    EXPECT_FLOAT_EQ(view->MoveSpeed(), 5.f);
    EXPECT_EQ(view->calls.front(), "eyes 2");

    engine::Task<> safe = Enter(flee);
    EXPECT_TRUE(safe.IsCompleted()) << "already at the safe distance";
}

TEST_F(GiverStatesTest, AFleePointOffTheMeshIsRetriedAFrameLaterThenARandomPointIsTaken) {
    engine::Random::SetSeed(5);
    home->transform()->SetPosition({8.f, 0.f, 0.f});
    // The home area reaches x = 8 + 6 = 14 but the floor ends at 10, so fleeing from x = 7 in the
    // +x direction leads to a point off the mesh.
    home->SetRange(6.f);
    view->SetPosition({8.f, 0.f, 0.f});
    RunFromPointState flee(
        giver,
        [] {
            return Vector3{7.f, 0.f, 0.f};
        },
        30.f);
    engine::Task<> run = Enter(flee);
    EXPECT_EQ(giver->Position(), Vector3(8.f, 0.f, 0.f)) << "the point beyond the floor's edge is not taken";
    // The giver must stand still until the failed tries are used up, one a frame; the three
    // further frames leave room for the random point.
    engine().StepFrames(RunFromPointState::MaxFailedTries - 1);
    EXPECT_EQ(giver->Position(), Vector3(8.f, 0.f, 0.f));
    engine().StepFrames(3);
    EXPECT_NE(giver->Position(), Vector3(8.f, 0.f, 0.f)) << "a random point of the home area instead";
    source.Cancel();
    engine().Step();
    EXPECT_TRUE(run.IsCanceled());
}

TEST_F(GiverStatesTest, APatrolPausesBetweenWalksWithoutEnd) {
    PatrolAreaState patrol(giver);
    engine::Task<> run = Enter(patrol);
    engine().StepSeconds(30.f);
    EXPECT_FALSE(run.IsCompleted());
    int walks = 0;
    for (const std::string& call : view->calls)
        walks += call == "walk 1";
    // The test view arrives at once, so the pauses alone set the pace: at 3 s each there are at
    // least 10 walks in 30 s, at 0.5 s each at most 61.
    EXPECT_GE(walks, 30 / 3);
    EXPECT_LE(walks, 30 / 0.5 + 1);
}

// A giver with a pooled view walking on the mesh, for the attacks that move it.
class MovingAttackTest : public testing::GenerationWorld {
protected:
    MovingAttackTest() {
        zorez::testing::BuildFlatRectangle();
        GiverData& kind = AddKind(GiverId::Giver1, 0, {});
        kind._runSpeed = 5.f;
        spawnPoints.Find(GiverId::Giver1)->get()->SetRange(10.f);
        // The agent has to be on the template before views are made from it, so this comes before
        // StartService and CreateNewGiver.
        AddAgent(templates.back().get());
        StartService();
        giver = service->CreateNewGiver(GiverId::Giver1, {});
        engine().StepSeconds(0.5f);
    }
    static void AddAgent(engine::GameObject* viewTemplate) {
        auto* agent = viewTemplate->AddComponent<engine::NavMeshAgent>();
        viewTemplate->GetComponent<views::givers::UnitGiverView>()->SetParts(agent,
                                                                             viewTemplate->transform());
    }
    engine::Task<> Enter(statemachines::State& state) {
        state.Start();
        return state.Execute(source.Token());
    }
    int PlayerHealth() const { return player.health->Health(); }

    GiverPtr giver;
    engine::CancellationTokenSource source;
};

TEST_F(MovingAttackTest, AJumpLandsWhereThePlayerStoodAndHitsOnlyWithinTheSplash) {
    // The first offset is within the splash, the second outside. The player steps aside at 1.5 s,
    // when the target is already marked, and the landing is checked at 2.35 s.
    for (const float moved : {0.5f, 1.5f}) {
        player.health->SetMaxHealth(100);
        player.position = giver->Position() + Vector3(0.f, 0.f, 3.f);
        const Vector3 target = player.position;
        JumpPlayerPositionState jump(giver, 1.3f, 1.f);
        engine::Task<> run = Enter(jump);
        engine().StepSeconds(1.5f);
        player.position = target + Vector3(moved, 0.f, 0.f);
        engine().StepSeconds(0.85f);
        EXPECT_LT(Vector3::Distance(giver->Position(), target), 0.2f) << "landed on the marked spot";
        EXPECT_EQ(PlayerHealth() < 100, moved < 1.f) << moved;
        EXPECT_TRUE(giver->View().Agent()->enabled());
        engine().StepSeconds(2.5f);
        EXPECT_TRUE(run.IsCompleted());
        jump.Stop();
    }
}

TEST_F(MovingAttackTest, AChargeHitsAtMostOnceAndStopsAtTheHit) {
    player.position = giver->Position() + Vector3(0.f, 0.f, 3.f);
    RunLineState charge(giver, true, 1.f);
    engine::Task<> run = Enter(charge);
    EXPECT_EQ(giver->View().Agent()->avoidancePriority(), RunLineState::ChargeAvoidancePriority);
    engine().StepSeconds(1.f);
    // Taken after the first second. Running on through the whole next second at 5 units/s would
    // cover about 5 units, so less than 3 shows that the hit ended the run.
    const Vector3 start = giver->Position();
    engine().StepSeconds(1.f);
    EXPECT_EQ(PlayerHealth(), 90) << "one hit";
    EXPECT_LT(Vector3::Distance(giver->Position(), start), 3.f) << "stopped at the hit";
    engine().StepSeconds(2.1f);
    EXPECT_TRUE(run.IsCompleted());
    charge.Stop();
    // Stop has to give the agent its usual priority back, or later walks would keep the charge's.
    EXPECT_EQ(giver->View().Agent()->avoidancePriority(), 50);

    player.position = giver->Position() + Vector3(0.f, 0.f, 4.f);
    RunLineState miss(giver, false, 1.f);
    engine::Task<> missed = Enter(miss);
    // The player leaves for the other side right after entry, so the charge meets nobody. It
    // covers 1 s × 5 units/s = 5 units within the 2.05 s, and the health stays at the 90 left by
    // the first charge.
    player.position = giver->Position() + Vector3(0.f, 0.f, -6.f);
    const Vector3 from = giver->Position();
    engine().StepSeconds(2.05f);
    EXPECT_NEAR(Vector3::Distance(giver->Position(), from), 5.f, 0.3f) << "1 s at RunSpeed";
    EXPECT_EQ(PlayerHealth(), 90);
    source.Cancel();
    engine().Step();
    EXPECT_TRUE(missed.IsCanceled());
}

}  // namespace
}  // namespace zorez::givers
