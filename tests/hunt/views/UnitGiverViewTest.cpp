/*
 * Drives a UnitGiverView through walking, rebirth, death and paying the player, on a flat nav mesh
 * and with simulated time. The fixture assembles one giver with an agent and two sets of eyes, and
 * registers flying-item templates for one currency and one resource. Tests start an action, step
 * the engine and then look at the task, the transform, the eyes or the recorded haptics. Actions
 * that take time return tasks which advance as the engine steps, so the order of starting,
 * stepping and checking matters.
 */
#include "hunt/views/givers/UnitGiverView.h"

#include <gtest/gtest.h>

#include "engine/haptics/HapticsOutput.h"
#include "engine/haptics/RecordingHapticsOutput.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/feedback/CurrencyAnimation.h"
#include "hunt/health/HealthController.h"
#include "hunt/player/BagSizeController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavMeshFixtures.h"

namespace zorez::views::givers {
namespace {

using engine::Vector3;
using zorez::givers::GiverEmotions;

// A bag view reduced to a target point: the fixture stores a scene transform in the public field,
// and that is where the items are sent.
class NoBag final : public player::IBagView {
public:
    engine::Transform* Transform() const override { return transform; }
    void SetSize(std::int32_t, std::int32_t) override {}
    engine::Transform* transform = nullptr;
};

class UnitGiverViewTest : public testing::EngineTest {
protected:
    UnitGiverViewTest() {
        zorez::testing::BuildFlatRectangle();
        engine::GameObject* giver = Make("Giver");
        // The giver stays inactive while components are added and wired, and is switched on after
        // SetParts and SetLooks, so activation finds the view complete.
        giver->SetActive(false);
        // A scale other than one lets the rebirth test tell the giver's own scale from a default
        // of (1, 1, 1).
        giver->transform()->SetLocalScale({2.f, 2.f, 2.f});
        agent = giver->AddComponent<engine::NavMeshAgent>();
        engine::GameObject* normal = Make("Normal", giver->transform());
        engine::GameObject* scared = Make("Scared", giver->transform());
        eyes = giver->AddComponent<GiverEyesChanger>();
        eyes->SetEyes(normal, nullptr, scared);
        view = giver->AddComponent<UnitGiverView>();
        view->SetParts(agent, giver->transform());
        view->SetLooks(nullptr, eyes, nullptr, nullptr);
        normalEyes = normal;
        scaredEyes = scared;
        giver->SetActive(true);
        engine().Step();

        itemTemplate = engine::Engine::CreateTemplate("Coin");
        itemTemplate->AddComponent<animations::CurrencyAnimation>();
        // One template serves both Soft and Res_1. Res_2 gets none, and the payment test relies on
        // that gap.
        currencyStatic.CurrencyAnimations().Set(currencies::CurrencyId::Soft, itemTemplate);
        resVisual.ResourceAnimations().Set(resources::ResId::Res_1, itemTemplate);
        bagView.transform = Make("Bag")->transform();
    }

    UnitGiverView* view = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    GiverEyesChanger* eyes = nullptr;
    engine::GameObject* normalEyes = nullptr;
    engine::GameObject* scaredEyes = nullptr;
    std::shared_ptr<engine::GameObject> itemTemplate;
    resources::ResVisualData resVisual;
    currencies::CurrencyStaticData currencyStatic;
    // Declared ahead of bag, which is constructed from it; members are initialised in declaration
    // order.
    resources::ResSave save;
    resources::ResReceiver bag{save};
    NoBag bagView;
};

TEST_F(UnitGiverViewTest, AWalkingGiverFacesItsWayAndArrives) {
    view->SetSpeed(3.f);
    EXPECT_FLOAT_EQ(agent->speed(), 3.f);
    EXPECT_FALSE(agent->updateRotation()) << "the agent never turns the unit";
    engine::Task<> walk = view->GoToPoint({6.f, 0.f, 0.f}, {});
    // Six units at speed 3 take at least two seconds, so after one second the giver is still on
    // its way and its facing can be checked. The four seconds that follow leave room for slowing
    // down at the end.
    engine().StepSeconds(1.f);
    EXPECT_GT(Vector3::Dot(view->Direction(), Vector3::Right()), 0.95f);
    engine().StepSeconds(4.f);
    EXPECT_TRUE(walk.IsCompleted());
    EXPECT_LT(Vector3::Distance(view->Position(), {6.f, 0.f, 0.f}), 0.2f);

    // The walk was along +x, so a backward facing that survives another second shows that an idle
    // giver is not turned again.
    view->SetForward(Vector3::Back());
    engine().StepSeconds(1.f);
    EXPECT_EQ(view->Direction(), Vector3::Back()) << "standing still keeps the facing it was given";
}

TEST_F(UnitGiverViewTest, AWalkThatCannotArriveEndsOnlyWithItsToken) {
    engine::CancellationTokenSource source;
    // With its agent disabled the giver cannot move, so the five seconds pass without arrival and
    // the token is what ends the walk.
    agent->SetEnabled(false);
    engine::Task<> walk = view->GoToPoint({6.f, 0.f, 0.f}, source.Token());
    engine().StepSeconds(5.f);
    EXPECT_FALSE(walk.IsCompleted());
    source.Cancel();
    engine().Step();
    EXPECT_TRUE(walk.IsCanceled());
}

TEST_F(UnitGiverViewTest, EveryLifePopsInToTheScaleOfItsFirstLifeWithNormalEyes) {
    // The scared eyes are switched on first, so the checks below prove that Initialize resets them
    // and not merely that they were off.
    scaredEyes->SetActive(true);
    view->Initialize(resVisual, currencyStatic);
    // The pop starts at a tenth of the giver's scale: 2 * 0.1 = 0.2 on each axis.
    EXPECT_EQ(view->transform()->localScale(), Vector3(0.2f, 0.2f, 0.2f));
    EXPECT_TRUE(normalEyes->activeSelf());
    EXPECT_FALSE(scaredEyes->activeSelf());
    engine().StepSeconds(0.2f);
    // The scale is distorted between two lives. Had the second Initialize taken the current scale
    // as its target, the pop would end at (1, 3, 1) and not at (2, 2, 2).
    view->transform()->SetLocalScale({1.f, 3.f, 1.f});
    view->Initialize(resVisual, currencyStatic);
    engine().StepSeconds(0.5f);
    EXPECT_TRUE(Vector3::Approximately(view->transform()->localScale(), {2.f, 2.f, 2.f}));
}

TEST_F(UnitGiverViewTest, DeathStopsTheAgentHidesTheEyesAndHandsTheCopyBack) {
    auto health = std::make_shared<zorez::health::HealthController>(nullptr, 0.f);
    health->SetMaxHealth(1);
    agent->SetDestination({6.f, 0.f, 0.f});
    view->OnDeath(*health);
    // Either a disabled agent or one without a path satisfies this. Line by line the test then
    // expects the agent to be enabled again, ready for the next life.
    EXPECT_FALSE(agent->enabled() && agent->hasPath());
    EXPECT_FALSE(normalEyes->activeSelf());
    EXPECT_FALSE(view->gameObject()->activeSelf()) << "without body parts the fall ends at once";
    EXPECT_TRUE(agent->enabled());
}

TEST_F(UnitGiverViewTest, EveryPaidEntryFliesIntoTheBagWithAMediumHaptic) {
    auto haptics = std::make_shared<engine::RecordingHapticsOutput>();
    // Routes haptics to the recorder for the length of this scope, so the count at the end covers
    // these payments.
    engine::ScopedHapticsOutput installed(haptics);
    view->Initialize(resVisual, currencyStatic);
    zorez::player::BagSizeController bagController(bag, bagView);
    std::vector<engine::Task<>> flights;
    // Three payments start together: a resource and a currency that have templates, and Res_2,
    // which has none. The last completes without any stepping, and the other two account for the
    // expected two haptics.
    flights.push_back(
        view->ShowGivePlayerAnimation(resources::ResCount(resources::ResId::Res_1, 5), bagController));
    flights.push_back(view->ShowGivePlayerAnimation(
        currencies::Price(currencies::CurrencyId::Soft, numbers::BigValue(10)), bagController));
    flights.push_back(
        view->ShowGivePlayerAnimation(resources::ResCount(resources::ResId::Res_2, 1), bagController));
    EXPECT_TRUE(flights[2].IsCompleted()) << "no flying item for that resource: nothing flies";
    engine().StepSeconds(2.f);
    EXPECT_TRUE(flights[0].IsCompleted());
    EXPECT_TRUE(flights[1].IsCompleted());
    EXPECT_EQ(haptics->Count(engine::HapticType::MediumImpact), 2);
}

}  // namespace
}  // namespace zorez::views::givers
