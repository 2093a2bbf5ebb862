/*
 * Turns a direction polled on each Update into phase calls by comparing it with the last one in
 * _value. Pressing, holding, turning and letting go give started and performed, nothing,
 * performed, cancelled.
 */
#include "hunt/input/PlayerInputActions.h"

#include "engine/input/Keyboard.h"

namespace zorez::input {

void PlayerInputActions::Disable() {
    _enabled = false;
    Cancel();
}

void PlayerInputActions::Cancel() {
    if (!_inProgress) return;
    // Cleared before the receiver is called, so a receiver that calls Disable from there is not
    // told twice.
    _inProgress = false;
    _value = engine::Vector2::Zero();
    if (_receiver) _receiver->OnMoveCanceled();
}

void PlayerInputActions::Update() {
    if (!_enabled) return;
    const engine::Vector2 value = engine::Keyboard::MoveDirection();
    const bool actuated = value.SqrMagnitude() > 0.f;
    if (!_inProgress && !actuated) return;
    if (!actuated) {
        Cancel();
        return;
    }
    if (!_inProgress) {
        _inProgress = true;
        if (_receiver) _receiver->OnMoveStarted();
    } else if (value.x == _value.x && value.y == _value.y) {
        return;
    }
    _value = value;
    if (_receiver) _receiver->OnMovePerformed(value);
}

}  // namespace zorez::input
