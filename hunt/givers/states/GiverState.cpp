/*
 * Finds walkable points for the states. A random home point may lie off the mesh, so it is snapped
 * to it.
 */
#include "hunt/givers/states/GiverState.h"

#include "engine/navigation/NavMesh.h"
#include "hunt/givers/SpawnPoint.h"

namespace zorez::givers {

std::optional<engine::Vector3> GiverState::SampleHomeArea() const {
    return SampleMesh(Giver().SpawnPoint()->GetRandomPosition());
}

std::optional<engine::Vector3> GiverState::SampleMesh(engine::Vector3 point) {
    const engine::NavMeshHit hit = engine::NavMesh::SamplePosition(point, 1.f);
    // Callers must handle the empty result, which means no mesh lies within 1 unit.
    if (!hit.hit)
        return std::nullopt;
    return hit.position;
}

}  // namespace zorez::givers
