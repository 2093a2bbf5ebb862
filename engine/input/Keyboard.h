#pragma once
// Keys held on a keyboard. A desktop front end, tests and bots press and
// release keys; readers ask which are held. Pressing a held key or releasing
// a free one changes nothing.
#include "engine/core/Vector2.h"

namespace engine {

enum class Key { W, A, S, D, UpArrow, LeftArrow, DownArrow, RightArrow };

class Keyboard {
public:
    static void Press(Key key);
    static void Release(Key key);
    static bool IsPressed(Key key);
    // Lets go of every key (between tests, or when the application loses focus).
    static void Clear();

    // The direction of the held movement keys: WASD and the arrows, up as +y,
    // right as +x, a diagonal of length 1; zero when none is held or they cancel.
    static Vector2 MoveDirection();
};

}  // namespace engine
