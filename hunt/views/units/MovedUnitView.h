#pragma once
// The scene view of a unit that walks on the navigation mesh (the player and
// the givers). The agent never turns the unit: facing is set only through
// SetForward, on the turning part of the model.
//
// Authored fields: "_agent", "_toRotate", "_transform" (object paths; the
// transform whose position is the unit's defaults to the view's own).
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "hunt/units/IMovedUnitView.h"

namespace zorez::views::units {

class MovedUnitView : public engine::Component, public virtual interfaces::IMovedUnitView {
public:
    engine::Vector3 Position() const override;
    engine::Vector3 Direction() const override;
    engine::Transform* Transform() const override { return transform(); }
    engine::Transform* RotatedTransform() const { return _toRotate.get(); }
    engine::NavMeshAgent* Agent() const override { return _agent.get(); }

    // Deactivates the unit.
    void OnDeath(zorez::health::IDamageAble& damageAble) override;
    // Moves the agent by the offset when it is active and enabled.
    void Move(engine::Vector3 direction) override;
    // Warps the agent when it is active and enabled.
    void SetPosition(engine::Vector3 position) override;
    void SetForward(engine::Vector3 direction) override;

    void SetParts(engine::NavMeshAgent* agent, engine::Transform* toRotate) {
        _agent = agent;
        _toRotate = toRotate;
    }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    MovedUnitView() = default;
    MovedUnitView(const MovedUnitView&) = default;

    void Awake() override;
    bool IsAgentActive() const;

private:
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::Transform> _toRotate;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace zorez::views::units
