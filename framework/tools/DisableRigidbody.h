#pragma once
// Its rigid body is simulated while the component is enabled and kinematic while it is not.
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zorez::tools {

class DisableRigidbody : public engine::ComponentOf<DisableRigidbody> {
public:
    void SetBody(engine::Rigidbody* body) { _rigidbody = engine::Ref<engine::Rigidbody>(body); }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Rigidbody> _rigidbody;
};

}  // namespace zorez::tools
