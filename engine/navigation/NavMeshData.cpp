/*
 * Owns a Detour mesh together with one query object and answers position questions on it. The
 * other queries first snap their points onto the mesh through FindNearest, where a polygon
 * reference of 0 means that nothing was near enough. They share _query, whose node pool is
 * rewritten by a path search, so CalculatePath must not run on the same object from two threads at
 * once.
 */
#include "engine/navigation/NavMeshData.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {
// Search nodes of the path finder; a few times the longest corridor.
constexpr int kQueryNodes = 4096;
}  // namespace

std::shared_ptr<NavMeshData> NavMeshData::Create(dtNavMesh* mesh) {
    std::shared_ptr<NavMeshData> data(new NavMeshData());
    data->_mesh = mesh;
    data->_query = dtAllocNavMeshQuery();
    // Returning nullptr destroys data and the mesh with it, so the caller must not free the mesh
    // after a failure.
    if (data->_query == nullptr || dtStatusFailed(data->_query->init(mesh, kQueryNodes))) return nullptr;
    return data;
}

NavMeshData::~NavMeshData() {
    // The query goes first because it refers to the mesh.
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

dtPolyRef NavMeshData::FindNearest(Vector3 p, Vector3 halfExtents, Vector3* nearest) const {
    const float center[3] = {p.x, p.y, p.z};
    const float extents[3] = {halfExtents.x, halfExtents.y, halfExtents.z};
    dtPolyRef ref = 0;
    float point[3] = {p.x, p.y, p.z};
    if (dtStatusFailed(_query->findNearestPoly(center, extents, &_filter, &ref, point))) return 0;
    // Finding nothing is not a failed status, so ref decides; nearest is then left as it was.
    if (ref != 0 && nearest != nullptr) *nearest = {point[0], point[1], point[2]};
    return ref;
}

NavMeshHit NavMeshData::SamplePosition(Vector3 p, float maxDistance) const {
    NavMeshHit result;
    // Written this way round, the test also refuses NaN.
    if (!(maxDistance >= 0.f)) return result;
    Vector3 nearest;
    if (FindNearest(p, {maxDistance, maxDistance, maxDistance}, &nearest) == 0) return result;
    float distance = Vector3::Distance(p, nearest);
    // The search used a box, whose corners reach past the sphere: for maxDistance 1, a point 0.9
    // away in both x and z is 1.27 off and is refused.
    if (distance > maxDistance) return result;
    result.hit = true;
    result.position = nearest;
    result.distance = distance;
    return result;
}

NavMeshPath NavMeshData::CalculatePath(Vector3 from, Vector3 to, Vector3 halfExtents) const {
    NavMeshPath path;
    Vector3 start, end;
    dtPolyRef startRef = FindNearest(from, halfExtents, &start);
    dtPolyRef endRef = FindNearest(to, halfExtents, &end);
    if (startRef == 0 || endRef == 0) return path;
    dtPolyRef polys[kMaxPathPolygons];
    int count = 0;
    dtStatus status = _query->findPath(startRef, endRef, &start.x, &end.x, &_filter, polys, &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return path;
    // The corridor can stop short because the end is unreachable or because the way takes more
    // than kMaxPathPolygons polygons. Either way the end moves to the closest point of the last
    // polygon, so the corners stay inside the corridor.
    bool partial = polys[count - 1] != endRef;
    if (partial) _query->closestPointOnPoly(polys[count - 1], &end.x, &end.x, nullptr);
    float corners[kMaxPathPolygons * 3];
    int cornerCount = 0;
    _query->findStraightPath(&start.x, &end.x, polys, count, corners, nullptr, nullptr, &cornerCount, kMaxPathPolygons);
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back({corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]});
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return path;
}

NavMeshHit NavMeshData::Raycast(Vector3 from, Vector3 to, Vector3 halfExtents) const {
    NavMeshHit result;
    Vector3 start;
    dtPolyRef startRef = FindNearest(from, halfExtents, &start);
    if (startRef == 0) {
        result.hit = true;
        result.position = from;
        return result;
    }
    float t = 0.f;
    float normal[3];
    dtPolyRef visited[kMaxPathPolygons];
    int visitedCount = 0;
    _query->raycast(startRef, &start.x, &to.x, &_filter, &t, normal, visited, &visitedCount, kMaxPathPolygons);
    Vector3 flatEnd{to.x, start.y, to.z};
    // The ray is followed in x and z only, and a t of 1 or more means no edge stopped it. The
    // height then comes from the last polygon visited, or stays start.y if that lookup fails.
    if (t >= 1.f) {
        result.position = flatEnd;
        float height = start.y;
        if (visitedCount > 0 && dtStatusSucceed(_query->getPolyHeight(visited[visitedCount - 1], &flatEnd.x, &height)))
            result.position.y = height;
        result.distance = Vector3::Distance(start, result.position);
        return result;
    }
    result.hit = true;
    result.position = Vector3::Lerp(start, flatEnd, t);
    result.distance = Vector3::Distance(start, result.position);
    return result;
}

float NavMeshData::DistanceToMesh(Vector3 p, float maxDistance) const {
    NavMeshHit hit = SamplePosition(p, maxDistance);
    return hit.hit ? hit.distance : std::numeric_limits<float>::infinity();
}

}  // namespace engine
