#pragma once
// Queries on the running engine's navigation mesh (see NavigationSystem).
// Without a mesh nothing is found, every path is invalid and every ray is
// stopped where it starts.
#include "engine/core/Vector3.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMesh {
public:
    // How far path and ray ends are snapped onto the mesh.
    static constexpr Vector3 kQueryExtent{2.f, 2.f, 2.f};

    // The nearest mesh point within a sphere of radius maxDistance around p.
    static NavMeshHit SamplePosition(Vector3 p, float maxDistance);
    // The corners of the path between two points (ends snapped within kQueryExtent).
    static NavMeshPath CalculatePath(Vector3 from, Vector3 to);
    // Walks the straight line from one point toward another over the mesh; hit
    // when an edge of the mesh stops it, at the point where it stopped.
    static NavMeshHit Raycast(Vector3 from, Vector3 to);
    // Distance from p to the nearest mesh point within maxDistance, or infinity.
    static float DistanceToMesh(Vector3 p, float maxDistance = 100.f);
};

}  // namespace engine
