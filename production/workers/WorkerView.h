#pragma once
// The scene side of a hired walking character: an agent on the navigation
// mesh. A walk ends once the agent is within its stopping distance + 0.1 and
// slower than 1 unit per second, checked every frame after a 100 ms settle.
//
// Authored fields: "_agent" (a NavMeshAgent's object), "_transform" (object
// path; the own object when not set).
#include "engine/navigation/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "production/workers/IWorkerView.h"

namespace zorez::production {

class WorkerView : public engine::ComponentOf<WorkerView>, public virtual IWorkerView {
public:
    static constexpr float kSettleTime = 0.1f;

    void SetSpeed(float speed) override;
    void Move(engine::Vector3 direction) override;
    void SetPosition(engine::Vector3 position) override;
    void SetForward(engine::Vector3 direction) override;
    engine::Transform* Transform() const override;
    engine::NavMeshAgent* Agent() const override { return _agent.get(); }
    engine::Vector3 Direction() const override { return transform()->forward(); }
    engine::Vector3 Position() const override { return transform()->position(); }
    void OnDeath(health::IDamageAble&) override;
    engine::Task<> GoToPoint(engine::Vector3 point, engine::CancellationToken token) override;

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

protected:
    // Sets the destination, waits `settle` seconds, then every frame until `arrived`.
    engine::Task<> Walk(engine::Vector3 point, float settle, bool checkVelocity, engine::CancellationToken token);

private:
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<engine::Transform> _transform;
};

}  // namespace zorez::production
