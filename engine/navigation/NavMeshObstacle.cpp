/*
 * Describes an obstacle as an upright footprint in world space and keeps it listed in the current
 * NavigationSystem while it is enabled. The footprint is worked out from the transform at each
 * call, so a moved, turned or scaled object needs no update step here.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/GroundPlane.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
Vector3 FlatUnit(Vector3 v, Vector3 fallback) {
    v = ground::Flat(v);
    float m = v.Magnitude();
    // A length near 0 gives no usable direction, so the fallback stands in.
    return m > 1e-6f ? v * (1.f / m) : fallback;
}
}  // namespace

ObstacleFootprint NavMeshObstacle::footprint() const {
    Transform* t = transform();
    Vector3 scale = t->lossyScale();
    ObstacleFootprint f;
    f.circle = _shape == NavMeshObstacleShape::Capsule;
    f.center = t->TransformPoint(_center);
    Quaternion rotation = t->rotation();
    f.axisX = FlatUnit(rotation * Vector3::Right(), Vector3::Right());
    f.axisZ = FlatUnit(rotation * Vector3::Forward(), Vector3::Forward());
    float h;
    if (f.circle) {
        // A circle cannot stretch, so the larger scale wins: radius 0.5 under scale (2, 1, 3)
        // becomes 1.5. Negative, mirroring scales count by their size.
        f.halfX = f.halfZ = _radius * std::max(std::fabs(scale.x), std::fabs(scale.z));
        h = _height * std::fabs(scale.y);
    } else {
        f.halfX = _size.x * std::fabs(scale.x) * 0.5f;
        f.halfZ = _size.z * std::fabs(scale.z) * 0.5f;
        h = _size.y * std::fabs(scale.y);
    }
    f.bottom = f.center.y - h * 0.5f;
    f.top = f.center.y + h * 0.5f;
    return f;
}

void NavMeshObstacle::Deserialize(SceneReader& reader) {
    // An unknown shape is reported and leaves _shape as it was; the fields after it are still
    // read.
    std::string shape = reader.String("shape", "Capsule");
    if (shape == "Box")
        _shape = NavMeshObstacleShape::Box;
    else if (shape == "Capsule")
        _shape = NavMeshObstacleShape::Capsule;
    else
        reader.Error("shape", "unknown shape '" + shape + "' (Capsule or Box)");
    _center = reader.Vec3("center", _center);
    _radius = reader.Float("radius", _radius);
    _height = reader.Float("height", _height);
    _size = reader.Vec3("size", _size);
}

void NavMeshObstacle::OnEnable() { NavigationSystem::Current().AddObstacle(this); }

void NavMeshObstacle::OnDisable() { NavigationSystem::Current().RemoveObstacle(this); }

}  // namespace engine
