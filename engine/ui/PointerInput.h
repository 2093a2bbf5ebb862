#pragma once
// The one way a finger reaches the UI, for a renderer's input, tests and bots.
//
// A pointer sent to an object goes to the nearest object from it upwards that
// has an active, enabled component handling it, and to every such component of
// that object, in component order. An object that is not active in the
// hierarchy, or under a canvas group that blocks no raycasts, receives nothing.
#include "engine/ui/PointerHandlers.h"

namespace engine {

class PointerInput {
public:
    // Each gives whether some component received the pointer.
    static bool Down(GameObject* target);
    static bool Down(GameObject* target, PointerEventData data);
    static bool Up(GameObject* target);
    static bool Up(GameObject* target, PointerEventData data);
    static bool Click(GameObject* target);
    static bool Click(GameObject* target, PointerEventData data);
    // A press and release in place: down, up, then click.
    static void Tap(GameObject* target);
};

}  // namespace engine
