/*
 * Estimates a velocity from the position change between two fixed steps and feeds it to the
 * animator, split along the unit's own axes. Separately, RotateToPosition turns the unit by a
 * limited angle per call, so callers repeat it every frame until it faces the point.
 */
#include "framework/animation/MoveAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::animation {

void MoveAnimator::Awake() {
    // References that were already set are kept. The starting position is stored so that the first
    // step doesn't measure a jump from elsewhere.
    if (!_transform)
        _transform = engine::Ref<engine::Transform>(transform());
    if (!_animator)
        _animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
    if (engine::Transform* t = _transform.get())
        _prevPosition = t->position();
}

void MoveAnimator::AnimateThePlayer() {
    engine::Animator* animator = _animator.get();
    engine::Transform* t = _transform.get();
    if (animator == nullptr || t == nullptr)
        return;
    const engine::Vector3 position = t->position();
    // With the default factor 0.4, a move of 0.085 in one step gives 0.085 / 0.017 * 0.4 = 2.
    const engine::Vector3 v = (position - _prevPosition) / kAssumedStep * _runAnimationConst;
    const float step = engine::Time::fixedDeltaTime();
    animator->SetFloat("InputMagnitude", v.Magnitude(), kDampTime, step);
    animator->SetFloat("InputHorizontal", engine::Vector3::Dot(v, t->right()), kDampTime, step);
    animator->SetFloat("InputVertical", engine::Vector3::Dot(v, t->forward()), kDampTime, step);
    _prevPosition = position;
}

void MoveAnimator::RotateToPosition(engine::Vector3 position) {
    engine::Transform* t = _transform.get();
    if (t == nullptr)
        return;
    engine::Vector3 target = position - t->position();
    target.y = 0.f;
    // A point at, directly above or directly below the unit gives no horizontal direction to
    // normalize.
    if (target.SqrMagnitude() <= 1e-10f)
        return;
    target = target.Normalized();
    const engine::Vector3 forward = t->forward();
    // Rounding can push the dot product slightly past 1, where acos returns NaN.
    const float cos = std::clamp(engine::Vector3::Dot(forward, target), -1.f, 1.f);
    const float angle = std::acos(cos);
    // A frame of 0.02 seconds allows 0.1 radians, about 5.7 degrees; a smaller remaining angle
    // snaps to the target.
    const float maxTurn = RotationSpeed * engine::Time::deltaTime();
    if (angle <= maxTurn || angle < 1e-6f) {
        t->SetForward(target);
        return;
    }
    // Turn within the plane of the two directions (around the up axis when they are opposite).
    engine::Vector3 axis = engine::Vector3::Cross(forward, target);
    if (axis.SqrMagnitude() < 1e-12f)
        axis = engine::Vector3::Up();
    t->SetForward(engine::Quaternion::AngleAxis(maxTurn * 57.29578f, axis.Normalized()) * forward);
}

void MoveAnimator::OnCloned(const engine::CloneMap& map) {
    _animator = map.Remap(_animator);
    _transform = map.Remap(_transform);
}

void MoveAnimator::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("animator", _animator);
    reader.ComponentRef("transform", _transform);
    _runAnimationConst = reader.Float("runAnimationConst", _runAnimationConst);
}

}  // namespace zorez::animation
