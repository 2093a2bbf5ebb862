#pragma once
// The saw model on a character: it comes out with a 0.5 s out-back scale and
// goes, after 0.3 s, with a 0.5 s in-back shrink before it hides. Hit effects
// appear at its hit-effect container, along the container's forward.
//
// Authored fields: "_sawTransform", "_hitEffectContainer" (object paths).
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace zorez::views::units {

class SawPlaceView : public engine::ComponentOf<SawPlaceView> {
public:
    static constexpr float kScaleDuration = 0.5f;
    static constexpr float kHideDelay = 0.3f;
    static constexpr float kHiddenScale = 0.1f;

    // Editor-wired actions run on every hit.
    engine::Event<>& OnHitActions() { return _onHit; }

    void Show(bool isActive);
    void OnHit() { _onHit.Invoke(); }
    engine::Transform* HitEffectContainer() const { return _hitEffectContainer.get(); }

    void OnCloned(const engine::CloneMap& map) override;
    void Deserialize(engine::SceneReader& reader) override;

private:
    engine::Event<> _onHit;
    engine::Ref<engine::Transform> _sawTransform;
    engine::Ref<engine::Transform> _hitEffectContainer;
};

}  // namespace zorez::views::units
