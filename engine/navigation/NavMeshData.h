#pragma once
// A built navigation mesh (one Detour mesh) with its query object. Every
// position query of the engine goes through here.
#include <memory>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Vector3.h"
#include "engine/navigation/NavMeshHit.h"
#include "engine/navigation/NavMeshPath.h"

namespace engine {

class NavMeshData {
public:
    // Longest polygon corridor a path keeps.
    static constexpr int kMaxPathPolygons = 256;

    // Takes the mesh; gives nullptr when the query cannot be set up.
    static std::shared_ptr<NavMeshData> Create(dtNavMesh* mesh);
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    dtNavMesh& mesh() const { return *_mesh; }
    dtNavMeshQuery& query() const { return *_query; }
    const dtQueryFilter& filter() const { return _filter; }

    // The polygon and point nearest to p inside the box p ± halfExtents; 0 when none.
    dtPolyRef FindNearest(Vector3 p, Vector3 halfExtents, Vector3* nearest) const;
    // The nearest mesh point within a sphere of radius maxDistance.
    NavMeshHit SamplePosition(Vector3 p, float maxDistance) const;
    // The corners from one point to another, snapped within halfExtents;
    // partial when the end cannot be reached (it then ends nearest to it).
    NavMeshPath CalculatePath(Vector3 from, Vector3 to, Vector3 halfExtents) const;
    // Walks a straight line over the mesh; hit when an edge stops it first.
    NavMeshHit Raycast(Vector3 from, Vector3 to, Vector3 halfExtents) const;
    // Distance from p to the nearest mesh point within maxDistance, or infinity.
    float DistanceToMesh(Vector3 p, float maxDistance) const;

private:
    NavMeshData() = default;

    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtQueryFilter _filter;
};

}  // namespace engine
