/*
 * Stateless tests built on one squared distance, plus a sector test that measures only an angle
 * and ignores how far the position is.
 */
#include "framework/tools/TransformExtensions.h"

namespace zorez::tools {

float TransformExtensions::Distance2(const engine::Transform& transform, engine::Vector3 to) {
    return engine::Vector3::SqrDistance(transform.position(), to);
}

// With range 5, a point offset by (3, 0, 4) gives 25 <= 25 and is inside. The range is squared as
// well, so -5 acts like 5.
bool TransformExtensions::InRange(const engine::Transform& transform, engine::Vector3 to, float range) {
    return Distance2(transform, to) <= range * range;
}

// A distance equal to the range is not out of range, matching InRange.
bool TransformExtensions::NotInRange(const engine::Transform& transform, engine::Vector3 to, float range) {
    return Distance2(transform, to) > range * range;
}

void TransformExtensions::InRange(const engine::Transform& transform, engine::Vector3 to, float range,
                                  const std::function<void()>& callback) {
    if (InRange(transform, to, range) && callback) callback();
}

bool TransformExtensions::InSector(const engine::Transform& transform, engine::Vector3 position, float angle) {
    return engine::Vector3::Angle(transform.forward(), position - transform.position()) <= angle;
}

}  // namespace zorez::tools
