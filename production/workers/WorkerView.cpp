/*
 * Moves a character by passing speed, steps, warps and destinations to a navigation agent, and
 * skips the call when that agent is gone. GoToPoint is Walk with the standard settle time and the
 * speed check, so the arrival rule lives in one coroutine.
 */
#include "production/workers/WorkerView.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::production {

void WorkerView::SetSpeed(float speed) {
    if (auto* agent = _agent.get()) agent->SetSpeed(speed);
}

void WorkerView::Move(engine::Vector3 direction) {
    // The direction acts as a velocity: 3 units per second in a frame of 0.02 s gives a step of
    // 0.06.
    if (auto* agent = _agent.get()) agent->Move(direction * engine::Time::deltaTime());
}

void WorkerView::SetPosition(engine::Vector3 position) {
    if (auto* agent = _agent.get()) agent->Warp(position);
}

void WorkerView::SetForward(engine::Vector3 direction) {
    if (auto* own = Transform()) own->SetForward(direction);
}

engine::Transform* WorkerView::Transform() const {
    engine::Transform* own = _transform.get();
    return own ? own : transform();
}

void WorkerView::OnDeath(health::IDamageAble&) {
    if (IsAlive()) gameObject()->SetActive(false);
}

engine::Task<> WorkerView::GoToPoint(engine::Vector3 point, engine::CancellationToken token) {
    return Walk(point, kSettleTime, true, token);
}

engine::Task<> WorkerView::Walk(engine::Vector3 point, float settle, bool checkVelocity,
                                engine::CancellationToken token) {
    // Keeps the view alive across the suspensions below, even if its other owners let go.
    auto self = engine::SharedFrom(this);
    const engine::Ref<engine::NavMeshAgent> agent = _agent;
    if (auto* walking = agent.get()) walking->SetDestination(point);
    co_await engine::Delay(settle, token);
    auto arrived = [agent, checkVelocity] {
        const engine::NavMeshAgent* walking = agent.get();
        // A vanished agent never counts as arrived, so from then on only the token can end the
        // wait.
        if (walking == nullptr) return false;
        if (walking->remainingDistance() > walking->stoppingDistance() + 0.1f) return false;
        // Squared speed below 1 means speed below 1, without a square root.
        return !checkVelocity || walking->velocity().SqrMagnitude() < 1.f;
    };
    co_await engine::WaitUntil(arrived, token);
}

void WorkerView::OnCloned(const engine::CloneMap& map) {
    _agent = map.Remap(_agent);
    _transform = map.Remap(_transform);
}

void WorkerView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_agent", _agent);
    reader.ObjectRef("_transform", [this](engine::GameObject* g) { _transform = engine::Ref(g->transform()); });
}

}  // namespace zorez::production
