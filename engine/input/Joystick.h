#pragma once
// The on-screen joystick: one finger presses it, pushes it in a direction
// (length at most 1) and lets go. Pointer-down and pointer-up are raised once
// per press, and the direction is zero whenever it is not held.
//
// It is the game's one source of movement input: a finger on it arrives either
// through PointerInput (a renderer's touch on its object) or through Press /
// SetDirection / Release (tests, bots); both paths are the same calls, and a
// second press while held or a release while not held reports nothing, so a
// touch is never reported twice.
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Joystick : public ComponentOf<Joystick>, public IPointerDownHandler, public IPointerUpHandler {
public:
    Vector2 direction() const { return _pressed ? _direction : Vector2::Zero(); }
    bool isPressed() const { return _pressed; }

    void Press();
    // Ignored while not held; a longer vector is shortened to length 1.
    void SetDirection(Vector2 direction);
    void Release();

    Event<> PointerDown;
    Event<> PointerUp;

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

protected:
    // A joystick switched off lets go of its finger.
    void OnDisable() override { Release(); }

private:
    bool _pressed = false;
    Vector2 _direction;
};

}  // namespace engine
