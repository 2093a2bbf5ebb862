/*
 * Keeps an agent attached to the navigation mesh and works out how it wants to move along its
 * path. Enabling registers it with the navigation system and places it; SetDestination then fills
 * the corridor, from which path and DesiredVelocity read the corners ahead. The corridor,
 * _position and the transform describe the same place and must be changed together. Calls that
 * move or route the agent first make sure it is placed and pick up outside changes to the
 * transform.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/navigation/GroundPlane.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
constexpr int kCornersAhead = 8;

}  // namespace

// The corridor needs its polygon buffer before any reset or setCorridor call.
NavMeshAgent::NavMeshAgent() { _corridor.init(NavMeshData::kMaxPathPolygons); }

// Copies the settings only. The corridor owns its buffer, so the copy gets a new one and starts
// unplaced, without a path or a system, until it is enabled.
NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : ComponentOf<NavMeshAgent>(other),
      _speed(other._speed),
      _angularSpeed(other._angularSpeed),
      _acceleration(other._acceleration),
      _stoppingDistance(other._stoppingDistance),
      _radius(other._radius),
      _height(other._height),
      _updateRotation(other._updateRotation),
      _avoidancePriority(other._avoidancePriority) {
    _corridor.init(NavMeshData::kMaxPathPolygons);
}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::SetAvoidancePriority(int value) { _avoidancePriority = std::clamp(value, 0, 99); }

void NavMeshAgent::OnEnable() {
    _system = &NavigationSystem::Current();
    ClearState();
    _isStopped = false;
    // Registered even if no mesh is near, since EnsurePlaced can place the agent later.
    _system->AddAgent(this);
    if (PlaceOnMesh(transform()->position())) WriteTransform();
}

void NavMeshAgent::OnDisable() {
    if (_system != nullptr) _system->RemoveAgent(this);
    ClearState();
    _isStopped = false;
    _placed = false;
}

void NavMeshAgent::ClearState() {
    _hasPath = false;
    _pathStatus = NavMeshPathStatus::PathInvalid;
    _velocity = {};
    _desired = {};
    _endDistance = -1.f;
    // The corridor can only be reset onto a known polygon, so callers that lose the mesh clear
    // _placed first.
    if (_placed) _corridor.reset(_corridor.getFirstPoly(), &_position.x);
}

// Changes nothing when it fails. On success it leaves the path flags and the transform alone;
// callers follow with ClearState and WriteTransform.
bool NavMeshAgent::PlaceOnMesh(Vector3 p) {
    NavMeshData* mesh = _system != nullptr ? _system->mesh() : nullptr;
    if (mesh == nullptr) return false;
    Vector3 nearest;
    dtPolyRef ref = mesh->FindNearest(p, kSnapExtent, &nearest);
    if (ref == 0) return false;
    _position = nearest;
    _corridor.reset(ref, &_position.x);
    _placed = true;
    _meshGeneration = _system->meshGeneration();
    return true;
}

bool NavMeshAgent::isOnNavMesh() const {
    // Polygon references belong to the mesh they came from, so a placement made on an earlier
    // generation no longer counts.
    return _placed && _system != nullptr && _system->mesh() != nullptr &&
           _meshGeneration == _system->meshGeneration() && isActiveAndEnabled();
}

bool NavMeshAgent::EnsurePlaced() {
    if (!isActiveAndEnabled()) return false;
    if (isOnNavMesh()) return true;
    // Cleared before ClearState so that the corridor is not reset with a polygon of a replaced
    // mesh.
    _placed = false;
    ClearState();
    if (!PlaceOnMesh(transform()->position())) return false;
    WriteTransform();
    return true;
}

void NavMeshAgent::SyncFromTransform() {
    Vector3 at = transform()->position();
    // The limit is squared: moves up to 0.0001 units count as rounding, not as someone else's
    // move.
    if (Vector3::SqrDistance(at, _written) <= 1e-8f) return;
    bool hadPath = _hasPath;
    Vector3 destination = _destination;
    if (!PlaceOnMesh(at)) {
        _placed = false;
        ClearState();
        return;
    }
    ClearState();
    WriteTransform();
    // The nested call comes back here, but WriteTransform has just refreshed _written, so it
    // returns at the distance check. ClearState dropped the old route, which started from the
    // former place.
    if (hadPath) SetDestination(destination);
}

void NavMeshAgent::WriteTransform() {
    transform()->SetPosition(_position);
    // Read back rather than copied from _position, so rounding inside the transform is not
    // mistaken for an outside move.
    _written = transform()->position();
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    if (!ground::IsFinite(target)) {
        Log::Warning("NavMeshAgent of '" + name() + "': SetDestination refused a point that is not finite");
        return false;
    }
    if (!EnsurePlaced()) return false;
    SyncFromTransform();
    // Syncing may have found the transform moved away from the mesh, which leaves no start
    // polygon.
    if (!_placed) return false;
    NavMeshData& mesh = *_system->mesh();
    Vector3 end;
    dtPolyRef endRef = mesh.FindNearest(target, kSnapExtent, &end);
    if (endRef == 0) return false;
    dtPolyRef startRef = _corridor.getFirstPoly();
    dtPolyRef polys[NavMeshData::kMaxPathPolygons];
    int count = 0;
    dtStatus status = mesh.query().findPath(startRef, endRef, &_position.x, &end.x, &mesh.filter(), polys, &count,
                                            NavMeshData::kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return false;
    // When the goal cannot be reached, the search still succeeds with a route to the polygon
    // nearest to it, so the last polygon tells the two cases apart.
    bool partial = polys[count - 1] != endRef;
    _destination = end;
    // Moves end to the closest point of the last reachable polygon, while _destination keeps the
    // snapped goal. remainingDistance measures the gap between them.
    if (partial) mesh.query().closestPointOnPoly(polys[count - 1], &_destination.x, &end.x, nullptr);
    // Reset sets the corridor's start position; setCorridor then supplies only the target and the
    // polygons.
    _corridor.reset(startRef, &_position.x);
    _corridor.setCorridor(&end.x, polys, count);
    _hasPath = true;
    _pathStatus = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

NavMeshPath NavMeshAgent::path() const {
    NavMeshPath result;
    if (!_hasPath || !isOnNavMesh()) return result;
    float verts[NavMeshData::kMaxPathPolygons * 3];
    unsigned char flags[NavMeshData::kMaxPathPolygons];
    dtPolyRef refs[NavMeshData::kMaxPathPolygons];
    NavMeshData& mesh = *_system->mesh();
    int count = _corridor.findCorners(verts, flags, refs, NavMeshData::kMaxPathPolygons, &mesh.query(), &mesh.filter());
    result.status = _pathStatus;
    // The corners found lie ahead of the agent, so its own position is added to make the length
    // start there.
    result.corners.push_back(_position);
    for (int i = 0; i < count; ++i) result.corners.push_back({verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]});
    return result;
}

float NavMeshAgent::remainingDistance() const {
    NavMeshPath ahead = path();
    float length = ahead.Length();
    // With 3 units to the end of a partial path and a gap of 4 beyond it, the result is 7.
    if (ahead.status == NavMeshPathStatus::PathPartial && !ahead.corners.empty())
        length += Vector3::Distance(ahead.corners.back(), _destination);
    return length;
}

// Unlike ClearState, this keeps the current velocity.
void NavMeshAgent::ResetPath() {
    _hasPath = false;
    _pathStatus = NavMeshPathStatus::PathInvalid;
    if (_placed) _corridor.reset(_corridor.getFirstPoly(), &_position.x);
}

void NavMeshAgent::Move(Vector3 offset) {
    if (!ground::IsFinite(offset)) {
        Log::Warning("NavMeshAgent of '" + name() + "': Move refused an offset that is not finite");
        return;
    }
    if (!EnsurePlaced()) return;
    SyncFromTransform();
    if (!_placed) return;
    NavMeshData& mesh = *_system->mesh();
    Vector3 target = _position + offset;
    // Moves along the mesh surface and may stop short of the target, so the position reached is
    // read back from the corridor.
    _corridor.movePosition(&target.x, &mesh.query(), &mesh.filter());
    const float* at = _corridor.getPos();
    _position = {at[0], at[1], at[2]};
    // Without a path the corridor would keep a trail of polygons back to its old target; the reset
    // leaves just the one underfoot.
    if (!_hasPath) _corridor.reset(_corridor.getFirstPoly(), &_position.x);
    WriteTransform();
}

bool NavMeshAgent::Warp(Vector3 p) {
    if (!ground::IsFinite(p)) {
        Log::Warning("NavMeshAgent of '" + name() + "': Warp refused a point that is not finite");
        return false;
    }
    // Placing comes first, so a failed warp leaves the position and path untouched.
    if (!isActiveAndEnabled() || !PlaceOnMesh(p)) return false;
    ClearState();
    WriteTransform();
    return true;
}

// Needs a placed agent and a mesh when there is a path. An endDistance of -1 means the end is not
// yet among the corners looked at, so no braking applies.
Vector3 NavMeshAgent::DesiredVelocity(float* endDistance) {
    *endDistance = -1.f;
    if (!_hasPath) return {};
    NavMeshData& mesh = *_system->mesh();
    float verts[kCornersAhead * 3];
    unsigned char flags[kCornersAhead];
    dtPolyRef refs[kCornersAhead];
    int count = _corridor.findCorners(verts, flags, refs, kCornersAhead, &mesh.query(), &mesh.filter());
    // The corridor drops corners it has practically reached, so none left means the agent is at
    // the end.
    if (count == 0) {
        *endDistance = 0.f;
        return {};
    }
    // Only when the last corner is the path's end do the summed segments give the whole remaining
    // length.
    if (flags[count - 1] & DT_STRAIGHTPATH_END) {
        float length = 0.f;
        Vector3 from = _position;
        for (int i = 0; i < count; ++i) {
            Vector3 corner{verts[i * 3], verts[i * 3 + 1], verts[i * 3 + 2]};
            length += Vector3::Distance(from, corner);
            from = corner;
        }
        *endDistance = length;
    }
    // Checked after the distance is known, so a stopped agent still reports how far the end is.
    if (_isStopped) return {};
    float wanted = _speed;
    if (*endDistance >= 0.f) {
        float ahead = *endDistance - _stoppingDistance;
        if (ahead <= kArrivedSlack) return {};
        // Braking at half the acceleration leaves room for the frame steps.
        wanted = std::min(wanted, std::sqrt(std::max(_acceleration, 0.f) * ahead));
    }
    Vector3 toward = ground::Flat(Vector3{verts[0], verts[1], verts[2]} - _position);
    float length = toward.Magnitude();
    // Avoids dividing by a length near zero when the corner is directly above, below or at the
    // agent.
    if (length < 1e-5f) return {};
    return toward * (wanted / length);
}

void NavMeshAgent::Turn(float dt) {
    Vector3 flat = ground::Flat(_velocity);
    // Below 0.1 units per second the direction is too unsteady to face, so the agent keeps its
    // rotation.
    if (!_updateRotation || flat.SqrMagnitude() < 0.01f) return;
    float current = transform()->eulerAngles().y;
    // Yaw 0 faces +z and 90 faces +x, hence x before z; the factor turns radians into degrees.
    float wanted = std::atan2(flat.x, flat.z) * 57.29578f;
    // Picks the shorter way round: from 350 to 10 gives -340 + 540 = 200, then 200 - 180 = 20
    // degrees instead of -340.
    float delta = std::fmod(wanted - current + 540.f, 360.f) - 180.f;
    float step = _angularSpeed * dt;
    // At 120 degrees per second and a dt of 0.02 the turn is at most 2.4 degrees. Pitch and roll
    // are set to zero.
    transform()->SetRotation(Quaternion::Euler(0.f, current + std::clamp(delta, -step, step), 0.f));
}

void NavMeshAgent::Deserialize(SceneReader& reader) {
    _speed = reader.Float("speed", _speed);
    _angularSpeed = reader.Float("angularSpeed", _angularSpeed);
    _acceleration = reader.Float("acceleration", _acceleration);
    _stoppingDistance = reader.Float("stoppingDistance", _stoppingDistance);
    _radius = reader.Float("radius", _radius);
    _height = reader.Float("height", _height);
    _updateRotation = reader.Bool("updateRotation", _updateRotation);
    // Goes through the setter so that a value from the scene is clamped to 0 to 99 too.
    SetAvoidancePriority(reader.Int("avoidancePriority", _avoidancePriority));
}

}  // namespace engine
