#pragma once
// The input model of the run: the joystick's current deflection and its press
// and release. It outlives every island; whoever subscribes to it unsubscribes
// again when disposed.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Vector2.h"

namespace zorez::input {

class InputController {
public:
    static constexpr float kMaxSwipeTime = 0.5f;
    static constexpr float kMinSwipeDistance = 0.5f;

    // The one model shared by the scene's input binder and the island's services.
    static const std::shared_ptr<InputController>& Shared();

    engine::Event<> EventMovePointerDown;
    engine::Event<> EventMovePointerUp;
    // A quick flick of the joystick, with the move vector as it was at the release.
    engine::Event<engine::Vector2> EventSwipe;
    // A weapon button was pressed, with its index.
    engine::Event<int> EventWeaponChange;

    // Length at most 1; zero after every release.
    engine::Vector2 Move() const { return _move; }

    void OnMove(engine::Vector2 input) { _move = input; }
    void OnMovePointerDown();
    // Swipe test, then EventMovePointerUp, then the move vector is cleared.
    void OnMovePointerUp();
    void OnWeaponChange(int index);

private:
    engine::Vector2 _move;
    float _startSwipeTime = 0.f;
};

}  // namespace zorez::input
