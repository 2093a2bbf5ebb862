#pragma once
// A unit that walks over the navigation mesh.
//
// SetDestination finds the path inside the call (pathPending is never true),
// so hasPath, pathStatus and remainingDistance are right at once. A
// destination off the mesh is snapped to the nearest mesh point within
// kSnapExtent (2 units across, 2 units up or down); an unreachable one gives
// the partial path to the reachable point nearest to it; with no mesh point
// near, the call returns false and the path stays as it was.
//
// Every frame, after the frame waits (NavigationSystem), the agent turns its
// velocity toward the next corner by at most acceleration × dt, brakes so that
// it comes to rest stoppingDistance short of the end, steers around
// neighbours and obstacles, and writes its position (and, with
// updateRotation, its facing) to the transform. At time scale 0 nothing
// moves. Move and Warp act at once.
#include <recastnavigation/DetourPathCorridor.h>

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/Component.h"

namespace engine {

class NavigationSystem;

class NavMeshAgent : public ComponentOf<NavMeshAgent> {
public:
    // How close to its stopping point an agent has arrived (the corridor
    // drops corners nearer than this).
    static constexpr float kArrivedSlack = 0.01f;
    // How far a destination, warp or (re-)enabled agent looks for the mesh.
    static constexpr Vector3 kSnapExtent{2.f, 2.f, 2.f};

    NavMeshAgent();
    NavMeshAgent(const NavMeshAgent& other);
    ~NavMeshAgent() override;

    float speed() const { return _speed; }
    void SetSpeed(float value) { _speed = value; }
    // Degrees per second.
    float angularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float value) { _angularSpeed = value; }
    float acceleration() const { return _acceleration; }
    void SetAcceleration(float value) { _acceleration = value; }
    float stoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float value) { _stoppingDistance = value; }
    float radius() const { return _radius; }
    void SetRadius(float value) { _radius = value; }
    float height() const { return _height; }
    void SetHeight(float value) { _height = value; }
    bool updateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool value) { _updateRotation = value; }
    // 0 (most important) to 99; an agent steers around neighbours whose number is at most its own.
    int avoidancePriority() const { return _avoidancePriority; }
    void SetAvoidancePriority(int value);
    bool isStopped() const { return _isStopped; }
    void SetIsStopped(bool value) { _isStopped = value; }

    bool SetDestination(Vector3 target);
    // The destination snapped onto the mesh (beyond the end of a partial path).
    Vector3 destination() const { return _destination; }
    bool hasPath() const { return _hasPath; }
    bool pathPending() const { return false; }
    NavMeshPathStatus pathStatus() const { return _hasPath ? _pathStatus : NavMeshPathStatus::PathInvalid; }
    // Length of the path still ahead; 0 without a path. A partial path adds
    // the straight gap from its end to the destination, so an agent standing
    // at the end of a partial path has not arrived.
    float remainingDistance() const;
    // The corners still ahead, from the agent's position to the end.
    NavMeshPath path() const;
    void ResetPath();
    Vector3 velocity() const { return _velocity; }
    // Moves over the mesh by the offset at once, sliding along its edges.
    void Move(Vector3 offset);
    // Teleports to the mesh point nearest to p and clears the path.
    bool Warp(Vector3 p);
    bool isOnNavMesh() const;
    // Where the agent stands on the mesh.
    Vector3 nextPosition() const { return _position; }

    void Deserialize(SceneReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationSystem;

    // Places the agent on the mesh near p; false when no mesh point is near.
    bool PlaceOnMesh(Vector3 p);
    void ClearState();
    // Follows a transform moved by someone else.
    void SyncFromTransform();
    void WriteTransform();
    bool EnsurePlaced();
    // The agent's desired velocity for this frame, from the corners ahead.
    Vector3 DesiredVelocity(float* endDistance);
    void Turn(float dt);

    float _speed = 3.5f;
    float _angularSpeed = 120.f;
    float _acceleration = 8.f;
    float _stoppingDistance = 0.f;
    float _radius = 0.5f;
    float _height = 2.f;
    bool _updateRotation = true;
    int _avoidancePriority = 50;
    bool _isStopped = false;

    NavigationSystem* _system = nullptr;
    mutable dtPathCorridor _corridor;
    int _meshGeneration = -1;
    bool _placed = false;
    bool _hasPath = false;
    NavMeshPathStatus _pathStatus = NavMeshPathStatus::PathInvalid;
    Vector3 _destination;
    Vector3 _position;
    Vector3 _written;
    Vector3 _velocity;
    // Scratch of a step.
    Vector3 _desired;
    Vector3 _planned;
    float _endDistance = -1.f;
    bool _arriving = false;
};

}  // namespace engine
