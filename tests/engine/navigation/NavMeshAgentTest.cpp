/*
 * Walks single agents over small generated meshes and checks their path state, motion and
 * transform. A test normally builds the mesh, places an agent, gives it a destination and steps
 * the engine; SetDestination answers within the call, while walking, braking and turning happen in
 * the steps. Distances are measured in the xz plane. Several tests also check that a refused
 * request leaves the previous path and position as they were.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/navigation/NavMeshAgent.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavMeshFixtures.h"

namespace {
using namespace engine;
using zorez::testing::BuildFlatRectangle;
using zorez::testing::BuildLCorridor;
using zorez::testing::BuildTwoFloors;

class NavMeshAgentTest : public zorez::testing::EngineTest {
protected:
    // The position is set before the component is added, so the agent starts out at the given
    // point instead of the object's default place. Tests that need it on the mesh at once must
    // build the mesh first.
    NavMeshAgent* MakeAgent(Vector3 at, const std::string& name = "Unit") {
        GameObject* g = Make(name);
        g->transform()->SetPosition(at);
        return g->AddComponent<NavMeshAgent>();
    }
    static float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    // Steps until the agent stands still or the frames run out.
    void WalkUntilStill(NavMeshAgent* agent, int maxFrames = 1200) {
        for (int i = 0; i < maxFrames; ++i) {
            engine().Step();
            // Zero velocity alone is not enough, because an agent can also rest far from its goal.
            // At the end of a partial path the remaining distance stays large, so the loop then
            // runs through all of maxFrames.
            if (agent->velocity().SqrMagnitude() == 0.f && agent->remainingDistance() <= agent->stoppingDistance() + 0.01f)
                return;
        }
    }
};

TEST_F(NavMeshAgentTest, DefaultsAreThoseOfAnAuthoredAgent) {
    BuildFlatRectangle();
    NavMeshAgent* agent = MakeAgent({});
    EXPECT_EQ(agent->acceleration(), 8.f);
    EXPECT_EQ(agent->stoppingDistance(), 0.f);
    EXPECT_EQ(agent->radius(), 0.5f);
    EXPECT_EQ(agent->height(), 2.f);
    EXPECT_EQ(agent->avoidancePriority(), 50);
    EXPECT_TRUE(agent->updateRotation());
    // Priorities are limited to 99 at the top, so 120 is stored as 99.
    agent->SetAvoidancePriority(120);
    EXPECT_EQ(agent->avoidancePriority(), 99);
}

TEST_F(NavMeshAgentTest, SetDestinationGivesThePathInTheCallAndResetPathClearsIt) {
    BuildFlatRectangle();
    NavMeshAgent* agent = MakeAgent({-5.f, 0.f, 0.f});
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    // No step runs before the checks that follow: the path must be complete when the call returns,
    // with 10 units left from x = -5 to x = 5.
    ASSERT_TRUE(agent->SetDestination({5.f, 0.f, 0.f}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(agent->remainingDistance(), 10.f, 1e-3f);
    engine().StepFrames(30);
    float left = agent->remainingDistance();
    EXPECT_LT(left, 10.f);
    // The way is one straight line, so the remaining path length must equal the flat distance to
    // the goal.
    EXPECT_NEAR(left, FlatDistance(agent->transform()->position(), {5.f, 0.f, 0.f}), 1e-3f);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    // Without a path the status reads PathInvalid, although the remaining distance is 0 as it
    // would be on arrival.
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
}

TEST_F(NavMeshAgentTest, TheAgentBrakesOnArrivalAndStopsAtItsStoppingDistance) {
    BuildFlatRectangle();
    // Both passes share one floor: the first walks right up to the goal, the second has to halt
    // 1.5 before it.
    for (float stopping : {0.f, 1.5f}) {
        NavMeshAgent* agent = MakeAgent({-8.f, 0.f, 0.f});
        agent->SetStoppingDistance(stopping);
        agent->SetSpeed(4.f);
        ASSERT_TRUE(agent->SetDestination({6.f, 0.f, 0.f}));
        float fastest = 0.f;
        bool inside = false;
        for (int frame = 0; frame < 600; ++frame) {
            engine().Step();
            fastest = std::max(fastest, agent->velocity().Magnitude());
            if (agent->remainingDistance() <= stopping + 1e-3f) {
                inside = true;
                // The agent has to be nearly at rest when it first comes within range, so braking
                // from speed 4 must begin well before that point. The check goes on for the
                // remaining frames, so a later restart would fail too.
                EXPECT_LT(agent->velocity().Magnitude(), 0.3f) << "stopping " << stopping << " frame " << frame;
            }
        }
        EXPECT_TRUE(inside) << stopping;
        EXPECT_NEAR(fastest, 4.f, 1e-3f);
        EXPECT_EQ(agent->velocity().SqrMagnitude(), 0.f);
        // With a stopping distance of 1.5 the agent rests at x = 4.5, and the 1.5 it did not walk
        // stays in remainingDistance.
        EXPECT_NEAR(agent->transform()->position().x, 6.f - stopping, 0.05f);
        EXPECT_NEAR(agent->remainingDistance(), stopping, 0.05f);
        Destroy(agent->gameObject());
        // One frame passes after the Destroy so that the next pass starts without this agent on
        // the floor.
        engine().Step();
    }
}

TEST_F(NavMeshAgentTest, TheAgentAcceleratesAtItsAcceleration) {
    BuildFlatRectangle();
    NavMeshAgent* agent = MakeAgent({-8.f, 0.f, 0.f});
    agent->SetSpeed(6.f);
    agent->SetDestination({8.f, 0.f, 0.f});
    engine().StepFrames(30);
    // Thirty frames are half a second, so an acceleration of 8 gives speed 4. The limit of 6 lies
    // above that and cannot hide a wrong acceleration.
    EXPECT_NEAR(agent->velocity().Magnitude(), 8.f * 0.5f, 0.01f);
}

TEST_F(NavMeshAgentTest, AnUnreachableDestinationGivesThePartialPathToTheNearestPoint) {
    BuildTwoFloors();
    NavMeshAgent* agent = MakeAgent({-8.f, 0.f, 0.f});
    // The goal lies on the other floor, yet the call succeeds: a partial path counts as accepted,
    // and only pathStatus tells the difference.
    ASSERT_TRUE(agent->SetDestination({6.f, 0.f, 1.f}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    WalkUntilStill(agent);
    EXPECT_NEAR(agent->transform()->position().x, -2.5f, 0.15f);
    EXPECT_NEAR(agent->transform()->position().z, 1.f, 0.15f);
    EXPECT_EQ(agent->velocity().SqrMagnitude(), 0.f);
    // Standing at the end of a partial path is not arriving: the gap still counts.
    EXPECT_NEAR(agent->remainingDistance(), 8.5f, 0.2f);
}

TEST_F(NavMeshAgentTest, ADestinationOffTheMeshIsSnappedOrRefused) {
    BuildFlatRectangle();
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 0.f});
    // The point is 1.5 above the floor and 1.3 beyond the walkable edge at z = 9.5, about 2 units
    // away in all, which is near enough to snap.
    ASSERT_TRUE(agent->SetDestination({3.f, 1.5f, 10.8f}));
    EXPECT_NEAR(agent->destination().z, 9.5f, 0.11f);
    EXPECT_NEAR(agent->destination().y, 0.f, 0.01f);
    float before = agent->remainingDistance();
    // Here the edge is 20.5 units away, so the request is refused and the earlier path has to
    // survive it.
    EXPECT_FALSE(agent->SetDestination({3.f, 0.f, 30.f}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), before, 1e-4f);
}

TEST_F(NavMeshAgentTest, TheAgentWalksTheCorridorAroundItsCorner) {
    BuildLCorridor();
    NavMeshAgent* agent = MakeAgent({1.f, 0.f, 1.f});
    ASSERT_TRUE(agent->SetDestination({9.f, 0.f, 9.f}));
    // Start, at least one bend and the end make three corners; a straight line would have two.
    EXPECT_GE(agent->path().corners.size(), 3u);
    for (int i = 0; i < 900 && agent->remainingDistance() > 0.01f; ++i) {
        engine().Step();
        Vector3 p = agent->transform()->position();
        // The corridor is the strip up to z = 2 joined to the strip from x = 8. Checking every
        // frame catches an agent that cuts across the missing part between its corners.
        ASSERT_TRUE(p.z <= 2.f || p.x >= 8.f) << p.x << "," << p.z;
    }
    EXPECT_LT(FlatDistance(agent->transform()->position(), {9.f, 0.f, 9.f}), 0.05f);
}

TEST_F(NavMeshAgentTest, MoveSlidesAlongTheEdgeAndKeepsAnyPath) {
    BuildFlatRectangle();
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 9.f});
    // The full offset would end at z = 10, outside the walkable area. The part along the edge is
    // kept, so x still reaches 1 while z is held near 9.5.
    agent->Move({1.f, 0.f, 1.f});
    Vector3 p = agent->transform()->position();
    EXPECT_NEAR(p.x, 1.f, 0.02f);
    EXPECT_NEAR(p.z, 9.5f, 0.11f);
    EXPECT_FALSE(agent->hasPath());

    agent->SetDestination({-5.f, 0.f, 0.f});
    // Pushing the agent off its line must not drop the path; the remaining distance is measured
    // from the new place without a step in between.
    agent->Move({0.f, 0.f, -2.f});
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->transform()->position().z, p.z - 2.f, 0.02f);
    EXPECT_NEAR(agent->remainingDistance(), FlatDistance(agent->transform()->position(), {-5.f, 0.f, 0.f}), 1e-3f);
    WalkUntilStill(agent);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {-5.f, 0.f, 0.f}), 0.05f);
}

TEST_F(NavMeshAgentTest, WarpTeleportsToTheMeshAndClearsThePath) {
    BuildFlatRectangle();
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 0.f});
    agent->SetDestination({5.f, 0.f, 0.f});
    engine().StepFrames(10);
    // The target is 1 above the floor, so the warp lands on the mesh at y = 0 and keeps x and z.
    ASSERT_TRUE(agent->Warp({-3.f, 1.f, 4.f}));
    Vector3 p = agent->transform()->position();
    EXPECT_NEAR(p.x, -3.f, 1e-3f);
    EXPECT_NEAR(p.y, 0.f, 0.01f);
    EXPECT_NEAR(p.z, 4.f, 1e-3f);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity().SqrMagnitude(), 0.f);
    // A point too far from the mesh is refused and the agent stays where the last warp put it.
    EXPECT_FALSE(agent->Warp({40.f, 0.f, 0.f}));
    EXPECT_NEAR(agent->transform()->position().x, -3.f, 1e-3f);
    // Extra frames would show any leftover speed or path from before the warp.
    engine().StepFrames(10);
    EXPECT_NEAR(agent->transform()->position().x, -3.f, 1e-3f);
}

TEST_F(NavMeshAgentTest, AnAgentIsOnTheMeshOnlyWhenOneIsNearAndItIsActive) {
    NavMeshAgent* early = MakeAgent({0.f, 0.f, 0.f});
    EXPECT_FALSE(early->isOnNavMesh());
    EXPECT_FALSE(early->SetDestination({1.f, 0.f, 0.f}));
    BuildFlatRectangle();
    // A surface that comes later still takes the agents in.
    EXPECT_TRUE(early->SetDestination({1.f, 0.f, 0.f}));
    EXPECT_TRUE(early->isOnNavMesh());
    // Thirty units above the floor is too far to be taken onto the mesh, even though the floor
    // lies directly below.
    NavMeshAgent* far = MakeAgent({0.f, 30.f, 0.f});
    EXPECT_FALSE(far->isOnNavMesh());
    // A disabled agent is off the mesh and refuses destinations, even where it was accepted a
    // moment ago.
    early->SetEnabled(false);
    EXPECT_FALSE(early->isOnNavMesh());
    EXPECT_FALSE(early->SetDestination({1.f, 0.f, 0.f}));
}

TEST_F(NavMeshAgentTest, ADisabledAgentLeavesTheTransformAndSnapsBackFreshWhenEnabled) {
    BuildFlatRectangle();
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 0.f});
    agent->SetDestination({8.f, 0.f, 0.f});
    // The stop flag and the path are set here so that the checks after enabling can show both were
    // reset.
    agent->SetIsStopped(true);
    engine().StepFrames(5);
    agent->SetEnabled(false);
    agent->transform()->SetPosition({-4.f, 2.5f, 3.f});
    engine().StepFrames(5);
    // While disabled, the agent must not write to the transform, so the height of 2.5 stays
    // through the steps.
    EXPECT_NEAR(agent->transform()->position().y, 2.5f, 1e-5f);
    // At 0.8 above the floor the agent is close enough for SetEnabled to pull it down to y = 0
    // without a step.
    agent->transform()->SetPosition({-4.f, 0.8f, 3.f});
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->isStopped());
    EXPECT_NEAR(agent->transform()->position().y, 0.f, 0.01f);
    ASSERT_TRUE(agent->SetDestination({-4.f, 0.f, -3.f}));
    WalkUntilStill(agent);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {-4.f, 0.f, -3.f}), 0.05f);
}

TEST_F(NavMeshAgentTest, APooledAgentActivatedAgainWalksAgain) {
    BuildFlatRectangle();
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 0.f});
    agent->SetDestination({8.f, 0.f, 0.f});
    engine().StepFrames(20);
    agent->ResetPath();
    agent->SetIsStopped(true);
    agent->gameObject()->SetActive(false);
    // The object is moved while inactive, as a pool would do, so the agent has to start again from
    // the new place rather than from where it last walked.
    agent->transform()->SetPosition({2.f, 0.f, 5.f});
    agent->gameObject()->SetActive(true);
    EXPECT_FALSE(agent->isStopped());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->velocity().SqrMagnitude(), 0.f);
    ASSERT_TRUE(agent->SetDestination({2.f, 0.f, -5.f}));
    WalkUntilStill(agent);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {2.f, 0.f, -5.f}), 0.05f);
}

TEST_F(NavMeshAgentTest, AnInstantiatedCopyKeepsTheSettingsAndWalksOnItsOwn) {
    BuildFlatRectangle();
    // The shared_ptr keeps the template alive while the raw pointer to its component is used for
    // both copies.
    std::shared_ptr<GameObject> prefab = Engine::CreateTemplate("Giver");
    auto* authored = prefab->AddComponent<NavMeshAgent>();
    authored->SetSpeed(2.f);
    authored->SetAvoidancePriority(20);
    authored->SetStoppingDistance(0.5f);
    auto* first = engine().Instantiate(*authored, {-5.f, 0.f, 2.f}, Quaternion::Identity());
    auto* second = engine().Instantiate(*authored, {-5.f, 0.f, -2.f}, Quaternion::Identity());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->speed(), 2.f);
    EXPECT_EQ(first->avoidancePriority(), 20);
    EXPECT_TRUE(first->isOnNavMesh());
    ASSERT_TRUE(first->SetDestination({5.f, 0.f, 2.f}));
    EXPECT_FALSE(second->hasPath());
    WalkUntilStill(first);
    // The copied stopping distance of 0.5 makes the first copy rest at 5 - 0.5 = 4.5; the second
    // was given no destination and must not have moved.
    EXPECT_NEAR(first->transform()->position().x, 4.5f, 0.05f);
    EXPECT_NEAR(second->transform()->position().x, -5.f, 1e-3f);
}

TEST_F(NavMeshAgentTest, AStoppedAgentKeepsItsPathAndComesToRest) {
    BuildFlatRectangle();
    NavMeshAgent* agent = MakeAgent({-5.f, 0.f, 0.f});
    agent->SetDestination({5.f, 0.f, 0.f});
    engine().StepFrames(40);
    agent->SetIsStopped(true);
    engine().StepFrames(60);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->velocity().SqrMagnitude(), 0.f);
    float x = agent->transform()->position().x;
    engine().StepFrames(10);
    // Exact equality is meant: a resting agent may not drift at all.
    EXPECT_EQ(agent->transform()->position().x, x);
    // Clearing the flag is enough to walk on, because the path was kept and no new destination is
    // needed.
    agent->SetIsStopped(false);
    WalkUntilStill(agent);
    EXPECT_LT(FlatDistance(agent->transform()->position(), {5.f, 0.f, 0.f}), 0.05f);
}

TEST_F(NavMeshAgentTest, AtTimeScaleZeroNothingMoves) {
    BuildFlatRectangle();
    NavMeshAgent* agent = MakeAgent({-5.f, 0.f, 0.f});
    agent->SetDestination({5.f, 0.f, 0.f});
    engine().StepFrames(10);
    Vector3 before = agent->transform()->position();
    engine().SetTimeScale(0.f);
    // Frames still run at time scale 0 but no game time passes, so the position must stay exactly
    // the same.
    engine().StepFrames(30);
    EXPECT_EQ(agent->transform()->position().x, before.x);
    engine().SetTimeScale(1.f);
    engine().StepFrames(10);
    EXPECT_GT(agent->transform()->position().x, before.x);
}

TEST_F(NavMeshAgentTest, TheAgentTurnsTowardItsWayOnlyWhenAskedTo) {
    BuildFlatRectangle();
    NavMeshAgent* turning = MakeAgent({-5.f, 0.f, 2.f});
    NavMeshAgent* fixed = MakeAgent({-5.f, 0.f, -2.f});
    fixed->SetUpdateRotation(false);
    turning->SetDestination({5.f, 0.f, 2.f});
    fixed->SetDestination({5.f, 0.f, -2.f});
    engine().StepFrames(120);
    // Walking along +x is a yaw of 90 degrees from the starting yaw of 0; the agent with
    // updateRotation off walks the same way and keeps 0.
    EXPECT_NEAR(turning->transform()->eulerAngles().y, 90.f, 0.5f);
    EXPECT_NEAR(fixed->transform()->eulerAngles().y, 0.f, 1e-3f);
}

TEST_F(NavMeshAgentTest, NonFiniteRequestsAreRefusedAndChangeNothing) {
    BuildFlatRectangle();
    NavMeshAgent* agent = MakeAgent({0.f, 0.f, 0.f});
    agent->SetDestination({4.f, 0.f, 0.f});
    float nan = std::nanf("");
    EXPECT_FALSE(agent->SetDestination({nan, 0.f, 0.f}));
    agent->Move({0.f, INFINITY, 0.f});
    EXPECT_FALSE(agent->Warp({0.f, 0.f, -INFINITY}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->destination().x, 4.f, 1e-3f);
    // No step has run, so only the refused calls could have moved the agent, and the position must
    // be exactly 0.
    EXPECT_EQ(agent->transform()->position().x, 0.f);
    // The warnings name the object, here the default name from MakeAgent, so a bad caller can be
    // traced from the log.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMeshAgent of 'Unit': SetDestination refused a point that is not finite"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMeshAgent of 'Unit': Move refused an offset that is not finite"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NavMeshAgent of 'Unit': Warp refused a point that is not finite"));
}

}  // namespace
