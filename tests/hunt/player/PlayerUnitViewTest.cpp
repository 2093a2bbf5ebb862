/*
 * Tests the real PlayerUnitView in a small scene loaded from JSON: how it brings the saw out and
 * puts it away, and which haptics its hits give. The view drives an animator, a saw place with a
 * blade, and a haptics output that records instead of vibrating. Tests call the view, step the
 * engine through the animations and read those three.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/animation/Animator.h"
#include "engine/haptics/HapticsOutput.h"
#include "engine/haptics/RecordingHapticsOutput.h"
#include "engine/scene/SceneManager.h"
#include "hunt/givers/TestGiverView.h"
#include "hunt/player/PlayerComponents.h"
#include "hunt/views/trees/TreesView.h"
#include "hunt/views/units/PlayerUnitView.h"
#include "tests/support/EngineFixture.h"

namespace zorez::views::units {
namespace {

using engine::HapticType;

class PlayerUnitViewTest : public zorez::testing::EngineTest {
protected:
    // The component types must be registered before the scene is loaded, since the JSON refers to
    // them by name. The blade starts inactive at a scale of 0.1, so both its activation and its
    // growth can be seen.
    PlayerUnitViewTest() {
        engine::RegisterEngineComponents();
        zorez::player::RegisterPlayerComponents();
        scene = engine().Scenes().LoadFromDescription("Player", 0, nlohmann::json::parse(R"({"objects": [
            {"name": "Player", "components": [
                {"type": "PlayerUnitView", "fields": {"_toRotate": "Player/Model", "_animator": "Player/Model",
                                                      "_sawPlaceView": "Player/Model/Saw"}}],
             "children": [{"name": "Model", "components": [{"type": "Animator"}], "children": [
                {"name": "Saw", "components": [{"type": "SawPlaceView", "fields": {"_sawTransform": "Player/Model/Saw/Blade"}}],
                 "children": [{"name": "Blade", "active": false, "scale": [0.1, 0.1, 0.1]}]}]}]},
            {"name": "Tree", "components": [{"type": "TreesView"}]}]})"),
                                                          false);
        view = scene->FindRoot("Player")->GetComponent<PlayerUnitView>();
        blade = scene->FindRoot("Player")->transform()->Find("Model/Saw/Blade");
    }

    engine::Scene* scene;
    PlayerUnitView* view;
    engine::Transform* blade;
    std::shared_ptr<engine::RecordingHapticsOutput> haptics = std::make_shared<engine::RecordingHapticsOutput>();
    // Declared after haptics because it is built from it. As a member it is in place before the
    // constructor body loads the scene, and it goes before the recorder does.
    engine::ScopedHapticsOutput installed{haptics};
};

TEST_F(PlayerUnitViewTest, TheSawComesOutAndGoesWithItsAnimation) {
    view->SetSawState(true);
    EXPECT_TRUE(view->Animator()->GetBool("Saw"));
    EXPECT_TRUE(blade->gameObject()->activeSelf());
    // The blade is active at once but takes up to about half a second to grow from 0.1 to full
    // size. Bringing it out gives a single medium impact.
    engine().StepSeconds(0.55f);
    EXPECT_NEAR(blade->localScale().x, 1.f, 1e-3f);
    EXPECT_EQ(haptics->Types(), std::vector<HapticType>{HapticType::MediumImpact});

    view->SetSawState(false);
    EXPECT_FALSE(view->Animator()->GetBool("Saw"));
    // The blade needs 0.3 + 0.5 = 0.8 s to go. It is still active at 0.7 s and switched off by 0.9
    // s, while the animator flag drops at once.
    engine().StepSeconds(0.7f);
    EXPECT_TRUE(blade->gameObject()->activeSelf()) << "it shrinks after 0.3 s for 0.5 s";
    engine().StepSeconds(0.2f);
    EXPECT_FALSE(blade->gameObject()->activeSelf());
}

TEST_F(PlayerUnitViewTest, HitsOnTreesAndGiversGiveTheirHaptics) {
    auto* tree = scene->FindRoot("Tree")->GetComponent<trees::TreesView>();
    int treeHits = 0;
    tree->OnHitActions().Add([&treeHits] { ++treeHits; });
    // An ordinary hit gives a light impact and the last one a heavy impact. The tree's own hit
    // actions run for both.
    view->OnHit(*tree, false);
    view->OnHit(*tree, true);
    EXPECT_EQ(treeHits, 2);
    givers::TestGiverView giver;
    // Even a last hit adds no third haptic here, so the recorded list still holds just the two
    // from the tree.
    view->OnHit(giver, true);
    EXPECT_EQ(haptics->Types(), (std::vector<HapticType>{HapticType::LightImpact, HapticType::HeavyImpact}))
        << "a giver view without a hit effect gives no haptic";
}

}  // namespace
}  // namespace zorez::views::units
