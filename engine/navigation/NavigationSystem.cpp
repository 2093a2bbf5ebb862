/*
 * Picks the mesh in use from the listed surfaces and moves the placed agents over it one frame at
 * a time. A step runs in phases, each finished for the whole list before the next: gather and
 * place, desired velocities and grid, steering, overlap pushes, then the move along the mesh. An
 * agent's index in _stepping is also its id in the grid and its slot in _push, so that list must
 * keep its order during a step. _planned holds a velocity after steering and a target position
 * from then on.
 */
#include "engine/navigation/NavigationSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/GroundPlane.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {
// Seconds ahead an agent looks for neighbours and obstacles in its way.
constexpr float kHorizon = 0.5f;
constexpr int kMaxNeighbours = 6;
// Extra room kept between agents when steering.
constexpr float kMargin = 0.2f;
// The widest agent a neighbour query allows for.
constexpr float kMaxNeighbourRadius = 1.f;
// How fast a neighbour coming at a standing agent is looked out for.
constexpr float kOncomingSpeed = 4.f;

// The second test keeps a zero vector from being divided by its length. A vector of length 5 with
// a limit of 3.5 is scaled by 0.7.
Vector3 ClampLength(Vector3 v, float maxLength) {
    float m = v.Magnitude();
    return m > maxLength && m > 0.f ? v * (maxLength / m) : v;
}
template <class T>
void Erase(std::vector<T*>& list, T* item) {
    // An item that is not listed is ignored. The rest keep their order, which decides the mesh
    // chosen and the order agents are stepped in.
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}
}  // namespace

NavigationSystem& NavigationSystem::Current() { return Engine::Current().System<NavigationSystem>(); }

void NavigationSystem::AddSurface(NavMeshSurface* surface) {
    if (std::find(_surfaces.begin(), _surfaces.end(), surface) == _surfaces.end()) _surfaces.push_back(surface);
    // Runs for a surface already listed too, so data it has built since is picked up; its place in
    // the order stays the same.
    ChooseMesh();
}

void NavigationSystem::RemoveSurface(NavMeshSurface* surface) {
    Erase(_surfaces, surface);
    ChooseMesh();
}

void NavigationSystem::ChooseMesh() {
    std::shared_ptr<NavMeshData> chosen;
    // Goes from the newest surface to the oldest, passing over those without data. With none left,
    // chosen stays null and navigation has no mesh.
    for (auto it = _surfaces.rbegin(); it != _surfaces.rend() && !chosen; ++it) chosen = (*it)->data();
    if (chosen == _mesh) return;
    _mesh = std::move(chosen);
    ++_generation;
}

void NavigationSystem::AddAgent(NavMeshAgent* agent) {
    if (std::find(_agents.begin(), _agents.end(), agent) == _agents.end()) _agents.push_back(agent);
}

void NavigationSystem::RemoveAgent(NavMeshAgent* agent) {
    Erase(_agents, agent);
    // _stepping keeps its pointers after a step ends, so a removed agent has to leave this list as
    // well.
    Erase(_stepping, agent);
}

void NavigationSystem::AddObstacle(NavMeshObstacle* obstacle) {
    if (std::find(_obstacles.begin(), _obstacles.end(), obstacle) == _obstacles.end()) _obstacles.push_back(obstacle);
}

void NavigationSystem::RemoveObstacle(NavMeshObstacle* obstacle) { Erase(_obstacles, obstacle); }

void NavigationSystem::Step(float dt) {
    // Written as a negated comparison so that a NaN delta is turned away along with zero and
    // negative ones.
    if (!(dt > 0.f) || !_mesh || _agents.empty()) return;
    _stepping.clear();
    for (NavMeshAgent* agent : _agents) {
        if (!agent->EnsurePlaced()) continue;
        agent->SyncFromTransform();
        // The flag is read after the sync, so an agent that lost its place there sits out this
        // step.
        if (agent->_placed) _stepping.push_back(agent);
    }
    _footprints.clear();
    for (NavMeshObstacle* obstacle : _obstacles) _footprints.push_back(obstacle->footprint());

    _grid.Reset(_stepping.size());
    for (std::size_t i = 0; i < _stepping.size(); ++i) {
        NavMeshAgent& agent = *_stepping[i];
        // This loop must end before steering starts, because each agent's query needs all the
        // others in the grid.
        agent._desired = agent.DesiredVelocity(&agent._endDistance);
        _grid.Insert(static_cast<int>(i), agent._position);
    }
    // Steering writes _planned and leaves _velocity alone, so each agent sees its neighbours'
    // velocities from before this step, whatever the order.
    for (std::size_t i = 0; i < _stepping.size(); ++i) Steer(*_stepping[i], i, dt);
    for (NavMeshAgent* agent : _stepping) {
        agent->_velocity = agent->_planned;
        agent->_planned = agent->_position + agent->_velocity * dt;
    }
    ResolveOverlaps();
    for (NavMeshAgent* agent : _stepping) {
        NavMeshData& mesh = *_mesh;
        agent->_corridor.movePosition(&agent->_planned.x, &mesh.query(), &mesh.filter());
        // The corridor keeps the move on the mesh, so the point reached can differ from the
        // planned one and is read back.
        const float* at = agent->_corridor.getPos();
        agent->_position = {at[0], at[1], at[2]};
        agent->WriteTransform();
        agent->Turn(dt);
        // This step reached the stopping point: the agent stands.
        if (agent->_arriving) agent->_velocity = {};
    }
}

void NavigationSystem::Steer(NavMeshAgent& agent, std::size_t index, float dt) {
    // A negative end distance means there is no end to measure. With a stopping distance of 1, an
    // end distance of 1.005 counts as arrived.
    bool arrived = agent._hasPath && agent._endDistance >= 0.f &&
                   agent._endDistance - agent._stoppingDistance <= NavMeshAgent::kArrivedSlack;
    Vector3 desired = arrived ? Vector3{} : agent._desired;
    float wantedSpeed = desired.Magnitude();
    // The nearest few neighbours at least as important, by flat distance.
    struct Near {
        float distance;
        std::size_t index;
    };
    Near nearest[kMaxNeighbours];
    int found = 0;
    // For radius 0.5 and speed 3.5 this is 0.5 + 1 + 4 × 0.5 = 3.5 units; the oncoming speed keeps
    // the range open for a standing agent.
    float range = agent._radius + kMaxNeighbourRadius + std::max(wantedSpeed, kOncomingSpeed) * kHorizon;
    _grid.Query(agent._position, range, [&](int id) {
        auto j = static_cast<std::size_t>(id);
        const NavMeshAgent& other = *_stepping[j];
        if (j == index || other._avoidancePriority > agent._avoidancePriority) return;
        float distance = ground::Flat(other._position - agent._position).Magnitude() - other._radius;
        if (distance > range) return;
        // Insertion into a sorted list: when it is full, at starts one past the end and the
        // farthest entry drops out. Equal distances are ordered by index, so the order of grid
        // visits does not matter.
        int at = found < kMaxNeighbours ? found++ : kMaxNeighbours;
        while (at > 0 && (nearest[at - 1].distance > distance ||
                          (nearest[at - 1].distance == distance && nearest[at - 1].index > j))) {
            if (at < kMaxNeighbours) nearest[at] = nearest[at - 1];
            --at;
        }
        if (at < kMaxNeighbours) nearest[at] = {distance, j};
    });
    // Turn away from where each of them will be closest within the horizon;
    // one standing still gets out of the way of those coming at it.
    Vector3 steered = desired;
    for (int n = 0; n < found; ++n) {
        const NavMeshAgent& other = *_stepping[nearest[n].index];
        Vector3 offset = ground::Flat(agent._position - other._position);
        float combined = agent._radius + other._radius + kMargin;
        Vector3 relative = ground::Flat(desired - other._velocity);
        float relSq = relative.SqrMagnitude();
        // With nearly equal velocities the gap hardly changes, and the division below would blow
        // up.
        if (relSq < 1e-6f) continue;
        // Time at which the gap is smallest; a negative value means the two are already drawing
        // apart.
        float t = -Vector3::Dot(offset, relative) / relSq;
        if (t < 0.f || t > kHorizon) continue;
        Vector3 closest = offset + relative * t;
        float miss = closest.Magnitude();
        if (miss >= combined) continue;
        // On a dead-centre course there is no direction away, so the agent turns at right angles
        // to the relative motion.
        Vector3 away = miss > 1e-4f ? closest * (1.f / miss)
                                    : Vector3{-relative.z, 0.f, relative.x} * (1.f / std::sqrt(relSq));
        // Half the closing speed is the minimum, which lets an agent that wants to stand still be
        // moved at all.
        float strength = std::max(wantedSpeed, std::sqrt(relSq) * 0.5f);
        // Sooner and deeper conflicts weigh more. At speed 4 toward a standing neighbour 1 unit
        // ahead, t is 0.25 and miss 0, giving 4 × 0.5 × 1 × 2 = 4 sideways.
        steered = steered + away * (strength * (1.f - t / kHorizon) * (combined - miss) / combined * 2.f);
    }
    steered = AvoidObstacles(agent, steered);
    steered = ClampLength(steered, std::max(agent._speed, 0.f));
    agent._arriving = false;
    // An arrived agent that nobody disturbs stops at once, without the acceleration limit below.
    if (arrived && steered.SqrMagnitude() < 1e-8f) {
        agent._planned = {};
        return;
    }
    Vector3 change = ClampLength(steered - agent._velocity, std::max(agent._acceleration, 0.f) * dt);
    Vector3 velocity = agent._velocity + change;
    if (!arrived && agent._endDistance >= 0.f) {
        // At velocity 3.5 and dt 0.02 the step is 0.07; with 0.05 of room the velocity is scaled
        // to 2.5, which covers exactly 0.05.
        float room = std::max(0.f, agent._endDistance - agent._stoppingDistance);
        float step = velocity.Magnitude() * dt;
        // A step that would end within the slack goes all the way to the stopping point.
        agent._arriving = step > 0.f && step >= room - NavMeshAgent::kArrivedSlack;
        if (agent._arriving) velocity = velocity * (room / step);
    }
    agent._planned = velocity;
}

Vector3 NavigationSystem::AvoidObstacles(const NavMeshAgent& agent, Vector3 velocity) const {
    float speed = velocity.Magnitude();
    if (speed < 1e-4f) return velocity;
    float lookahead = std::max(1.f, speed * 1.f);
    Vector3 result = velocity;
    for (const ObstacleFootprint& f : _footprints) {
        // Obstacles wholly below the feet or above the head do not count.
        if (f.top < agent._position.y || f.bottom > agent._position.y + agent._height) continue;
        Vector3 toCenter = ground::Flat(f.center - agent._position);
        float reach = f.BoundingRadius() + agent._radius + lookahead;
        if (toCenter.SqrMagnitude() > reach * reach) continue;
        // Uses the course as already bent by earlier footprints, so their order affects the
        // result.
        Vector3 dir = ground::Flat(result);
        float dirLength = dir.Magnitude();
        if (dirLength < 1e-4f) break;
        dir = dir * (1.f / dirLength);
        float hit = f.RayDistance(agent._position, dir, agent._radius + 0.05f);
        if (hit < 0.f || hit > lookahead) continue;
        // Turn to the side the obstacle's centre is not on.
        float side = dir.x * toCenter.z - dir.z * toCenter.x;
        // Heading along +x with the centre toward +z, side is positive and the turn goes toward
        // -z. A centre straight ahead takes the other branch.
        Vector3 lateral = side > 0.f ? Vector3{dir.z, 0.f, -dir.x} : Vector3{-dir.z, 0.f, dir.x};
        // The sideways share grows from 0.5 of the speed at the edge of the lookahead to 1.5 at
        // contact.
        result = result + lateral * (speed * (1.5f - hit / lookahead));
        // Touching it: slide along instead of pressing in.
        Vector3 push = f.PushOut(agent._position, agent._radius + 0.05f);
        float pushLength = push.Magnitude();
        if (pushLength > 1e-5f) {
            Vector3 normal = push * (1.f / pushLength);
            float into = Vector3::Dot(result, normal);
            if (into < 0.f) result = result - normal * into;
        }
        result = ground::Flat(result);
        float m = result.Magnitude();
        // Restores the original speed, so avoiding an obstacle turns the agent without slowing it.
        if (m > 1e-5f) result = result * (speed / m);
    }
    return result;
}

void NavigationSystem::ResolveOverlaps() {
    // Pushes are collected first and applied afterwards, so each pair is measured from the same
    // planned positions.
    _push.assign(_stepping.size(), Vector3{});
    for (std::size_t i = 0; i < _stepping.size(); ++i) {
        NavMeshAgent& agent = *_stepping[i];
        // The grid still holds the positions from before the move, hence the extra room for the
        // distance travelled.
        float range = agent._radius + kMaxNeighbourRadius + agent._velocity.Magnitude() * 0.1f + 0.5f;
        _grid.Query(agent._position, range, [&](int id) {
            auto j = static_cast<std::size_t>(id);
            const NavMeshAgent& other = *_stepping[j];
            if (j == i || other._avoidancePriority > agent._avoidancePriority) return;
            Vector3 offset = ground::Flat(agent._planned - other._planned);
            float distance = offset.Magnitude();
            float overlap = agent._radius + other._radius - distance;
            if (overlap <= 0.f) return;
            // Equals meet once from each side and take half each: two of radius 0.5 at distance
            // 0.8 overlap by 0.2 and move 0.1 apiece.
            float share = other._avoidancePriority < agent._avoidancePriority ? 1.f : 0.5f;
            // Agents on the same spot are split along x, with the index giving them opposite
            // directions.
            Vector3 away = distance > 1e-4f ? offset * (1.f / distance) : Vector3{i < j ? 1.f : -1.f, 0.f, 0.f};
            _push[i] = _push[i] + away * (overlap * share);
            // Shoved by a more important one on its way: step off that way too.
            Vector3 way = ground::Flat(other._velocity);
            float wayLength = way.Magnitude();
            if (share == 1.f && wayLength > 0.1f) {
                way = way * (1.f / wayLength);
                float side = way.x * offset.z - way.z * offset.x;
                // Picks the side of the other's course the agent is already on, falling back to
                // the index when it stands right on the line.
                float sign = std::fabs(side) > 1e-4f ? (side > 0.f ? 1.f : -1.f) : (i < j ? 1.f : -1.f);
                _push[i] = _push[i] + Vector3{-way.z, 0.f, way.x} * (sign * overlap * 0.5f);
            }
        });
    }
    for (std::size_t i = 0; i < _stepping.size(); ++i) {
        NavMeshAgent& agent = *_stepping[i];
        agent._planned = agent._planned + _push[i];
        for (const ObstacleFootprint& f : _footprints) {
            if (f.top < agent._position.y || f.bottom > agent._position.y + agent._height) continue;
            // Each footprint works on the point left by the one before, after the agent pushes, so
            // obstacles have the last word before the mesh.
            agent._planned = agent._planned + f.PushOut(agent._planned, agent._radius);
        }
    }
}

}  // namespace engine
