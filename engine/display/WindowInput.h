#pragma once
// The window's mouse, touch and keyboard as the game's input.
//
// A press on a canvas control goes to it through PointerInput (down, then up
// on release, and a click when released over the same control). A press
// anywhere else is the floating joystick: it holds the scene's Joystick, and
// the drag from the press point sets its direction (full length at
// kJoystickRadius canvas pixels) until the release. WASD and the arrow keys
// set the same direction while no drag holds it. Touch events reach the
// Touchscreen in canvas pixels (SDL also turns a touch into mouse events, so a
// finger drives the joystick and the controls too).
#include <vector>

#include <SDL_events.h>

#include "engine/display/CanvasFit.h"
#include "engine/display/CanvasLayout.h"
#include "engine/input/Joystick.h"
#include "engine/scene/Ref.h"

namespace engine {

struct InputFrame {
    const std::vector<CanvasElement>* elements = nullptr;
    CanvasFit fit;
    int windowWidth = 0;
    int windowHeight = 0;
    // The developer overlay has the mouse: the game gets none of it.
    bool overlayWantsMouse = false;
};

struct HeldKeys {
    bool up = false;
    bool down = false;
    bool left = false;
    bool right = false;
};

class WindowInput {
public:
    static constexpr float kJoystickRadius = 150.f;

    void Handle(const SDL_Event& event, const InputFrame& frame);
    // Once a frame, after its events.
    void UpdateKeys(HeldKeys keys);
    static HeldKeys KeysOf(const Uint8* keyboardState);
    // Lets go of every control, the joystick and every finger (focus lost).
    void ReleaseAll();

    // The floating joystick while a drag holds it: where it was pressed and where the pointer is (canvas pixels).
    bool dragging() const { return _dragging; }
    Vector2 dragOrigin() const { return _origin; }
    Vector2 dragPoint() const { return _point; }

private:
    void Press(Vector2 point, const InputFrame& frame);
    void Drag(Vector2 point);
    void Release(Vector2 point, const InputFrame& frame);

    Ref<GameObject> _pressed;
    Ref<Joystick> _joystick;
    bool _dragging = false;
    bool _keys = false;
    Vector2 _origin;
    Vector2 _point;
};

}  // namespace engine
