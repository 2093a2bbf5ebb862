/*
 * Stores either a fixed point or a followed transform and works out the look point on request.
 * Readers go through mode(), which checks that the target still exists.
 */
#include "engine/animation/HeadLook.h"

#include "engine/render/Renderer.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"

namespace engine {

void HeadLook::LookAt(Vector3 point) {
    _mode = Mode::Position;
    _point = point;
    // Otherwise target() would still report the object followed before.
    _target.reset();
}

void HeadLook::Follow(Transform* target) {
    _target = Ref<Transform>(target);
    _mode = target ? Mode::Follow : Mode::None;
}

void HeadLook::Stop() {
    Follow(nullptr);
}

// _mode stays Follow after the target is destroyed; the change to None happens only in this
// answer.
HeadLook::Mode HeadLook::mode() const {
    if (_mode == Mode::Follow && !_target)
        return Mode::None;
    return _mode;
}

std::optional<Vector3> HeadLook::LookPoint() const {
    switch (mode()) {
        case Mode::Position:
            return _point;
        case Mode::Follow:
            // Needs no null check, as mode() gives Follow only for a live target.
            return _target->position();
        case Mode::None:
            break;
    }
    return std::nullopt;
}

void HeadLook::SetWatchedRenderer(Renderer* renderer) {
    _watched = Ref<Renderer>(renderer);
}

void HeadLook::OnCloned(const CloneMap& map) {
    _target = map.Remap(_target);
    _watched = map.Remap(_watched);
}

}  // namespace engine
