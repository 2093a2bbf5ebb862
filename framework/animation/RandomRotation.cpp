/*
 * Draws each axis independently between its own two bounds, then overwrites the object's rotation
 * with the result. Nothing carries over from the previous enable, and equal bounds are the way to
 * hold an axis fixed.
 */
#include "framework/animation/RandomRotation.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace zorez::animation {

void RandomRotation::OnEnable() {
    engine::Vector3 euler;
    euler.x = engine::Random::Range(_minRotation.x, _maxRotation.x);
    euler.y = engine::Random::Range(_minRotation.y, _maxRotation.y);
    euler.z = engine::Random::Range(_minRotation.z, _maxRotation.z);
    transform()->SetEulerAngles(euler);
}

void RandomRotation::Deserialize(engine::SceneReader& reader) {
    _minRotation = reader.Vec3("minRotation", _minRotation);
    _maxRotation = reader.Vec3("maxRotation", _maxRotation);
}

}  // namespace zorez::animation
