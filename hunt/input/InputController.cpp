/*
 * Relays joystick and weapon input to subscribers and decides at the release whether the press was
 * a swipe.
 */
#include "hunt/input/InputController.h"

#include "engine/runtime/Time.h"

namespace zorez::input {

const std::shared_ptr<InputController>& InputController::Shared() {
    static const std::shared_ptr<InputController> shared = std::make_shared<InputController>();
    return shared;
}

void InputController::OnMovePointerDown() {
    EventMovePointerDown.Invoke();
    _startSwipeTime = engine::Time::time();
}

void InputController::OnMovePointerUp() {
    // Both limits are strict: 0.3 s with a length of 0.8 is a swipe, a length of exactly 0.5 is
    // not.
    if (engine::Time::time() - _startSwipeTime < kMaxSwipeTime && _move.Magnitude() > kMinSwipeDistance)
        EventSwipe.Invoke(_move);
    EventMovePointerUp.Invoke();
    _move = engine::Vector2::Zero();
}

void InputController::OnWeaponChange(int index) { EventWeaponChange.Invoke(index); }

}  // namespace zorez::input
