/*
 * Plays two islands in a row against one shared InputController and counts listeners and stop
 * events to find any left over from the first. For each island a scene is loaded, the player
 * services are built on it, the joystick is pressed and released, and the services are disposed.
 * An empty scene at the end removes the last scene listeners.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/input/Joystick.h"
#include "engine/scene/SceneManager.h"
#include "hunt/input/InputController.h"
#include "hunt/player/Damager.h"
#include "hunt/player/PlayerComponents.h"
#include "hunt/player/PlayerStopZone.h"
#include "tests/hunt/givers/GiverTestSupport.h"
#include "tests/hunt/player/PlayerTestSupport.h"

namespace zorez::player {
namespace {

// The input model lives for the whole run; an island's scene objects and
// services come and go. After a change of island nothing of the old one may
// still hear the joystick.
class InputLifetimeTest : public givers::testing::GiverWorld {
protected:
    InputLifetimeTest() {
        engine::RegisterEngineComponents();
        RegisterPlayerComponents();
    }
    engine::Scene* LoadIsland(const char* name) {
        return engine().Scenes().LoadFromDescription(name, 0, nlohmann::json::parse(R"({"objects": [
            {"name": "Joystick", "components": [{"type": "Joystick"}]},
            {"name": "Input", "components": [{"type": "InputSetter", "fields": {"_leftJoystick": "Joystick"}}]},
            {"name": "Stay"}, {"name": "Moving"},
            {"name": "Cameras", "components": [{"type": "CameraSwitchController",
                "fields": {"_stayCamera": "Stay", "_moveCamera": "Moving"}}]},
            {"name": "Zone", "components": [{"type": "StopZoneView"}]}]})"),
                                                     true);
    }

    // This has to be the shared instance, because the InputSetter in the loaded scene feeds that
    // one. A controller made just for the test would not hear the joystick.
    std::shared_ptr<input::InputController> input = input::InputController::Shared();
    std::shared_ptr<testing::RecordingPlayerView> view = std::make_shared<testing::RecordingPlayerView>();
    testing::ListProvider<givers::GiverController> givers;
    testing::ListProvider<views::trees::SawPointView> sawPoints;
    testing::ListProvider<trees::TreesController> trees;
};

TEST_F(InputLifetimeTest, AfterAChangeOfIslandOnlyTheNewIslandHearsTheJoystick) {
    // Both zones count into this one variable. If the first zone still listened during the second
    // island, the total would be 3 instead of 2.
    int stops = 0;
    for (const char* island : {"Level1", "Level2"}) {
        engine::Scene* scene = LoadIsland(island);
        auto damager = std::make_shared<Damager>(weapons::WeaponSettings{}, bagController, view, givers, sawPoints,
                                                 trees);
        auto move = PlayerMoveController::Create(view, input, damager);
        auto zone = PlayerStopZone::Create(
            move, engine::SharedFrom(scene->FindRoot("Zone")->GetComponent<views::player::StopZoneView>()), true);
        zone->EventPlayerStopped.Add([&stops] { ++stops; });
        // The count must be 2 on the second island as well. A camera switch left from the first
        // scene or an undisposed zone would raise it to 3 or more.
        EXPECT_EQ(input->EventMovePointerDown.ListenerCount(), 2u) << island << ": the camera switch and the zone";

        auto* joystick = scene->FindRoot("Joystick")->GetComponent<engine::Joystick>();
        // The step between press and release gives the scene a frame with the stick held.
        joystick->Press();
        engine().Step();
        joystick->Release();
        EXPECT_TRUE(scene->FindRoot("Stay")->activeSelf());

        // Disposal runs against the order of creation, since the zone uses the move controller and
        // that uses the damager.
        zone->Dispose();
        move->Dispose();
        damager->Dispose();
    }
    EXPECT_EQ(stops, 2) << "one stop per island, none from a disposed zone";
    // The zone was disposed in the loop, but the camera switch of Level2 goes with its scene.
    // Loading an empty scene is what removes it.
    engine().Scenes().LoadFromDescription("Empty", 1, nlohmann::json::parse(R"({"objects": []})"), true);
    EXPECT_FALSE(input->EventMovePointerDown.HasListeners());
    EXPECT_FALSE(input->EventMovePointerUp.HasListeners());
    // Raising both events without listeners must pass quietly.
    input->OnMovePointerDown();
    input->OnMovePointerUp();
}

}  // namespace
}  // namespace zorez::player
