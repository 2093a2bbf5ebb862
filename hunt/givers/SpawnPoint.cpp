/*
 * Gives a home area's centre and random points in it, from the marker's transform and the authored
 * range.
 */
#include "hunt/givers/SpawnPoint.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace zorez::givers {

engine::Vector3 SpawnPoint::Position() const {
    return transform()->position();
}

engine::Vector3 SpawnPoint::GetRandomPosition() const {
    const engine::Vector3 u = engine::Random::InsideUnitSphere();
    const engine::Vector3 p = Position();
    // With range 3, marker (10, 0, 10) and u (0.5, 0.8, -0.2), the point is (11.5, 0, 9.4).
    return {p.x + u.x * _range, p.y, p.z + u.z * _range};
}

void SpawnPoint::Deserialize(engine::SceneReader& reader) {
    _range = reader.Float("range", _range);
}

}  // namespace zorez::givers
