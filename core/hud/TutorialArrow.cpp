/*
 * Shares one arrow between two uses, following a world target and pointing at a UI element, with
 * _isUiArrowEnabled telling which has it. SetTarget gives the target to the tracker and the head
 * look first and then calls TryShowUIArrow, which declines while a UI element holds the arrow.
 * ShowUIArrow switches the tracker off and moves the arrow under another parent; HideUIArrow puts
 * it back and resumes the tracker if that has a target. TryShowUIArrow, ShowUIArrow and HideArrow
 * kill the running tweens before starting new ones.
 */
#include "core/hud/TutorialArrow.h"

#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::hud {

void TutorialArrow::SetParts(ArrowToTarget* arrowToTarget, engine::Transform* arrow, engine::GameObject* toDisable) {
    _arrowToTarget = engine::Ref<ArrowToTarget>(arrowToTarget);
    _arrow = engine::Ref<engine::Transform>(arrow);
    _toDisable = engine::Ref<engine::GameObject>(toDisable);
}

void TutorialArrow::SetTrackerEnabled(bool enabled) {
    if (ArrowToTarget* tracker = _arrowToTarget.get()) tracker->SetEnabled(enabled);
}

void TutorialArrow::KillTweens() {
    if (engine::Transform* arrow = _arrow.get()) engine::Tweens::Kill(arrow);
}

void TutorialArrow::SetTarget(engine::Vector3 worldPosition) {
    if (ArrowToTarget* tracker = _arrowToTarget.get()) tracker->SetTarget(std::optional<engine::Vector3>(worldPosition));
    SetLookPosition(worldPosition);
    TryShowUIArrow();
}

void TutorialArrow::SetTarget(engine::Transform* target) {
    if (ArrowToTarget* tracker = _arrowToTarget.get()) tracker->SetTarget(target);
    SetLookTarget(target);
    TryShowUIArrow();
}

// An arrow pointing at a UI element stays up here; with the tracker's targets gone, a later
// HideUIArrow shrinks it away instead of resuming the tracking.
void TutorialArrow::ResetTarget() {
    if (ArrowToTarget* tracker = _arrowToTarget.get()) tracker->ResetTargets();
    ResetLookTarget();
    HideArrowToTarget();
}

void TutorialArrow::ShowUIArrow(engine::RectTransform* element) {
    if (element == nullptr) return;
    // Placed in the element's panel, so that the arrow keeps pointing at the element when
    // the panel is moved or resized later (a panel over a world object shows at its full
    // size only while the player stands there).
    ShowUIArrow(UIArrowPosition(*element), element->transform()->parent());
}

engine::Vector3 TutorialArrow::UIArrowPosition(const engine::RectTransform& element) {
    // Half the height plus the gap: an element 100 high gives 50 + 30 = 80. In a panel scaled to
    // 0.5, TransformPoint turns that into 40 world units, while an element without a parent gets
    // the 80 unscaled.
    const engine::Vector3 offset{0.f, element.size().y * 0.5f + kUiArrowGap, 0.f};
    const engine::Transform* panel = element.transform()->parent();
    return panel != nullptr ? panel->TransformPoint(element.transform()->localPosition() + offset)
                            : element.position() + offset;
}

void TutorialArrow::ShowUIArrow(engine::Vector3 position, engine::Transform* parent) {
    SetArrowParent(parent);
    // The tracker has to let go before the tweens below move the arrow, or both would drive it.
    SetTrackerEnabled(false);
    _isUiArrowEnabled = true;
    engine::Transform* arrow = _arrow.get();
    if (arrow == nullptr) return;
    KillTweens();
    arrow->gameObject()->SetActive(true);
    // The arrow's own object is on by now, so this test depends on its ancestors. Under an active
    // hierarchy the arrow glides and turns from where it stands; otherwise it is placed directly.
    if (IsArrowVisible()) {
        engine::Tweens::Scale(arrow, 1.f, _showHideDuration).SetId(arrow).SetUpdate(true);
        engine::Tweens::Move(arrow, position, _moveDuration).SetId(arrow).SetUpdate(true);
        engine::Tweens::Rotate(arrow, {0.f, 0.f, kUiArrowZRotation}, _moveDuration).SetId(arrow).SetUpdate(true);
        return;
    }
    arrow->SetPosition(position);
    arrow->SetRotation(engine::Quaternion::Euler(0.f, 0.f, kUiArrowZRotation));
    ShowArrow();
}

void TutorialArrow::HideUIArrow() {
    SetArrowParent(nullptr);
    _isUiArrowEnabled = false;
    ArrowToTarget* tracker = _arrowToTarget.get();
    // A world target still held by the tracker takes the arrow over without a hide in between.
    if (tracker != nullptr && tracker->IsHaveTarget()) {
        tracker->SetEnabled(true);
        return;
    }
    HideArrow(true);
}

void TutorialArrow::HideArrowToTarget() {
    SetTrackerEnabled(false);
    // The tracker stops in either case, but the arrow itself is left alone while a UI element uses
    // it.
    if (!_isUiArrowEnabled) HideArrow(true);
}

void TutorialArrow::TryShowUIArrow() {
    // The target is already stored in the tracker, so nothing is lost by returning: HideUIArrow
    // finds it there.
    if (_isUiArrowEnabled) return;
    SetArrowParent(nullptr);
    KillTweens();
    ShowArrow();
    // ShowArrow leaves the scale of a visible arrow alone, yet KillTweens may have stopped a
    // shrink at, say, 0.4; this brings it back to 1.
    if (engine::Transform* arrow = _arrow.get())
        engine::Tweens::Scale(arrow, 1.f, _showHideDuration).SetId(arrow).SetUpdate(true);
    SetTrackerEnabled(true);
}

void TutorialArrow::ShowArrow() {
    gameObject()->SetActive(true);
    engine::Transform* arrow = _arrow.get();
    // An arrow already on screen must not drop back to the hidden scale and pop in again.
    if (arrow == nullptr || IsArrowVisible()) return;
    if (engine::GameObject* extra = _toDisable.get()) extra->SetActive(true);
    arrow->gameObject()->SetActive(true);
    arrow->SetLocalScale(engine::Vector3::One() * kHiddenScale);
    engine::Tweens::Scale(arrow, 1.f, _showHideDuration).SetEase(engine::Ease::OutBack).SetId(arrow).SetUpdate(true);
}

void TutorialArrow::HideArrow(bool isAnimated) {
    engine::Transform* arrow = _arrow.get();
    if (arrow == nullptr) return;
    KillTweens();
    // The callback holds its own Refs instead of this component, and tests them when the shrink
    // ends, as the objects may be gone by then.
    engine::Ref<engine::Transform> arrowRef(arrow);
    engine::Ref<engine::GameObject> extra = _toDisable;
    auto deactivate = [arrowRef, extra] {
        if (arrowRef) arrowRef->gameObject()->SetActive(false);
        if (extra) extra->SetActive(false);
    };
    if (!isAnimated) {
        deactivate();
        return;
    }
    engine::Tweens::Scale(arrow, kHiddenScale, _showHideDuration)
        .SetEase(engine::Ease::InBack)
        .SetId(arrow)
        .SetUpdate(true)
        .OnComplete(deactivate);
}

bool TutorialArrow::IsArrowVisible() const {
    const engine::Transform* arrow = _arrow.get();
    return arrow != nullptr && arrow->gameObject()->activeInHierarchy();
}

// The head look is not read from the scene but comes through SetHeadAim; until then every look
// call logs this error and does nothing more.
engine::HeadLook* TutorialArrow::HeadAim() const {
    engine::HeadLook* headLook = _headLook.get();
    if (headLook == nullptr) engine::Log::Error("TutorialArrow: the player view has no head-look component");
    return headLook;
}

void TutorialArrow::SetLookPosition(engine::Vector3 position) {
    // Only the ground position counts, so a target at (4, 2.5, 7) is looked at as (4, 0, 7).
    if (engine::HeadLook* headLook = HeadAim()) headLook->LookAt({position.x, 0.f, position.z});
}

void TutorialArrow::SetLookTarget(engine::Transform* target) {
    if (engine::HeadLook* headLook = HeadAim()) headLook->Follow(target);
}

void TutorialArrow::ResetLookTarget() {
    if (engine::HeadLook* headLook = HeadAim()) headLook->Follow(nullptr);
}

void TutorialArrow::SetArrowParent(engine::Transform* parent) {
    engine::Transform* arrow = _arrow.get();
    if (arrow == nullptr) return;
    // The first call records the authored parent before anything is moved, and a null parent later
    // means going back to it. The separate flag is needed because that parent may itself be null,
    // which must not trigger a second capture under a UI panel.
    if (!_hasDefaultParent) {
        _defaultParent = engine::Ref<engine::Transform>(arrow->parent());
        _hasDefaultParent = true;
    }
    arrow->SetParent(parent != nullptr ? parent : _defaultParent.get(), true);
}

void TutorialArrow::Awake() {
    ArrowToTarget* tracker = _arrowToTarget.get();
    // A target or UI element set before Awake runs must keep its arrow, so only an unused arrow is
    // hidden, and without animation.
    if (!_isUiArrowEnabled && (tracker == nullptr || !tracker->IsHaveTarget())) HideArrow(false);
}

void TutorialArrow::OnDisable() { KillTweens(); }

void TutorialArrow::OnCloned(const engine::CloneMap& map) {
    // Passes these Refs through the map so that a copy works with its own arrow and tracker rather
    // than those of its source.
    _arrowToTarget = map.Remap(_arrowToTarget);
    _arrow = map.Remap(_arrow);
    _toDisable = map.Remap(_toDisable);
    _headLook = map.Remap(_headLook);
}

void TutorialArrow::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_arrowToTarget", _arrowToTarget);
    reader.ComponentRef("_arrow", _arrow);
    _moveDuration = reader.Float("_moveDuration", _moveDuration);
    _showHideDuration = reader.Float("_showHideDuration", _showHideDuration);
    reader.ObjectRef("_toDisable", [this](engine::GameObject* g) { _toDisable = engine::Ref<engine::GameObject>(g); });
}

}  // namespace zorez::views::hud
