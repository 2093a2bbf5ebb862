/*
 * Runs one endless two-step scale sequence while enabled, built around the scale read on waking.
 */
#include "framework/ui/tools/DotAlertAnimation.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::ui::tools {

void DotAlertAnimation::Awake() {
    // With no authored target the component pulses its own object.
    if (!_transform)
        _transform = engine::Ref<engine::Transform>(transform());
    // Read once, before any pulse has changed it. A target set later would pulse around this
    // scale, so choose it before Awake.
    _scale = _transform->localScale();
}

void DotAlertAnimation::OnEnable() {
    engine::Transform* t = _transform.get();
    if (!t)
        return;
    // Disabling can stop a pulse midway; starting from the stored scale keeps the dot from growing
    // over repeated enables. A scale of 0.5 peaks at 0.6.
    t->SetLocalScale(_scale);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(t, _scale * kPulse, kStepDuration).SetEase(engine::Ease::OutBack))
        .Append(engine::Tweens::Scale(t, _scale, kStepDuration).SetEase(engine::Ease::OutBack))
        .SetLoops(-1)
        .SetDelay(kDelay)
        .SetId(this)
        .SetLink(gameObject());
}

void DotAlertAnimation::OnDisable() {
    engine::Tweens::Kill(this);
}

void DotAlertAnimation::Deserialize(engine::SceneReader& reader) {
    reader.ObjectRef("_transform", [this](engine::GameObject* g) {
        _transform = engine::Ref<engine::Transform>(g->transform());
    });
}

void DotAlertAnimation::OnCloned(const engine::CloneMap& map) {
    _transform = map.Remap(_transform);
}

}  // namespace zorez::ui::tools
