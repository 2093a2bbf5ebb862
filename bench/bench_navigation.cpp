// The cost of one navigation step for N agents walking to random places on an
// island-sized mesh with blocks, beside Detour's own crowd (dtCrowd) updating
// the same number of agents on the same mesh. BM_AgentsStep_<N> should cost at
// most 1.5 times BM_DtCrowdUpdate_<N> and grow linearly with N (neighbours come
// from a hashed uniform grid rebuilt every step).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <recastnavigation/DetourCrowd.h>

#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace engine;

// Simulated time per step, the same for both benchmarks, so they advance their agents equally.
constexpr float kDelta = 1.f / 60.f;
// Frames between looks for agents that arrived and need a new place.
constexpr int kRetargetEvery = 30;

// An 80 × 80 island with a 7 × 7 grid of 3 × 3 blocks.
std::vector<NavMeshPiece> Ground() { return {NavMeshPiece::Box({0.f, -0.1f, 0.f}, {80.f, 0.2f, 80.f})}; }
// Centres run from 10 * -3 + 5 = -25 to 10 * 3 + 5 = 35 on both axes. At a spacing of 10 and a
// width of 3, lanes 7 wide remain between neighbouring blocks.
std::vector<NavMeshPiece> Blocks() {
    std::vector<NavMeshPiece> blocks;
    for (int x = -3; x <= 3; ++x)
        for (int z = -3; z <= 3; ++z)
            blocks.push_back(NavMeshPiece::Box({10.f * x + 5.f, 1.f, 10.f * z + 5.f}, {3.f, 2.f, 3.f}));
    return blocks;
}

// Walkable places, the same for both benchmarks.
const std::vector<Vector3>& Places(const NavMeshData& mesh) {
    // Filled once, from the mesh of the first call; later calls return the same list whatever mesh
    // they pass. That holds only because both benchmarks build from the same Ground and Blocks.
    static std::vector<Vector3> places = [&mesh] {
        std::mt19937 random(7);
        // Samples stay 2 units inside the island's edges, which lie at 40 on either side.
        std::uniform_real_distribution<float> coordinate(-38.f, 38.f);
        std::vector<Vector3> found;
        while (found.size() < 4096) {
            // Points with no walkable spot within reach are drawn again, so the mesh needs
            // walkable ground in this range for the loop to end.
            NavMeshHit hit = mesh.SamplePosition({coordinate(random), 0.f, coordinate(random)}, 1.f);
            if (hit.hit) found.push_back(hit.position);
        }
        return found;
    }();
    return places;
}

void BM_AgentsStep(benchmark::State& state, int count) {
    Log::SetConsoleEnabled(false);
    Engine host;
    host.CreateScene("Island", 0);
    GameObject* ground = host.CreateGameObject("Ground");
    // The object is inactive while the surface receives its pieces, so the surface becomes active
    // with both lists filled. Its data is read only after that.
    ground->SetActive(false);
    auto* surface = ground->AddComponent<NavMeshSurface>();
    surface->ground() = Ground();
    surface->blocking() = Blocks();
    ground->SetActive(true);
    const std::vector<Vector3>& places = Places(*surface->data());
    std::vector<NavMeshAgent*> agents;
    std::size_t next = 0;
    for (int i = 0; i < count; ++i) {
        GameObject* g = host.CreateGameObject("Unit");
        // The object is placed on walkable ground before the agent component is added.
        g->transform()->SetPosition(places[next++ % places.size()]);
        auto* agent = g->AddComponent<NavMeshAgent>();
        // Priorities run from 30 to 69 and repeat every 40 agents, so the agents do not all rank
        // the same.
        agent->SetAvoidancePriority(30 + i % 40);
        agent->SetDestination(places[next++ % places.size()]);
        agents.push_back(agent);
    }
    NavigationSystem& navigation = NavigationSystem::Current();
    int frame = 0;
    // Shared by the warm-up and the timed loop, so the frame count carries on and arrived agents
    // keep getting new places.
    auto stepOnce = [&] {
        navigation.Step(kDelta);
        if (++frame % kRetargetEvery == 0)
            for (NavMeshAgent* agent : agents)
                if (Vector3::SqrDistance(agent->nextPosition(), agent->destination()) < 0.25f)
                    agent->SetDestination(places[next++ % places.size()]);
    };
    // 120 untimed steps are 2 seconds of simulated time, so the agents are already under way when
    // measuring starts.
    for (int i = 0; i < 120; ++i) stepOnce();
    for (auto _ : state) stepOnce();
    // An item is one agent advanced by one step, so the reported rate is agents per second of run
    // time.
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_DtCrowdUpdate(benchmark::State& state, int count) {
    std::string error;
    // Static, so the mesh is built once and reused for each agent count.
    static std::shared_ptr<NavMeshData> mesh = NavMeshBuilder::Build(Ground(), Blocks(), error);
    const std::vector<Vector3>& places = Places(*mesh);
    dtCrowd* crowd = dtAllocCrowd();
    // The crowd is given its capacity and the largest agent radius, which matches params.radius
    // below.
    crowd->init(count, 0.5f, &mesh->mesh());
    dtCrowdAgentParams params{};
    params.radius = 0.5f;
    params.height = 2.f;
    params.maxAcceleration = 8.f;
    params.maxSpeed = 3.5f;
    // With a radius of 0.5 this comes to 6 units, and the path optimization range below to 15.
    params.collisionQueryRange = params.radius * 12.f;
    params.pathOptimizationRange = params.radius * 30.f;
    params.separationWeight = 2.f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    std::vector<Vector3> targets(static_cast<std::size_t>(count));
    std::size_t next = 0;
    // Gives an agent its next place. FindNearest returns the polygon and writes the matching point
    // back into place, so the crowd gets a polygon and position that belong together, and arrival
    // is later judged against that same point.
    auto target = [&](int index) {
        Vector3 place = places[next++ % places.size()];
        dtPolyRef ref = mesh->FindNearest(place, {2.f, 2.f, 2.f}, &place);
        targets[static_cast<std::size_t>(index)] = place;
        // Detour reads three consecutive floats from this address, so Vector3 must store x, y and
        // z next to each other in that order.
        crowd->requestMoveTarget(index, ref, &place.x);
    };
    for (int i = 0; i < count; ++i) {
        Vector3 start = places[next++ % places.size()];
        // The crowd has room for exactly count agents and none is removed, so the indices are 0 to
        // count - 1. The targets vector and the arrival check below rely on that.
        int index = crowd->addAgent(&start.x, &params);
        target(index);
    }
    int frame = 0;
    auto stepOnce = [&] {
        crowd->update(kDelta, nullptr);
        if (++frame % kRetargetEvery == 0)
            for (int i = 0; i < count; ++i) {
                const float* at = crowd->getAgent(i)->npos;
                if (Vector3::SqrDistance({at[0], at[1], at[2]}, targets[static_cast<std::size_t>(i)]) < 0.25f) target(i);
            }
    };
    // The same warm-up length as in BM_AgentsStep, so both measurements start from a comparable
    // state.
    for (int i = 0; i < 120; ++i) stepOnce();
    for (auto _ : state) stepOnce();
    state.SetItemsProcessed(state.iterations() * count);
    dtFreeCrowd(crowd);
}

// The variable exists so that its initializer registers the benchmarks during static
// initialization. Each count registers both kinds in turn, giving pairs such as BM_AgentsStep_50
// and BM_DtCrowdUpdate_50, and is passed on as the function's second argument.
const bool registered = [] {
    for (int count : {50, 200, 1000}) {
        benchmark::RegisterBenchmark(("BM_AgentsStep_" + std::to_string(count)).c_str(), BM_AgentsStep, count);
        benchmark::RegisterBenchmark(("BM_DtCrowdUpdate_" + std::to_string(count)).c_str(), BM_DtCrowdUpdate, count);
    }
    return true;
}();

}  // namespace
