/*
 * Checks where the tutorial arrow stands and points, and when the tutorial hand goes away. A table
 * first tests the pure placement calculation; the arrow fixture then runs it live, with a tracker
 * that follows a world target each frame. Pointing at a button takes the arrow away from the
 * tracker and puts it under the button's parent, and hiding that UI arrow gives it back. The hand
 * tests check that a task returned by ShowAsync completes when the joystick is pressed.
 */
#include "core/hud/TutorialArrow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/hud/ArrowToTarget.h"
#include "core/hud/TutorialMoveHandView.h"
#include "engine/animation/HeadLook.h"
#include "engine/camera/Camera.h"
#include "engine/input/Joystick.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace zorez::views::hud {
namespace {

// Used for the placement cases and for the canvas, so expected positions can be written as shares
// of it: 0.92 of W is 993.6.
constexpr float W = 1080.f;
constexpr float H = 1920.f;

// The arrow's wanted place for a target seen at a screen and viewport point.
struct PlaceCase {
    std::string name;
    // Both points describe the same target, in pixels and as a share of the screen: 540 of 1080 is
    // 0.5. Each carries the depth in z, and a negative depth means the target is behind the
    // camera.
    engine::Vector3 screen;
    engine::Vector3 viewport;
    bool onScreen;
    float x;
    float y;
    float rotation;
};

// The free area runs from 0.08 to 0.92 of the width and from 0.18 to 0.88 of the height. Strictly
// inside it, the arrow sits 0.06 of H above the target and points down at 180. Otherwise it moves
// to the edge and turns to the direction from the centre minus 90 degrees: a target to the left
// lies at 180, giving 90.
TEST(ArrowToTargetPlaceTest, PlacesTheArrowAboveTheTargetOrAtThePaddedEdge) {
    // In the corner case the target is 1.5 viewport units left of and below the centre. The bottom
    // edge is 0.32 away and the left one 0.42, so the bottom is met first, and moving 0.32 left as
    // well gives x = 540 - 345.6 = 194.4. Behind the camera the direction is mirrored, so a target
    // seen to the left sends the arrow right.
    const std::vector<PlaceCase> cases = {
        {"centre, in front", {540, 960, 10}, {0.5f, 0.5f, 10}, true, 540, 960 + 0.06f * H, 180},
        {"centre, behind the camera: top edge, pointing up", {540, 960, -10}, {0.5f, 0.5f, -10}, false, 540,
         0.88f * H, 0},
        {"far to the left", {-2700, 960, 10}, {-2.f, 0.5f, 10}, false, 0.08f * W, 960, 90},
        {"far to the right", {3780, 960, 10}, {3.5f, 0.5f, 10}, false, 0.92f * W, 960, -90},
        {"straight below", {540, -1920, 10}, {0.5f, -1.f, 10}, false, 540, 0.18f * H, -180},
        {"straight above", {540, 5760, 10}, {0.5f, 3.f, 10}, false, 540, 0.88f * H, 0},
        {"on the left padding line is off screen", {0.08f * W, 960, 10}, {0.08f, 0.5f, 10}, false, 0.08f * W, 960,
         90},
        {"just inside the bottom padding", {540, 0.18f * H + 1, 10}, {0.5f, 0.18f + 1 / H, 10}, true, 540,
         0.24f * H + 1, 180},
        {"behind the camera, seen to the left: the arrow turns to the right", {-540, 960, -10}, {-0.5f, 0.5f, -10},
         false, 0.92f * W, 960, -90},
        {"a corner: the nearer edge wins", {-1080, -1920, 10}, {-1.f, -1.f, 10}, false, 540 - 0.32f * W, 0.18f * H,
         -135 - 90},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ArrowToTarget::Placement p = ArrowToTarget::Place(c.screen, c.viewport, W, H, {});
        EXPECT_EQ(p.isOnScreen, c.onScreen);
        EXPECT_NEAR(p.position.x, c.x, 0.05f);
        EXPECT_NEAR(p.position.y, c.y, 0.05f);
        EXPECT_NEAR(p.zRotation, c.rotation, 1e-3f);
    }
}

// An arrow on an overlay canvas over a camera looking down at the origin, and
// the player's head look.
class TutorialArrowTest : public zorez::testing::EngineTest {
protected:
    TutorialArrowTest() {
        engine::GameObject* cameraObject = Make("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        camera->SetMain(true);
        // Aimed straight at the origin, so a target there appears in the middle of the view and
        // counts as on screen.
        cameraObject->transform()->SetPosition({0, 10, -10});
        cameraObject->transform()->LookAt({0, 0, 0});
        head = Make("Head")->AddComponent<engine::HeadLook>();

        engine::GameObject* canvas = Make("Canvas");
        engine::RectTransform::Of(canvas)->SetSizeDelta({W, H});
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* root = Make("TutorialArrow", canvas->transform());
        // Kept inactive until the tracker and arrow have their parts, so neither is started with
        // references missing.
        root->SetActive(false);
        tracker = root->AddComponent<ArrowToTarget>();
        arrowObject = Make("Arrow", root->transform());
        glow = Make("Glow", root->transform());
        tracker->SetParts(arrowObject->transform(), camera);
        arrow = root->AddComponent<TutorialArrow>();
        arrow->SetParts(tracker, arrowObject->transform(), glow);
        arrow->SetHeadAim(head);
        root->SetActive(true);

        // The button has a parent of its own because the arrow is moved under that parent while it
        // points at the button.
        engine::GameObject* menu = Make("Menu", canvas->transform());
        buttonObject = Make("Button", menu->transform());
        auto* rect = engine::RectTransform::Of(buttonObject);
        rect->SetSizeDelta({200, 100});
        rect->SetPosition({300, 500, 0});
    }

    engine::Vector3 ArrowAt() const { return arrowObject->transform()->position(); }
    float ArrowRotation() const { return arrowObject->transform()->eulerAngles().z; }
    engine::Vector3 ScreenOf(engine::Vector3 world) const { return camera->WorldToScreenPoint(world); }

    engine::Camera* camera = nullptr;
    engine::HeadLook* head = nullptr;
    ArrowToTarget* tracker = nullptr;
    engine::GameObject* arrowObject = nullptr;
    engine::GameObject* glow = nullptr;
    TutorialArrow* arrow = nullptr;
    engine::GameObject* buttonObject = nullptr;
};

TEST_F(TutorialArrowTest, StartsHiddenAndShowsWithAWorldTarget) {
    EXPECT_FALSE(arrow->IsArrowVisible());
    EXPECT_FALSE(glow->activeSelf());
    arrow->SetTarget(engine::Vector3{1, 2, 3});
    EXPECT_TRUE(arrow->IsArrowVisible());
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_TRUE(tracker->enabled());
    // The head looks at the target's place on the ground: {1, 2, 3} becomes {1, 0, 3}, with the
    // height dropped.
    ASSERT_TRUE(head->LookPoint().has_value());
    EXPECT_TRUE(engine::Vector3::Approximately(*head->LookPoint(), {1, 0, 3}));
}

// From the corner of the screen the arrow reaches the target in one frame, as gliding there would
// take too long to be of use. For a small move, one frame brings it only part of the way.
TEST_F(TutorialArrowTest, TheArrowJumpsToAFarTargetAndFollowsANearOneSmoothly) {
    arrowObject->transform()->SetPosition({0, 0, 0});
    arrow->SetTarget(engine::Vector3{0, 0, 0});
    engine().StepFrames(1);
    const engine::Vector3 screen = ScreenOf({0, 0, 0});
    EXPECT_NEAR(ArrowAt().x, screen.x, 0.01f);
    EXPECT_NEAR(ArrowAt().y, screen.y + 0.06f * H, 0.01f);
    EXPECT_NEAR(ArrowRotation(), 180.f, 0.01f);

    arrow->SetTarget(engine::Vector3{0.5f, 0, 0});
    const engine::Vector3 wanted = ScreenOf({0.5f, 0, 0});
    engine().StepFrames(1);
    EXPECT_GT(ArrowAt().x, screen.x);
    EXPECT_LT(ArrowAt().x, wanted.x);

    // The glide runs on scaled time, so a paused game holds the arrow still, and it closes the gap
    // once time runs again.
    engine().SetTimeScale(0.f);
    const engine::Vector3 frozen = ArrowAt();
    engine().StepFrames(10);
    EXPECT_TRUE(engine::Vector3::Approximately(ArrowAt(), frozen));
    engine().SetTimeScale(1.f);
    engine().StepSeconds(3.f);
    EXPECT_NEAR(ArrowAt().x, wanted.x, 0.5f);
}

// The target is a transform and not a fixed point, so moving the giver after SetTarget is enough.
// At x = 50 it is out of view to the right, and the arrow stands at the right edge.
TEST_F(TutorialArrowTest, AMovingObjectTargetIsTrackedAndTheHeadFollowsIt) {
    engine::GameObject* giver = Make("Giver");
    arrow->SetTarget(giver->transform());
    EXPECT_EQ(head->target(), giver->transform());
    giver->transform()->SetPosition({50, 0, 0});
    engine().StepFrames(1);
    EXPECT_FALSE(tracker->IsOnScreen());
    EXPECT_NEAR(ArrowAt().x, 0.92f * W, 0.01f);
    arrow->ResetTarget();
    EXPECT_FALSE(tracker->IsHaveTarget());
    EXPECT_EQ(head->mode(), engine::HeadLook::Mode::None);
    // Hiding is not instant, so time has to pass before the arrow counts as invisible.
    engine().StepSeconds(0.5f);
    EXPECT_FALSE(arrow->IsArrowVisible());
}

// The world target and the UI arrow are kept apart. While the UI arrow is up, ResetTarget must not
// hide it and SetTarget must not wake the tracker; the new target is only followed after
// HideUIArrow.
TEST_F(TutorialArrowTest, PointsDownAtAButtonAndGoesBackToTheWorldTargetAfterwards) {
    arrow->SetTarget(engine::Vector3{0, 0, 0});
    engine().StepFrames(1);
    auto* button = engine::RectTransform::Of(buttonObject);
    arrow->ShowUIArrow(button);
    EXPECT_TRUE(arrow->IsUiArrowEnabled());
    EXPECT_FALSE(tracker->enabled());
    EXPECT_EQ(arrowObject->transform()->parent(), buttonObject->transform()->parent());
    engine().StepSeconds(0.5f);
    // The button is at {300, 500} and the arrow settles 80 above it, pointing down.
    EXPECT_TRUE(engine::Vector3::Approximately(ArrowAt(), {300, 580, 0}, 0.01f));
    EXPECT_NEAR(ArrowRotation(), 180.f, 0.01f);

    arrow->ResetTarget();
    EXPECT_TRUE(arrow->IsArrowVisible());
    arrow->SetTarget(engine::Vector3{0, 0, 0});
    EXPECT_FALSE(tracker->enabled());
    arrow->HideUIArrow();
    EXPECT_TRUE(tracker->enabled());
    EXPECT_EQ(arrowObject->transform()->parent(), tracker->transform());
    engine().StepFrames(1);
    EXPECT_NEAR(ArrowAt().y, ScreenOf({0, 0, 0}).y + 0.06f * H, 0.01f);
}

// With no world target to return to, HideUIArrow has to hide the arrow and its glow instead of
// handing them back to the tracker.
TEST_F(TutorialArrowTest, AHiddenArrowAppearsAtTheButtonAndHidesWithoutAWorldTarget) {
    arrow->ShowUIArrow(engine::RectTransform::Of(buttonObject));
    EXPECT_TRUE(arrow->IsArrowVisible());
    engine().StepSeconds(0.5f);
    EXPECT_TRUE(engine::Vector3::Approximately(ArrowAt(), {300, 580, 0}, 0.01f));
    arrow->HideUIArrow();
    engine().StepSeconds(0.5f);
    EXPECT_FALSE(arrow->IsArrowVisible());
    EXPECT_FALSE(glow->activeSelf());
}

// A panel shown small while hidden and at full size once shown: the arrow
// placed while it was small points at the button at full size.
TEST_F(TutorialArrowTest, AnArrowOnAPanelResizedLaterStillPointsAtItsButton) {
    // The offset of 80 has to be in the menu's local units so that it scales with the panel.
    // Measured in world units at scale 0.1 it would be 800 local units, leaving the arrow 800
    // above the button at full size.
    engine::Transform* menu = buttonObject->transform()->parent();
    menu->SetLocalScale({0.1f, 0.1f, 0.1f});
    arrow->ShowUIArrow(engine::RectTransform::Of(buttonObject));
    engine().StepSeconds(0.5f);
    menu->SetLocalScale({1.f, 1.f, 1.f});
    const engine::Vector3 button = buttonObject->transform()->position();
    EXPECT_TRUE(engine::Vector3::Approximately(ArrowAt(), button + engine::Vector3{0, 80, 0}, 0.01f))
        << ArrowAt().x << ", " << ArrowAt().y << " against the button at " << button.x << ", " << button.y;
}

// The head look is optional: without it an error is logged, but the arrow still shows.
TEST_F(TutorialArrowTest, WorksWithoutAHeadLookAndSaysSo) {
    arrow->SetHeadAim(nullptr);
    arrow->SetTarget(engine::Vector3{0, 0, 0});
    EXPECT_TRUE(arrow->IsArrowVisible());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TutorialArrow: the player view has no head-look component"));
}

// The tracker switches itself off at the first frame without a camera, which is why three frames
// give one warning and not three.
TEST_F(TutorialArrowTest, ATrackerWithoutItsCameraWarnsOnceAndStops) {
    tracker->SetCamera(nullptr);
    arrow->SetTarget(engine::Vector3{0, 0, 0});
    engine().StepFrames(3);
    EXPECT_EQ(log.Count("ArrowToTarget: Missing references, disabling script."), 1);
    EXPECT_FALSE(tracker->enabled());
}

// The hand over the joystick.
class TutorialMoveHandViewTest : public zorez::testing::EngineTest {
protected:
    // The hand is given its canvas group but not the joystick, so the tests rely on the view
    // noticing the joystick by itself. Hide makes ShowAsync start from a hidden hand.
    TutorialMoveHandViewTest() {
        joystick = Make("Joystick")->AddComponent<engine::Joystick>();
        engine::GameObject* handObject = Make("Hand");
        group = handObject->AddComponent<engine::CanvasGroup>();
        hand = handObject->AddComponent<TutorialMoveHandView>();
        hand->SetParts(nullptr, group);
        hand->Hide();
    }

    engine::Joystick* joystick = nullptr;
    engine::CanvasGroup* group = nullptr;
    TutorialMoveHandView* hand = nullptr;
};

// No frame is stepped after Press, so the press itself must complete the task and hide the hand.
TEST_F(TutorialMoveHandViewTest, StaysUntilTheJoystickIsPressed) {
    engine::Task<> shown = hand->ShowAsync();
    engine().StepSeconds(1.f);
    EXPECT_TRUE(hand->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
    EXPECT_FALSE(shown.IsCompleted());
    joystick->Press();
    EXPECT_EQ(shown.Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
}

// The joystick is already held and tilted when ShowAsync is called, so the returned task must be
// finished at once, without a single frame.
TEST_F(TutorialMoveHandViewTest, HidesAtOnceWhileThePlayerAlreadySteers) {
    joystick->Press();
    joystick->SetDirection({1, 0});
    engine::Task<> shown = hand->ShowAsync();
    EXPECT_EQ(shown.Status(), engine::TaskStatus::Succeeded);
    EXPECT_FALSE(hand->gameObject()->activeSelf());
}

}  // namespace
}  // namespace zorez::views::hud
