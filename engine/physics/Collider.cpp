/*
 * Places the collider's size in the world as a box, and reads that size from scene data.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace engine {

Bounds Collider::bounds() const {
    Transform* t = transform();
    if (!t)
        return Bounds({}, _size);
    Vector3 size = Vector3::Scale(_size, t->lossyScale());
    // A mirroring scale gives a negative size: 2 scaled by -3 becomes 6 here.
    return Bounds(t->position(), {std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)});
}

void Collider::Deserialize(SceneReader& reader) {
    _size = reader.Vec3("size", _size);
}

}  // namespace engine
