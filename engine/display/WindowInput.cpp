/*
 * Turns SDL mouse, finger and keyboard input into control presses, joystick movement and touches
 * in canvas coordinates. A left press goes to the control under it, or else starts a joystick drag
 * from that point. Mouse and keys share one joystick reference, with _dragging and _keys telling
 * which of them holds it; a drag takes over from the keys, and the keys wait while it lasts.
 */
#include "engine/display/WindowInput.h"

#include <SDL_keyboard.h>

#include "engine/input/Touchscreen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/PointerInput.h"

namespace engine {
namespace {

PointerEventData At(Vector2 point) {
    PointerEventData data;
    data.position = point;
    return data;
}

}  // namespace

void WindowInput::Handle(const SDL_Event& event, const InputFrame& frame) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // The overlay blocks new presses only; motion and release still get through, so a drag
        // begun earlier can end over it.
        if (event.button.button == SDL_BUTTON_LEFT && !frame.overlayWantsMouse)
            Press(frame.fit.WindowToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}),
                  frame);
        break;
    case SDL_MOUSEMOTION:
        Drag(frame.fit.WindowToCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            Release(frame.fit.WindowToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}),
                    frame);
        break;
    case SDL_FINGERDOWN:
        // SDL gives finger positions as fractions of the window, hence the scaling to window size
        // before the canvas mapping.
        Touchscreen::Begin(static_cast<int>(event.tfinger.fingerId),
                           frame.fit.WindowToCanvas({event.tfinger.x * static_cast<float>(frame.windowWidth),
                                                     event.tfinger.y * static_cast<float>(frame.windowHeight)}));
        break;
    case SDL_FINGERMOTION:
        // Movement is a difference, so it needs scale and a flipped y but no offset: dx 0.1 in a
        // window 540 wide at scale 0.5 is 108 canvas units. The check avoids dividing by zero.
        if (frame.fit.scale > 0.f)
            Touchscreen::Move(static_cast<int>(event.tfinger.fingerId),
                              {event.tfinger.dx * static_cast<float>(frame.windowWidth) / frame.fit.scale,
                               -event.tfinger.dy * static_cast<float>(frame.windowHeight) / frame.fit.scale});
        break;
    case SDL_FINGERUP:
        Touchscreen::End(static_cast<int>(event.tfinger.fingerId));
        break;
    default:
        break;
    }
}

void WindowInput::Press(Vector2 point, const InputFrame& frame) {
    // One press at a time: a second is ignored until the first is released.
    if (_pressed || _dragging)
        return;
    if (GameObject* control = frame.elements ? CanvasLayout::ControlAt(*frame.elements, point) : nullptr) {
        _pressed = Ref<GameObject>(control);
        PointerInput::Down(control, At(point));
        return;
    }
    Joystick* joystick = FindFirstObjectByType<Joystick>();
    if (!joystick)
        return;
    // The keys' hold is released first, so the joystick gets a matching Release before the new
    // Press.
    if (_keys) {
        joystick->Release();
        _keys = false;
    }
    _joystick = Ref<Joystick>(joystick);
    _dragging = true;
    _origin = point;
    _point = point;
    joystick->Press();
}

void WindowInput::Drag(Vector2 point) {
    if (!_dragging)
        return;
    _point = point;
    // An offset of kJoystickRadius gives a direction of length 1; a longer drag gives more, as
    // nothing is clamped here.
    if (Joystick* joystick = _joystick.get())
        joystick->SetDirection((point - _origin) * (1.f / kJoystickRadius));
}

void WindowInput::Release(Vector2 point, const InputFrame& frame) {
    if (GameObject* control = _pressed.get()) {
        // Cleared before the events go out, so a handler that leads back here finds no control
        // pressed.
        _pressed = nullptr;
        PointerInput::Up(control, At(point));
        // A click needs the release to land on the control that was pressed; sliding off it gives
        // Up alone.
        if (frame.elements && CanvasLayout::ControlAt(*frame.elements, point) == control)
            PointerInput::Click(control, At(point));
    }
    _pressed = nullptr;
    if (_dragging) {
        _dragging = false;
        if (Joystick* joystick = _joystick.get())
            joystick->Release();
        _joystick = nullptr;
    }
}

// Scancodes name key positions, so the WASD block keeps its place on other keyboard layouts.
HeldKeys WindowInput::KeysOf(const Uint8* state) {
    HeldKeys keys;
    keys.up = state[SDL_SCANCODE_W] || state[SDL_SCANCODE_UP];
    keys.down = state[SDL_SCANCODE_S] || state[SDL_SCANCODE_DOWN];
    keys.left = state[SDL_SCANCODE_A] || state[SDL_SCANCODE_LEFT];
    keys.right = state[SDL_SCANCODE_D] || state[SDL_SCANCODE_RIGHT];
    return keys;
}

// Meant to be called repeatedly with the current key state. Opposite keys cancel to zero and count
// as letting go, while right and up together give (1, 1), normalised to about (0.71, 0.71) so
// diagonals are no stronger.
void WindowInput::UpdateKeys(HeldKeys keys) {
    if (_dragging)
        return;
    const Vector2 direction{static_cast<float>(keys.right) - static_cast<float>(keys.left),
                            static_cast<float>(keys.up) - static_cast<float>(keys.down)};
    Joystick* joystick = _keys ? _joystick.get() : FindFirstObjectByType<Joystick>();
    if (direction == Vector2::Zero()) {
        if (_keys && joystick)
            joystick->Release();
        _keys = false;
        return;
    }
    if (!joystick)
        return;
    if (!_keys) {
        _joystick = Ref<Joystick>(joystick);
        _keys = true;
        joystick->Press();
    }
    joystick->SetDirection(direction.Normalized());
}

// Ends whatever is held without a click: the pressed control gets Up, and the joystick is released
// once whether mouse or keys held it.
void WindowInput::ReleaseAll() {
    if (GameObject* control = _pressed.get())
        PointerInput::Up(control);
    _pressed = nullptr;
    if ((_dragging || _keys) && _joystick)
        _joystick->Release();
    _joystick = nullptr;
    _dragging = false;
    _keys = false;
    Touchscreen::Clear();
}

}  // namespace engine
