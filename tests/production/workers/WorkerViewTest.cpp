#include <gtest/gtest.h>

#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/navigation/NavMeshAgent.h"
#include "production/workers/TestWorkerView.h"
#include "production/workers/WorkerView.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavMeshFixtures.h"

namespace zorez::production {
namespace {

using engine::Vector3;

class WorkerViewTest : public zorez::testing::EngineTest {
protected:
    WorkerViewTest() { zorez::testing::BuildFlatRectangle(); }
    engine::NavMeshAgent* agent = nullptr;
};

TEST_F(WorkerViewTest, AWalkEndsOnArrivalAndATokenCancelsIt) {
    engine::GameObject* object = Make("Worker");
    agent = object->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(4.f);
    auto* view = object->AddComponent<WorkerView>();
    view->SetAgent(agent);
    engine().StepFrames(1);

    auto here = view->GoToPoint(view->Position(), {});
    engine().StepSeconds(0.08f);
    EXPECT_FALSE(here.IsCompleted()) << "a walk waits 100 ms before it looks";
    engine().StepSeconds(0.05f);
    EXPECT_TRUE(here.IsCompleted()) << "already there";

    auto there = view->GoToPoint({6.f, 0.f, 0.f}, {});
    engine().StepSeconds(1.f);
    EXPECT_FALSE(there.IsCompleted());
    engine().StepSeconds(2.5f);
    EXPECT_TRUE(there.IsCompleted());
    EXPECT_NEAR(view->Position().x, 6.f, 0.2f);

    engine::CancellationTokenSource source;
    auto cancelled = view->GoToPoint({-6.f, 0.f, 0.f}, source.Token());
    source.Cancel();
    engine().StepFrames(2);
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(agent->destination().x, -6.f) << "the destination stays set";
}

TEST(TestWorkerViewTest, FacesTheNormalisedDirectionAndATinyOneIsNone) {
    TestWorkerView view;
    view.SetForward({0.f, 0.f, 1e-6f});
    EXPECT_EQ(view.Direction(), Vector3::Zero());
    view.SetForward({0.f, 0.f, 3.f});
    EXPECT_EQ(view.Direction(), (Vector3{0.f, 0.f, 1.f}));
}

}  // namespace
}  // namespace zorez::production
