#pragma once
// Copies its target's world position and rotation every frame.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace zorez::tools {

class SyncTransform : public engine::ComponentOf<SyncTransform> {
public:
    void SetTarget(engine::Transform* target) { _target = engine::Ref<engine::Transform>(target); }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Update() override;

private:
    engine::Ref<engine::Transform> _target;
};

}  // namespace zorez::tools
