/*
 * Puts several agents, or an agent and an obstacle, on one flat floor and checks how they keep
 * apart. A lower avoidance priority number makes an agent more important: it holds its line and
 * others give way. Spacing limits follow from the radius of 0.5, so two agents touch at 1.0 and
 * the checks allow slightly less. Loops that reuse the floor destroy their objects and step once
 * before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/scene/Ref.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavMeshFixtures.h"

namespace {
using namespace engine;
using zorez::testing::BuildFlatRectangle;

float FlatDistance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }

class NavMeshCrowdTest : public zorez::testing::EngineTest {
protected:
    // The running number gives every agent of a test its own name; the priority is set before any
    // step can use it.
    NavMeshAgent* MakeAgent(Vector3 at, int priority = 50) {
        GameObject* g = Make("Unit" + std::to_string(++_made));
        g->transform()->SetPosition(at);
        auto* agent = g->AddComponent<NavMeshAgent>();
        agent->SetAvoidancePriority(priority);
        return agent;
    }
    // A line of standing agents across x = 0, 1.1 apart along z.
    std::vector<NavMeshAgent*> MakeLine(int priority) {
        std::vector<NavMeshAgent*> line;
        // Agents are 1.0 wide, so this spacing leaves gaps of only 0.1 that nobody can slip
        // through. Index 2 is the middle one, at z = 0.
        for (int i = -2; i <= 2; ++i) line.push_back(MakeAgent({0.f, 0.f, 1.1f * static_cast<float>(i)}, priority));
        return line;
    }

private:
    int _made = 0;
};

TEST_F(NavMeshCrowdTest, AnImportantAgentPushesThroughWhileOthersStepAside) {
    BuildFlatRectangle();
    std::vector<NavMeshAgent*> line = MakeLine(50);
    // Priority 5 outranks the line's 50, and the way from x = -6 to 6 leads straight through the
    // middle agent.
    NavMeshAgent* charger = MakeAgent({-6.f, 0.f, 0.f}, 5);
    ASSERT_TRUE(charger->SetDestination({6.f, 0.f, 0.f}));
    float widest = 0.f;
    for (int i = 0; i < 300; ++i) {
        engine().Step();
        // Tracks the largest sideways offset over the whole walk, since the end position alone
        // would not show a detour.
        widest = std::max(widest, std::fabs(charger->transform()->position().z));
        for (NavMeshAgent* a : line)
            EXPECT_GE(FlatDistance(a->transform()->position(), charger->transform()->position()), 0.99f);
    }
    // The charger keeps its line; the middle one was shoved out of it.
    EXPECT_LT(widest, 0.01f);
    EXPECT_LT(FlatDistance(charger->transform()->position(), {6.f, 0.f, 0.f}), 0.05f);
    // To let the charger pass on z = 0, the middle agent must end up about one agent width aside.
    EXPECT_GT(std::fabs(line[2]->transform()->position().z), 0.9f);
}

TEST_F(NavMeshCrowdTest, AnAgentSteersAroundNeighboursAsImportantAndIgnoresLesserOnes) {
    BuildFlatRectangle();
    struct Case {
        int walker;
        bool yields;
    };
    // The standing agent has priority 50. Walkers with 50 and 60 must steer around it, so an equal
    // priority yields too, while 40 keeps straight on.
    for (Case c : {Case{50, true}, Case{60, true}, Case{40, false}}) {
        NavMeshAgent* standing = MakeAgent({0.f, 0.f, 0.f}, 50);
        NavMeshAgent* walker = MakeAgent({-6.f, 0.f, 0.f}, c.walker);
        ASSERT_TRUE(walker->SetDestination({6.f, 0.f, 0.f}));
        float widest = 0.f, closest = 1e9f;
        for (int i = 0; i < 400; ++i) {
            engine().Step();
            widest = std::max(widest, std::fabs(walker->transform()->position().z));
            closest = std::min(closest, FlatDistance(walker->transform()->position(), standing->transform()->position()));
        }
        if (c.yields) {
            EXPECT_GT(widest, 0.3f) << c.walker;
        } else {
            EXPECT_LT(widest, 0.01f) << c.walker;
        }
        // This holds in all three cases: a walker that does not steer may still not overlap the
        // other agent.
        EXPECT_GE(closest, 0.98f) << c.walker;
        EXPECT_LT(FlatDistance(walker->transform()->position(), {6.f, 0.f, 0.f}), 0.05f) << c.walker;
        Destroy(standing->gameObject());
        Destroy(walker->gameObject());
        engine().Step();
    }
}

TEST_F(NavMeshCrowdTest, AgentsWalkingToOnePlaceQueueWithoutOverlapping) {
    BuildFlatRectangle();
    std::vector<NavMeshAgent*> crowd;
    for (int i = 0; i < 6; ++i) {
        // Starts form a grid of three columns and two rows, 1 apart in x and 2 in z; i = 4 begins
        // at (-7, -4).
        NavMeshAgent* a = MakeAgent({-8.f + static_cast<float>(i % 3), 0.f, -6.f + 2.f * static_cast<float>(i / 3)});
        a->SetStoppingDistance(0.5f);
        a->SetDestination({4.f, 0.f, 4.f});
        crowd.push_back(a);
    }
    engine().StepFrames(900);
    for (std::size_t i = 0; i < crowd.size(); ++i)
        for (std::size_t j = i + 1; j < crowd.size(); ++j)
            EXPECT_GE(FlatDistance(crowd[i]->transform()->position(), crowd[j]->transform()->position()), 0.98f);
    // The first one in stands at the place.
    float nearest = 1e9f;
    for (NavMeshAgent* a : crowd) nearest = std::min(nearest, FlatDistance(a->transform()->position(), {4.f, 0.f, 4.f}));
    // The agent in front may halt 0.5 away, its stopping distance, and 0.1 is left as tolerance.
    EXPECT_LT(nearest, 0.6f);
}

TEST_F(NavMeshCrowdTest, TheSameInputsGiveTheSamePositionsOnEveryRun) {
    // Returns the final positions of one whole run and clears the floor, so the second call starts
    // without agents from the first.
    auto run = [this] {
        BuildFlatRectangle();
        std::vector<NavMeshAgent*> crowd;
        for (int i = 0; i < 12; ++i) {
            float f = static_cast<float>(i);
            // Odd and even agents start on opposite sides and swap over, so their ways cross.
            // Agent 0 goes from (-8, 7) to (8, -7) with priority 30, agent 1 from (-6.7, -7) to
            // (6.7, 7) with priority 37.
            NavMeshAgent* a = MakeAgent({-8.f + 1.3f * f, 0.f, (i % 2) ? -7.f : 7.f}, 30 + (i * 7) % 40);
            a->SetDestination({8.f - 1.3f * f, 0.f, (i % 2) ? 7.f : -7.f});
            crowd.push_back(a);
        }
        const float deltas[] = {1.f / 60.f, 1.f / 30.f, 0.05f};
        // The frame length cycles through three values, so uneven frames are part of what has to
        // repeat.
        for (int i = 0; i < 240; ++i) engine().Step(deltas[i % 3]);
        std::vector<Vector3> at;
        for (NavMeshAgent* a : crowd) {
            at.push_back(a->transform()->position());
            Destroy(a->gameObject());
        }
        engine().Step();
        return at;
    };
    std::vector<Vector3> first = run();
    std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared without tolerance: any dependence on addresses or leftover state would show as
        // a tiny difference.
        EXPECT_EQ(first[i].x, second[i].x) << i;
        EXPECT_EQ(first[i].z, second[i].z) << i;
    }
}

TEST_F(NavMeshCrowdTest, AgentsGoAroundAnEnabledObstacleAndThroughADisabledOne) {
    BuildFlatRectangle();
    struct Case {
        NavMeshObstacleShape shape;
        bool enabled;
    };
    for (Case c : {Case{NavMeshObstacleShape::Capsule, true}, Case{NavMeshObstacleShape::Box, true},
                   Case{NavMeshObstacleShape::Capsule, false}}) {
        GameObject* tree = Make("Tree");
        // The obstacle is 2 high, so a centre at y = 1 stands it on the floor, right in the
        // walker's way.
        tree->transform()->SetPosition({0.f, 1.f, 0.f});
        // The turn keeps the box from lining up with the walking direction.
        tree->transform()->SetEulerAngles({0.f, 30.f, 0.f});
        auto* obstacle = tree->AddComponent<NavMeshObstacle>();
        obstacle->SetShape(c.shape);
        // Radius and size describe obstacles of the same width, so both shapes can share the
        // checks below.
        obstacle->SetRadius(0.5f);
        obstacle->SetSize({1.f, 2.f, 1.f});
        obstacle->SetEnabled(c.enabled);
        NavMeshAgent* walker = MakeAgent({-6.f, 0.f, 0.f});
        ASSERT_TRUE(walker->SetDestination({6.f, 0.f, 0.f}));
        float closest = 1e9f;
        for (int i = 0; i < 400; ++i) {
            engine().Step();
            closest = std::min(closest, FlatDistance(walker->transform()->position(), {0.f, 0.f, 0.f}));
        }
        // Obstacle and agent each reach 0.5 from their centres, so the walker stays about 1.0
        // away; with the obstacle disabled it must cross the very middle.
        if (c.enabled)
            EXPECT_GE(closest, 0.99f) << static_cast<int>(c.shape);
        else
            EXPECT_LT(closest, 0.05f);
        EXPECT_LT(FlatDistance(walker->transform()->position(), {6.f, 0.f, 0.f}), 0.05f) << static_cast<int>(c.shape);
        Destroy(tree);
        Destroy(walker->gameObject());
        engine().Step();
    }
}

TEST_F(NavMeshCrowdTest, AgentsDestroyedOrDeactivatedMidFrameAreNeverSteppedAgain) {
    BuildFlatRectangle();
    // Kills the other agent's object in its Update and its own in LateUpdate.
    class Killer : public ComponentOf<Killer> {
    public:
        NavMeshAgent* victim = nullptr;
        int frames = 0;

    protected:
        void Update() override {
            // Deactivating and destroying in one Update takes the victim away in the middle of a
            // frame, after it had been walking. A Killer without a victim only counts.
            if (++frames == 3 && victim) {
                victim->gameObject()->SetActive(false);
                Destroy(victim->gameObject());
            }
        }
        void LateUpdate() override {
            if (frames == 5) Destroy(gameObject());
        }
    };
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < 4; ++i) {
        agents.push_back(MakeAgent({-4.f, 0.f, -3.f + 2.f * static_cast<float>(i)}));
        agents.back()->SetDestination({4.f, 0.f, 0.f});
    }
    auto* killer = agents[0]->gameObject()->AddComponent<Killer>();
    killer->victim = agents[1];
    auto* selfKiller = agents[2]->gameObject()->AddComponent<Killer>();
    // Starting at 2, this one reaches 5 in its third Update and destroys its own object in
    // LateUpdate, in the same frame in which the first Killer destroys its victim. The first
    // Killer's own object follows two frames later.
    selfKiller->frames = 2;
    // A Ref turns false once its target is destroyed, whereas the raw pointers in the vector may
    // not be used after that.
    Ref<NavMeshAgent> victim(agents[1]), suicide(agents[2]);
    engine().StepFrames(10);
    EXPECT_FALSE(victim);
    EXPECT_FALSE(suicide);
    // Only agents[3] is left by now, and it must still walk normally.
    NavMeshAgent* survivor = agents[3];
    engine().StepFrames(600);
    EXPECT_LT(FlatDistance(survivor->transform()->position(), {4.f, 0.f, 0.f}), 1.5f);
}

}  // namespace
