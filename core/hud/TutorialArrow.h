#pragma once
// The tutorial's one pointer arrow on the HUD canvas. It tracks a world target
// (through its ArrowToTarget) while the player's head looks at that target, or
// points down at a UI element under that element's parent. A world target set
// while a UI element is pointed at waits until HideUIArrow. Every tween of the
// arrow runs on unscaled time and carries the arrow's transform as its id.
//
// Authored fields: "_arrowToTarget", "_arrow" (the arrow's rectangle),
// "_moveDuration" (0.3 s), "_showHideDuration" (0.3 s), "_toDisable" (an object
// shown and hidden with the arrow).
#include "core/hud/ArrowToTarget.h"
#include "engine/animation/HeadLook.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace zorez::views::hud {

class TutorialArrow : public engine::ComponentOf<TutorialArrow> {
public:
    static constexpr float kHiddenScale = 0.1f;
    // How far above a UI element's top edge the arrow points from.
    static constexpr float kUiArrowGap = 30.f;
    static constexpr float kUiArrowZRotation = 180.f;

    void SetParts(ArrowToTarget* arrowToTarget, engine::Transform* arrow, engine::GameObject* toDisable);

    void SetTarget(engine::Vector3 worldPosition);
    void SetTarget(engine::Transform* target);
    void ResetTarget();
    void ShowUIArrow(engine::RectTransform* element);
    // Where the arrow's tip stands over the element: the gap above its top edge, in the
    // element's panel (which may be scaled), in world space.
    static engine::Vector3 UIArrowPosition(const engine::RectTransform& element);
    void ShowUIArrow(engine::Vector3 position, engine::Transform* parent);
    void HideUIArrow();
    void HideArrowToTarget();
    void TryShowUIArrow();
    void ShowArrow();
    void HideArrow(bool isAnimated);
    bool IsArrowVisible() const;
    bool IsUiArrowEnabled() const { return _isUiArrowEnabled; }

    void SetHeadAim(engine::HeadLook* headLook) { _headLook = engine::Ref<engine::HeadLook>(headLook); }
    void SetLookPosition(engine::Vector3 position);
    void SetLookTarget(engine::Transform* target);
    void ResetLookTarget();
    void SetArrowParent(engine::Transform* parent);

    ArrowToTarget* Tracker() const { return _arrowToTarget.get(); }
    engine::Transform* Arrow() const { return _arrow.get(); }

    void Deserialize(engine::SceneReader& reader) override;
    void OnCloned(const engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::HeadLook* HeadAim() const;
    void KillTweens();
    void SetTrackerEnabled(bool enabled);

    engine::Ref<ArrowToTarget> _arrowToTarget;
    engine::Ref<engine::Transform> _arrow;
    float _moveDuration = 0.3f;
    float _showHideDuration = 0.3f;
    engine::Ref<engine::GameObject> _toDisable;
    engine::Ref<engine::HeadLook> _headLook;
    engine::Ref<engine::Transform> _defaultParent;
    bool _hasDefaultParent = false;
    bool _isUiArrowEnabled = false;
};

}  // namespace zorez::views::hud
