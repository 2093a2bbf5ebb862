/*
 * Checks a client's view on real engine objects: its mood, its walking speed, its arrival at a
 * point and the items on its tray. Clients are reused, so switching the object off and on counts
 * as a new life that must clear the sad flag, restore the speed and empty the tray. Walking tests
 * wait on tasks while the engine steps.
 */
#include "production/clients/ClientView.h"

#include <gtest/gtest.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Engine.h"
#include "production/clients/ClientResCountView.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavMeshFixtures.h"

namespace zorez::views::clients {
namespace {

class ClientViewTest : public zorez::testing::EngineTest {
protected:
    ClientViewTest() { view = MakeClient("Client", {}); }

    // The object stays inactive until position, speed and parts are set, so its first activation
    // finds them in place. Each call also points agent and tray at the newest client, while view
    // keeps the one from the constructor.
    ClientView* MakeClient(const char* name, engine::Vector3 at) {
        engine::GameObject* object = Make(name);
        object->SetActive(false);
        object->transform()->SetPosition(at);
        agent = object->AddComponent<engine::NavMeshAgent>();
        agent->SetSpeed(4.f);
        tray = Make("Tray", object->transform())->AddComponent<ClientResCountView>();
        tray->SetPositions({{0.f, 0.f, 0.f}, {0.f, 0.5f, 0.f}});
        ClientView* client = object->AddComponent<ClientView>();
        client->SetParts(agent, tray);
        object->SetActive(true);
        return client;
    }

    engine::NavMeshAgent* agent;
    ClientResCountView* tray;
    ClientView* view;
};

TEST_F(ClientViewTest, AClientTurnsSadOnceAndLeavesAngryAtHalfSpeed) {
    EXPECT_GE(view->SadLevel(), 0.5f);
    EXPECT_LE(view->SadLevel(), 0.8f);
    // The threshold lies somewhere between 0.5 and 0.8, so 0.4 is below it and 0.9 above it
    // whatever its exact value.
    view->UpdateSadnesLevel(0.4f);
    EXPECT_FALSE(view->IsSad());
    view->UpdateSadnesLevel(0.9f);
    EXPECT_TRUE(view->IsSad());
    engine::Forget(view->OnTakeItem(engine::CancellationToken::None()));
    EXPECT_TRUE(view->IsSad()) << "a received line does not clear the sad flag";
    const engine::Task<> angry = view->OnCanNotWaitMore(engine::CancellationToken::None());
    EXPECT_FLOAT_EQ(agent->speed(), 2.f);
    engine().StepSeconds(0.55f);
    EXPECT_TRUE(angry.IsCompleted());

    view->gameObject()->SetActive(false);
    view->gameObject()->SetActive(true);
    EXPECT_FALSE(view->IsSad()) << "the next life starts happy";
    EXPECT_FLOAT_EQ(agent->speed(), 4.f);
}

TEST_F(ClientViewTest, AWalkWithACancelledTokenEndsAtOnce) {
    engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // A cancelled walk counts as completed here, not as canceled, and it must not give the agent a
    // path.
    EXPECT_TRUE(view->GoToPoint({5.f, 0.f, 5.f}, cancelled.Token()).IsCompleted());
    EXPECT_FALSE(agent->hasPath());
}

// Two clients sent to one spot push each other off it and never come to rest
// there; both still arrive, held near the spot.
TEST_F(ClientViewTest, TwoClientsSentToOneSpotBothArrive) {
    zorez::testing::BuildFlatRectangle();
    // Each client starts 3 units to one side and 4 short of the spot, so both have 5 units to go.
    // That takes about 1.25 seconds at speed 4, and six seconds leave ample time to settle.
    ClientView* other = MakeClient("Other", {-3.f, 0.f, 0.f});
    view->transform()->SetPosition({3.f, 0.f, 0.f});
    const engine::Task<> first = view->GoToPoint({0.f, 0.f, 4.f}, engine::CancellationToken::None());
    const engine::Task<> second = other->GoToPoint({0.f, 0.f, 4.f}, engine::CancellationToken::None());
    engine().StepSeconds(6.f);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(ClientViewTest, TheTrayStacksPastItsLastSlotAndEmptiesOnTheNextLife) {
    auto itemTemplate = engine::Engine::CreateTemplate("Item");
    // The tray has two slots, so the third item shares the upper one: the count says 3 while the
    // last position stays at height 0.5.
    for (int i = 0; i < 3; ++i) tray->Show(itemTemplate.get());
    EXPECT_EQ(tray->ShownCount(), 3);
    EXPECT_TRUE(engine::Vector3::Approximately(tray->GetLastPosition(), tray->Transform()->TransformPoint({0.f, 0.5f, 0.f})));
    tray->HideLast();
    EXPECT_EQ(tray->ShownCount(), 2);
    view->gameObject()->SetActive(false);
    view->gameObject()->SetActive(true);
    EXPECT_EQ(tray->ShownCount(), 0);
    EXPECT_TRUE(engine::Vector3::Approximately(tray->GetNextPosition(), {0.f, 0.f, 0.f}));
}

}  // namespace
}  // namespace zorez::views::clients
