#pragma once
// Helpers of the headless island runs.
#include "engine/runtime/Engine.h"
#include "hunt/input/InputController.h"
#include "hunt/views/units/PlayerUnitView.h"

namespace zorez::testing {

// Frames enough for an island's start: its pool pre-warm waits one frame per
// product stack and one per later phase before the services are built.
constexpr int kIslandStartFrames = 12;

// The joystick is pressed, the player stands on the spot, and the joystick is
// let go there without a push; then the island runs on for `settle` seconds.
inline void VisitSpot(engine::Engine& engine, views::units::PlayerUnitView& player, engine::Vector3 spot,
                      float settle) {
    input::InputController& joystick = *input::InputController::Shared();
    joystick.OnMovePointerDown();
    player.SetPosition(spot);
    engine.StepSeconds(0.15f);
    joystick.OnMovePointerUp();
    engine.StepSeconds(settle);
}

}  // namespace zorez::testing
