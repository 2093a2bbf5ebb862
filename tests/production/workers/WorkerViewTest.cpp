#include "production/miners/MinerView.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/EngineComponents.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "production/workers/TestWorkerView.h"
#include "production/workers/WorkerComponents.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavMeshFixtures.h"

namespace zorez::production {
namespace {

using engine::Vector3;

// A miner's view from its scene description: the worker base with its idle face.
class WorkerViewTest : public testing::EngineTest {
protected:
    // The component types have to be registered before the scene that names them is loaded, and
    // the mesh is built first so the agent has ground to stand on. The closing step gives the new
    // components one frame before a test begins.
    WorkerViewTest() {
        engine::RegisterEngineComponents();
        RegisterWorkerComponents();
        zorez::testing::BuildFlatRectangle();
        engine::Scene* scene = engine().Scenes().LoadFromDescription("Workers", 1, nlohmann::json::parse(R"({"objects": [
            {"name": "Worker", "components": [{"type": "NavMeshAgent"}, {"type": "Animator"},
                {"type": "MinerView", "fields": {"_agent": "Worker", "_extraAnimator": "Worker"}}]}]})"),
                                                                     false);
        engine::GameObject* worker = scene->FindRoot("Worker");
        agent = worker->GetComponent<engine::NavMeshAgent>();
        face = worker->GetComponent<engine::Animator>();
        view = worker->GetComponent<MinerView>();
        engine().Step();
    }

    // Counts over the animator's whole recorded history, including the fixture's first step.
    int CountCalls(engine::AnimatorCall::Kind kind, const std::string& name) const {
        int count = 0;
        for (const auto& call : face->Calls())
            if (call.kind == kind && call.name == name) ++count;
        return count;
    }

    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* face = nullptr;
    MinerView* view = nullptr;
};

// Even with no distance to cover, the walk stays open for a short delay: unfinished after 0.05 s,
// finished by 0.15 s.
TEST_F(WorkerViewTest, AWalkToWhereItStandsEndsAfterTheStartDelay) {
    engine::CancellationTokenSource cts;
    auto walk = view->GoToPoint(view->Position(), cts.Token());
    engine().StepSeconds(0.05f);
    EXPECT_FALSE(walk.IsCompleted());
    engine().StepSeconds(0.1f);
    EXPECT_TRUE(walk.IsCompleted());
    EXPECT_FALSE(walk.IsCanceled());
}

// Starting near x = 0 with a target of 4 and a stopping distance of 0.5, the agent rests near 4 -
// 0.5 = 3.5. Being close is not enough, since its squared speed must also have dropped below 1.
TEST_F(WorkerViewTest, AWalkEndsWhenTheAgentHasComeToRestWithinItsStoppingDistance) {
    agent->SetStoppingDistance(0.5f);
    engine::CancellationTokenSource cts;
    auto walk = view->GoToPoint({4.f, 0.f, 0.f}, cts.Token());
    engine().StepSeconds(0.5f);
    EXPECT_FALSE(walk.IsCompleted());
    EXPECT_GE(agent->velocity().SqrMagnitude(), 1.f);
    // The cap of 300 frames turns a walk that never ends into a failed check instead of a hang.
    for (int frame = 0; frame < 300 && !walk.IsCompleted(); ++frame) engine().Step();
    ASSERT_TRUE(walk.IsCompleted());
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance() + 0.1f);
    EXPECT_LT(agent->velocity().SqrMagnitude(), 1.f);
    EXPECT_NEAR(view->Position().x, 3.5f, 0.15f);
}

// The destination reaches the agent before the delay, so cancelling ends the task but does not
// clear the target.
TEST_F(WorkerViewTest, CancellingDuringTheStartDelayEndsTheWalkCancelledAndKeepsTheDestination) {
    engine::CancellationTokenSource cts;
    const Vector3 target(5.f, 0.f, 3.f);
    auto walk = view->GoToPoint(target, cts.Token());
    engine().Step();
    cts.Cancel();
    engine().Step();
    EXPECT_TRUE(walk.IsCanceled());
    EXPECT_NEAR(agent->destination().x, target.x, 0.01f);
    EXPECT_NEAR(agent->destination().z, target.z, 0.01f);
}

TEST_F(WorkerViewTest, MoveGoesByTheFrameDeltaAndSpeedReachesTheAgent) {
    view->SetSpeed(2.5f);
    EXPECT_FLOAT_EQ(agent->speed(), 2.5f);
    const Vector3 start = view->Position();
    // The vector is a velocity that is used as given: the step is 60 * deltaTime, and the speed of
    // 2.5 set above does not scale it.
    view->Move({60.f, 0.f, 0.f});
    EXPECT_NEAR(view->Position().x - start.x, 60.f * engine::Time::deltaTime(), 0.01f);
}

TEST_F(WorkerViewTest, AnInvisibleCharacterNeverBlinksNorShowsTheSleepyBubbleButTakesItsMood) {
    engine::Random::SetSeed(3);
    // The last pass, i = 39, sets the mood to false, so the call after the loop is a real change
    // to sad.
    for (int i = 0; i < 40; ++i) view->SetSad(i % 2 == 0);
    view->SetSad(true);
    // Gives any timed idle animation ample time to fire, so the zero counts below mean something.
    engine().StepSeconds(20.f);
    EXPECT_TRUE(view->Face().IsSad());
    EXPECT_TRUE(face->GetBool(WorkerIdleFace::SadKey));
    EXPECT_EQ(CountCalls(engine::AnimatorCall::Kind::SetTrigger, WorkerIdleFace::BlickKey), 0);
    EXPECT_EQ(CountCalls(engine::AnimatorCall::Kind::SetTrigger, WorkerIdleFace::EarsKey), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(WorkerViewTest, TheTestDoubleMovesByItsSpeedAlongTheNormalisedDirectionAndNotAtAllWithoutOne) {
    TestWorkerView plain;
    plain.SetSpeed(3.f);
    // A zero direction has no length to divide by, so it must leave the position at the origin.
    plain.Move({0.f, 0.f, 0.f});
    EXPECT_EQ(plain.Position().SqrMagnitude(), 0.f);
    plain.Move({0.f, 0.f, 10.f});
    // The direction's length of 10 is normalised away, which leaves speed 3 times the frame time.
    // MinerView, in contrast, uses the length.
    EXPECT_NEAR(plain.Position().z, 3.f * engine::Time::deltaTime(), 1e-5f);
    // A vector this short is treated as no direction, so Direction stays zero instead of becoming
    // a unit vector.
    plain.SetForward({0.f, 0.f, 1e-6f});
    EXPECT_EQ(plain.Direction().SqrMagnitude(), 0.f);
}

}  // namespace
}  // namespace zorez::production
