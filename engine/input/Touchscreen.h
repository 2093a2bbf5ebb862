#pragma once
// Raw touches on the screen, for gestures. A frame sees the fingers as they
// were given before it began: a finger that went down reads Began, one that
// moved reads Moved with the pixels it moved since the previous frame, one that
// lifted reads Ended (and is gone the frame after), any other Stationary with no
// movement. Touches given during a frame show from the next frame on.
//
// Renderer input, tests and bots feed it with Begin / Move / End; a Begin for a
// finger already down is ignored, so a touch is never reported twice.
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    // Pixels from the lower-left corner of the screen.
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class Touchscreen {
public:
    static int touchCount();
    // The touches of the current frame in the order their fingers went down.
    static std::vector<Touch> touches();
    // The touch at that index of touches(); a default touch for a bad index.
    static Touch GetTouch(int index);

    static void Begin(int fingerId, Vector2 position);
    static void Move(int fingerId, Vector2 delta);
    static void End(int fingerId);
    // Forgets every finger (between tests, or when the application loses focus).
    static void Clear();
};

}  // namespace engine
