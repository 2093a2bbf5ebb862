#pragma once
// A pulsing alert dot: 2 s after it is enabled it pulses forever to 1.2 times
// its authored scale and back (0.2 s each way); disabling stops it.
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace zorez::ui::tools {

class DotAlertAnimation : public engine::ComponentOf<DotAlertAnimation> {
public:
    static constexpr float kDelay = 2.f;
    static constexpr float kPulse = 1.2f;
    static constexpr float kStepDuration = 0.2f;

    void SetTarget(engine::Transform* target) { _transform = engine::Ref<engine::Transform>(target); }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _scale = engine::Vector3::One();
};

}  // namespace zorez::ui::tools
