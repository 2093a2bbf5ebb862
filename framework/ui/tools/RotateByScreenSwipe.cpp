/*
 * Each frame either applies a single finger's horizontal movement as a turn or, once enough time
 * has passed since the last such movement, blends the object back towards its default heading. The
 * two never happen in the same frame.
 */
#include "framework/ui/tools/RotateByScreenSwipe.h"

#include "engine/core/Quaternion.h"
#include "engine/input/Touchscreen.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace zorez::ui::tools {

void RotateByScreenSwipe::Update() {
    engine::Transform* t = transform();
    float dt = engine::Time::deltaTime();
    if (engine::Touchscreen::touchCount() == 1) {
        engine::Touch touch = engine::Touchscreen::GetTouch(0);
        if (touch.phase == engine::TouchPhase::Moved) {
            float angle = -touch.deltaPosition.x * _rotationSpeed * dt;
            t->SetLocalRotation(t->localRotation() *
                                engine::Quaternion::AngleAxis(angle, engine::Vector3::Up()));
            // Only movement restarts the wait; a finger resting still does not hold off the
            // return.
            _lastTouchTime = engine::Time::time();
            return;
        }
    }
    // The blend covers a fraction dt of the remaining turn, about 2% in a 0.02 s frame, so it
    // slows as it nears the default.
    if (engine::Time::time() - _lastTouchTime > _moveBackTime)
        t->SetRotation(engine::Quaternion::Slerp(t->rotation(),
                                                 engine::Quaternion::Euler(0.f, _defaultRotation, 0.f), dt));
}

void RotateByScreenSwipe::Deserialize(engine::SceneReader& reader) {
    _rotationSpeed = reader.Float("_rotationSpeed", _rotationSpeed);
    _defaultRotation = reader.Float("_defaultRotation", _defaultRotation);
    _moveBackTime = reader.Float("_moveBackTime", _moveBackTime);
}

}  // namespace zorez::ui::tools
