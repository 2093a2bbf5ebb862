#pragma once
// The engine's navigation: the mesh in use, the enabled agents and obstacles,
// and the step that walks every agent once per frame (after the frame waits,
// before the tweens), in the order the agents were enabled.
//
// A step: every agent takes its desired velocity from its path; neighbours
// are found in a uniform grid of 2-unit cells hashed into a table of twice as
// many buckets as agents, rebuilt every step (linear in the number of
// agents); each agent steers around the nearest few neighbours of equal or
// higher importance and the enabled obstacles ahead, moves, is pushed out of
// what it overlaps (fully by more important ones, half-way between equals)
// and is kept on the mesh. The same inputs and deltas give the same positions.
#include <memory>
#include <vector>

#include "engine/navigation/NavMeshData.h"
#include "engine/navigation/NeighbourGrid.h"
#include "engine/navigation/ObstacleFootprint.h"
#include "engine/runtime/EngineSystem.h"

namespace engine {

class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;

class NavigationSystem : public EngineSystem {
public:
    // The system of the running engine.
    static NavigationSystem& Current();

    // The mesh of the most recently enabled surface that built one, or nullptr.
    NavMeshData* mesh() const { return _mesh.get(); }
    // Changes whenever the mesh in use changes.
    int meshGeneration() const { return _generation; }

    void AddSurface(NavMeshSurface* surface);
    void RemoveSurface(NavMeshSurface* surface);
    void AddAgent(NavMeshAgent* agent);
    void RemoveAgent(NavMeshAgent* agent);
    void AddObstacle(NavMeshObstacle* obstacle);
    void RemoveObstacle(NavMeshObstacle* obstacle);

    void Step(float deltaTime) override;

private:
    void ChooseMesh();
    void Steer(NavMeshAgent& agent, std::size_t index, float dt);
    Vector3 AvoidObstacles(const NavMeshAgent& agent, Vector3 velocity) const;
    void ResolveOverlaps();

    std::vector<NavMeshSurface*> _surfaces;
    std::shared_ptr<NavMeshData> _mesh;
    int _generation = 0;
    std::vector<NavMeshAgent*> _agents;
    std::vector<NavMeshObstacle*> _obstacles;
    std::vector<ObstacleFootprint> _footprints;
    NeighbourGrid _grid;
    std::vector<NavMeshAgent*> _stepping;
    std::vector<Vector3> _push;
};

}  // namespace engine
