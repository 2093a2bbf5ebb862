#pragma once
// The player's action map. Its Move action reads the movement keys (WASD and
// the arrows) once a frame and reports through three phases: started when a
// direction first appears, performed with every new direction, cancelled when
// the keys let go (or the map is disabled while the action runs).
#include "engine/core/Vector2.h"

namespace zorez::input {

class PlayerInputActions {
public:
    class IPlayerActions {
    public:
        virtual ~IPlayerActions() = default;
        virtual void OnMoveStarted() = 0;
        virtual void OnMovePerformed(engine::Vector2 value) = 0;
        virtual void OnMoveCanceled() = 0;
    };

    void SetCallbacks(IPlayerActions* receiver) { _receiver = receiver; }
    void Enable() { _enabled = true; }
    void Disable();
    bool enabled() const { return _enabled; }

    // Reads the bound keys and reports what changed since the last read.
    void Update();

private:
    void Cancel();

    IPlayerActions* _receiver = nullptr;
    bool _enabled = false;
    bool _inProgress = false;
    engine::Vector2 _value;
};

}  // namespace zorez::input
