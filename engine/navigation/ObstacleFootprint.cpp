/*
 * Answers two questions on the ground plane: how to push an overlapping circle out of an obstacle,
 * and how far a ray runs before it meets the grown shape. Both flatten the offset from center,
 * then measure it directly for a circle or project it on axisX and axisZ for a rectangle.
 */
#include "engine/navigation/ObstacleFootprint.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/GroundPlane.h"

namespace engine {
namespace {
// Narrows [enter, exit] to where a ray is inside the slab |x| <= half.
bool Slab(float origin, float dir, float half, float& enter, float& exit) {
    if (std::fabs(dir) < 1e-9f) return std::fabs(origin) <= half;
    float a = (-half - origin) / dir, b = (half - origin) / dir;
    if (a > b) std::swap(a, b);
    enter = std::max(enter, a);
    exit = std::min(exit, b);
    return enter <= exit;
}
}  // namespace

float ObstacleFootprint::BoundingRadius() const {
    return circle ? halfX : std::sqrt(halfX * halfX + halfZ * halfZ);
}

Vector3 ObstacleFootprint::PushOut(Vector3 p, float radius) const {
    Vector3 d = ground::Flat(p - center);
    if (circle) {
        float dist = d.Magnitude(), need = halfX + radius;
        if (dist >= need) return {};
        Vector3 dir = dist > 1e-6f ? d * (1.f / dist) : axisX;
        return dir * (need - dist);
    }
    float lx = Vector3::Dot(d, axisX), lz = Vector3::Dot(d, axisZ);
    float qx = std::clamp(lx, -halfX, halfX), qz = std::clamp(lz, -halfZ, halfZ);
    if (qx != lx || qz != lz) {
        Vector3 out = axisX * (lx - qx) + axisZ * (lz - qz);
        float dist = out.Magnitude();
        if (dist >= radius) return {};
        return out * ((radius - dist) / dist);
    }
    // The centre is inside the rectangle, so it leaves by the nearer face: with halfX 2, lx -1.5
    // and radius 1 the push is -1.5, ending at -3.
    float toX = halfX - std::fabs(lx), toZ = halfZ - std::fabs(lz);
    if (toX <= toZ) return axisX * ((lx < 0.f ? -1.f : 1.f) * (toX + radius));
    return axisZ * ((lz < 0.f ? -1.f : 1.f) * (toZ + radius));
}

float ObstacleFootprint::RayDistance(Vector3 p, Vector3 dir, float margin) const {
    Vector3 d = ground::Flat(p - center);
    if (circle) {
        float r = halfX + margin;
        // The quadratic leaves out the square of dir, so dir must have unit length. Head-on from 5
        // away with r 2, b is -5, c 21, disc 4 and the result 3.
        float b = Vector3::Dot(d, dir), c = d.SqrMagnitude() - r * r;
        if (c <= 0.f) return 0.f;
        float disc = b * b - c;
        if (b > 0.f || disc < 0.f) return -1.f;
        return -b - std::sqrt(disc);
    }
    // Because enter starts at 0, a rectangle behind the ray misses and a start inside gives 0.
    float enter = 0.f, exit = 1e30f;
    if (!Slab(Vector3::Dot(d, axisX), Vector3::Dot(dir, axisX), halfX + margin, enter, exit)) return -1.f;
    if (!Slab(Vector3::Dot(d, axisZ), Vector3::Dot(dir, axisZ), halfZ + margin, enter, exit)) return -1.f;
    return enter;
}

}  // namespace engine
