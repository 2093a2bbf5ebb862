#pragma once
// Turns a character's head toward a point or a followed object. Headless it
// keeps the target and gives the point the head looks at; a followed object
// that is destroyed ends the look. A renderer may be given whose visibility
// the look optimisation watches.
#include <optional>

#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

class HeadLook : public ComponentOf<HeadLook> {
public:
    enum class Mode { None, Position, Follow };

    void LookAt(Vector3 point);
    // Follows an object; none stops looking.
    void Follow(Transform* target);
    void Stop();

    Mode mode() const;
    Transform* target() const { return _target.get(); }
    // The point the head turns to now, or none when it looks nowhere.
    std::optional<Vector3> LookPoint() const;
    bool IsLooking() const { return LookPoint().has_value(); }

    void SetWatchedRenderer(Renderer* renderer);
    Renderer* watchedRenderer() const { return _watched.get(); }

    void OnCloned(const CloneMap& map) override;

private:
    Mode _mode = Mode::None;
    Vector3 _point;
    Ref<Transform> _target;
    Ref<Renderer> _watched;
};

}  // namespace engine
