/*
 * Guards navigation queries before passing them to the current system's mesh. A missing mesh and a
 * point that is not finite take the same route: MeshFor gives null and the query returns its own
 * "nothing found" result.
 */
#include "engine/navigation/NavMesh.h"

#include <cmath>
#include <limits>

#include "engine/navigation/GroundPlane.h"
#include "engine/navigation/NavigationSystem.h"

namespace engine {
namespace {
NavMeshData* MeshFor(Vector3 a, Vector3 b) {
    return ground::IsFinite(a) && ground::IsFinite(b) ? NavigationSystem::Current().mesh() : nullptr;
}
}  // namespace

NavMeshHit NavMesh::SamplePosition(Vector3 p, float maxDistance) {
    NavMeshData* mesh = MeshFor(p, p);
    return mesh ? mesh->SamplePosition(p, maxDistance) : NavMeshHit{};
}

NavMeshPath NavMesh::CalculatePath(Vector3 from, Vector3 to) {
    NavMeshData* mesh = MeshFor(from, to);
    return mesh ? mesh->CalculatePath(from, to, kQueryExtent) : NavMeshPath{};
}

NavMeshHit NavMesh::Raycast(Vector3 from, Vector3 to) {
    NavMeshData* mesh = MeshFor(from, to);
    // The fallback reports a hit at the start with distance 0, so a caller does not take the way
    // as free.
    return mesh ? mesh->Raycast(from, to, kQueryExtent) : NavMeshHit{true, from, 0.f};
}

float NavMesh::DistanceToMesh(Vector3 p, float maxDistance) {
    NavMeshData* mesh = MeshFor(p, p);
    // Infinity compares as farther than any finite limit, so a distance test fails without a
    // special case.
    return mesh ? mesh->DistanceToMesh(p, maxDistance) : std::numeric_limits<float>::infinity();
}

}  // namespace engine
