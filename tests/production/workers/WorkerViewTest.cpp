#include "production/workers/WorkerView.h"

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/async/CancellationToken.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "production/workers/TestWorkerView.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavMeshFixtures.h"

namespace zorez::production {
namespace {

using engine::Vector3;

// The base view with nothing of its own, as each character view builds on it.
class PlainWorkerView final : public engine::ComponentOf<PlainWorkerView, WorkerView> {};

class WorkerViewTest : public testing::EngineTest {
protected:
    WorkerViewTest() {
        zorez::testing::BuildFlatRectangle();
        engine::GameObject* worker = Make("Worker");
        worker->SetActive(false);
        agent = worker->AddComponent<engine::NavMeshAgent>();
        face = worker->AddComponent<engine::Animator>();
        view = worker->AddComponent<PlainWorkerView>();
        view->SetParts(agent, worker->transform());
        view->SetFace(face, nullptr);
        worker->SetActive(true);
        engine().Step();
    }

    int CountCalls(engine::AnimatorCall::Kind kind, const std::string& name) const {
        int count = 0;
        for (const auto& call : face->Calls())
            if (call.kind == kind && call.name == name) ++count;
        return count;
    }

    engine::NavMeshAgent* agent = nullptr;
    engine::Animator* face = nullptr;
    PlainWorkerView* view = nullptr;
};

TEST_F(WorkerViewTest, AWalkToWhereItStandsEndsAfterTheStartDelay) {
    engine::CancellationTokenSource cts;
    auto walk = view->GoToPoint(view->Position(), cts.Token());
    engine().StepSeconds(0.05f);
    EXPECT_FALSE(walk.IsCompleted());
    engine().StepSeconds(0.1f);
    EXPECT_TRUE(walk.IsCompleted());
    EXPECT_FALSE(walk.IsCanceled());
}

TEST_F(WorkerViewTest, AWalkEndsWhenTheAgentHasComeToRestWithinItsStoppingDistance) {
    agent->SetStoppingDistance(0.5f);
    engine::CancellationTokenSource cts;
    auto walk = view->GoToPoint({4.f, 0.f, 0.f}, cts.Token());
    engine().StepSeconds(0.5f);
    EXPECT_FALSE(walk.IsCompleted());
    EXPECT_GE(agent->velocity().SqrMagnitude(), 1.f);
    for (int frame = 0; frame < 300 && !walk.IsCompleted(); ++frame) engine().Step();
    ASSERT_TRUE(walk.IsCompleted());
    EXPECT_LE(agent->remainingDistance(), agent->stoppingDistance() + WorkerView::kArrivalSlack);
    EXPECT_LT(agent->velocity().SqrMagnitude(), 1.f);
    EXPECT_NEAR(view->Position().x, 3.5f, 0.15f);
}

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
    view->Move({60.f, 0.f, 0.f});
    EXPECT_NEAR(view->Position().x - start.x, 60.f * engine::Time::deltaTime(), 0.01f);
}

TEST_F(WorkerViewTest, AnInvisibleCharacterNeverBlinksNorShowsTheSleepyBubbleButTakesItsMood) {
    engine::Random::SetSeed(3);
    for (int i = 0; i < 40; ++i) view->SetSad(i % 2 == 0);
    view->SetSad(true);
    engine().StepSeconds(20.f);
    EXPECT_TRUE(view->IsSad());
    EXPECT_TRUE(face->GetBool(WorkerView::SadKey));
    EXPECT_EQ(CountCalls(engine::AnimatorCall::Kind::SetTrigger, WorkerView::BlickKey), 0);
    EXPECT_EQ(CountCalls(engine::AnimatorCall::Kind::SetTrigger, WorkerView::EarsKey), 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(WorkerViewTest, TheTestDoubleMovesByItsSpeedAlongTheNormalisedDirectionAndNotAtAllWithoutOne) {
    TestWorkerView plain;
    plain.SetSpeed(3.f);
    plain.Move({0.f, 0.f, 0.f});
    EXPECT_EQ(plain.Position().SqrMagnitude(), 0.f);
    plain.Move({0.f, 0.f, 10.f});
    EXPECT_NEAR(plain.Position().z, 3.f * engine::Time::deltaTime(), 1e-5f);
    plain.SetForward({0.f, 0.f, 1e-6f});
    EXPECT_EQ(plain.Direction().SqrMagnitude(), 0.f);
}

}  // namespace
}  // namespace zorez::production
