/*
 * Joins a unit's position, facing and movement to a navigation agent and two transforms. Movement
 * goes through the agent alone, while facing is written straight to the turning transform.
 * Position, Direction and SetForward fall back to the view's own transform, so they also work
 * before Awake has filled the references.
 */
#include "hunt/views/units/MovedUnitView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"

namespace zorez::views::units {

void MovedUnitView::Awake() {
    if (!_transform)
        _transform = transform();
    if (!_toRotate)
        _toRotate = transform();
    // An agent that updated rotation would overwrite the facing given through SetForward.
    if (engine::NavMeshAgent* agent = _agent.get())
        agent->SetUpdateRotation(false);
}

engine::Vector3 MovedUnitView::Position() const {
    const engine::Transform* at = _transform ? _transform.get() : transform();
    return at->position();
}

engine::Vector3 MovedUnitView::Direction() const {
    const engine::Transform* turning = _toRotate ? _toRotate.get() : transform();
    return turning->forward();
}

void MovedUnitView::OnDeath(zorez::health::IDamageAble&) {
    gameObject()->SetActive(false);
}

bool MovedUnitView::IsAgentActive() const {
    const engine::NavMeshAgent* agent = _agent.get();
    return agent != nullptr && agent->isActiveAndEnabled();
}

void MovedUnitView::Move(engine::Vector3 direction) {
    if (IsAgentActive())
        _agent->Move(direction);
}

void MovedUnitView::SetPosition(engine::Vector3 position) {
    // Without an active agent the request is dropped and the unit stays where it is; the transform
    // is not moved instead.
    if (IsAgentActive())
        _agent->Warp(position);
}

void MovedUnitView::SetForward(engine::Vector3 direction) {
    engine::Transform* turning = _toRotate ? _toRotate.get() : transform();
    turning->SetForward(direction);
}

void MovedUnitView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_agent", _agent);
    reader.ObjectRef("_toRotate", [this](engine::GameObject* g) { _toRotate = g->transform(); });
    reader.ObjectRef("_transform", [this](engine::GameObject* g) { _transform = g->transform(); });
}

void MovedUnitView::OnCloned(const engine::CloneMap& map) {
    // Points the copied references at the clone's own parts, so that moving the clone does not
    // move its source.
    _agent = map.Remap(_agent);
    _toRotate = map.Remap(_toRotate);
    _transform = map.Remap(_transform);
}

}  // namespace zorez::views::units
