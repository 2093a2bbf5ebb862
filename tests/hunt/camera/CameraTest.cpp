/*
 * Runs the camera service and the camera switch in a small scene built from a JSON description.
 * Targets added to or removed from the service decide whether the focus camera is active, while
 * pointer events of the shared input controller choose between the standing and the moving camera.
 * Timed behaviour is checked by stepping the engine's clock by hand.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/async/CancellationToken.h"
#include "engine/scene/SceneManager.h"
#include "hunt/camera/CameraService.h"
#include "hunt/camera/CameraServiceView.h"
#include "hunt/camera/CameraSwitchController.h"
#include "hunt/input/InputController.h"
#include "hunt/player/PlayerComponents.h"
#include "tests/support/EngineFixture.h"

namespace zorez::camera {
namespace {

class CameraTest : public zorez::testing::EngineTest {
protected:
    // Both registrations come before the load because the description names its components by type
    // string. Objects refer to each other by name there, and Focus starts inactive so that a test
    // can see it being switched on.
    CameraTest() {
        engine::RegisterEngineComponents();
        player::RegisterPlayerComponents();
        scene = engine().Scenes().LoadFromDescription("Cameras", 0, nlohmann::json::parse(R"({"objects": [
            {"name": "Focus", "active": false},
            {"name": "Stay"}, {"name": "Moving"},
            {"name": "Group", "components": [{"type": "CameraTargetGroup"}]},
            {"name": "A"}, {"name": "B"},
            {"name": "View", "components": [{"type": "CameraServiceView",
                "fields": {"_targetGroup": "Group", "_focusCamera": "Focus"}}]},
            {"name": "Switch", "components": [{"type": "CameraSwitchController",
                "fields": {"_stayCamera": "Stay", "_moveCamera": "Moving"}}]}]})"), false);
    }
    engine::GameObject* Find(const char* name) { return scene->FindRoot(name); }

    engine::Scene* scene;
};

TEST_F(CameraTest, TheFocusCameraStaysOnUntilTheLastTargetIsRemoved) {
    auto view = engine::SharedFrom(Find("View")->GetComponent<CameraServiceView>());
    auto service = std::make_shared<CameraService>(view);
    auto* focus = Find("Focus");
    engine::Transform* a = Find("A")->transform();
    engine::Transform* b = Find("B")->transform();

    service->Add(b, false);
    EXPECT_TRUE(focus->activeSelf());
    // Adds a for 3 s: at 3.2 s it has left the group, b is the one member, and the camera goes off
    // once b is removed as well.
    engine::Forget(service->AddAsync(a, 3.f));
    engine().StepSeconds(3.2f);
    EXPECT_TRUE(focus->activeSelf()) << "the other target keeps it on";
    EXPECT_EQ(Find("Group")->GetComponent<engine::CameraTargetGroup>()->memberCount(), 1);
    service->Remove(b);
    EXPECT_FALSE(focus->activeSelf());

    engine::CancellationTokenSource cts;
    engine::Forget(service->AddAsync(a, 3.f, cts.Token()));
    engine().StepSeconds(1.f);
    cts.Cancel();
    // Brings the time to 4 s, past the 3 s the target was added for, so the camera would be off by
    // now if the cancelled wait still removed it.
    engine().StepSeconds(3.f);
    EXPECT_TRUE(focus->activeSelf()) << "a cancelled wait leaves its target";
}

TEST_F(CameraTest, TheMovingCameraIsOnWhileTheJoystickIsHeld) {
    auto& input = *input::InputController::Shared();
    auto* stay = Find("Stay");
    auto* moving = Find("Moving");
    EXPECT_TRUE(stay->activeSelf());
    EXPECT_FALSE(moving->activeSelf()) << "the standing camera when enabled";
    input.OnMovePointerDown();
    EXPECT_FALSE(stay->activeSelf());
    EXPECT_TRUE(moving->activeSelf());
    input.OnMovePointerUp();
    EXPECT_TRUE(stay->activeSelf());

    // The pointer is up here, so Stay is active; a switch that still listened would turn it off at
    // the next press.
    Find("Switch")->SetActive(false);
    input.OnMovePointerDown();
    EXPECT_TRUE(stay->activeSelf()) << "a disabled switch no longer listens";
    input.OnMovePointerUp();
    EXPECT_FALSE(input.EventMovePointerDown.HasListeners());
}

}  // namespace
}  // namespace zorez::camera
