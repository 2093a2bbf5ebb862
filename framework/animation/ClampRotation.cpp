/*
 * Works in LateUpdate, so rotations made during Update are corrected in the same frame.
 */
#include "framework/animation/ClampRotation.h"

#include "engine/scene/Transform.h"

namespace zorez::animation {

void ClampRotation::LateUpdate() {
    engine::Transform* t = transform();
    t->SetEulerAngles({0.f, t->eulerAngles().y, 0.f});
}

}  // namespace zorez::animation
