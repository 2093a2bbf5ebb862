/*
 * Keeps the joystick's held state and direction, with pointer events and direct calls sharing the
 * same guarded Press and Release.
 */
#include "engine/input/Joystick.h"

namespace engine {

void Joystick::Press() {
    if (_pressed)
        return;
    // State changes before the event is raised, so a listener already reads the joystick as held
    // with zero direction.
    _pressed = true;
    _direction = Vector2::Zero();
    if (PointerDown.HasListeners())
        PointerDown.Invoke();
}

void Joystick::SetDirection(Vector2 direction) {
    if (!_pressed)
        return;
    _direction = direction.ClampMagnitude(1.f);
}

void Joystick::Release() {
    if (!_pressed)
        return;
    _pressed = false;
    _direction = Vector2::Zero();
    if (PointerUp.HasListeners())
        PointerUp.Invoke();
}

void Joystick::OnPointerDown(const PointerEventData&) {
    Press();
}

void Joystick::OnPointerUp(const PointerEventData&) {
    Release();
}

}  // namespace engine
