/*
 * Shows and hides a tooltip in answer to the player's stops and moves. SetReasons only stores the
 * joined text, and OnPlayerStopped writes it to the label. Showing and hiding both tween the
 * tooltip's scale under one id, so each can end the other halfway.
 */
#include "upgrades/places/LockedPlaceView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace zorez::views::buildableplace {

void LockedPlaceView::SetParts(engine::Text* reasonsText, engine::GameObject* tooltipObject) {
    _reasonsText = engine::Ref<engine::Text>(reasonsText);
    _tooltipObject = engine::Ref<engine::GameObject>(tooltipObject);
}

void LockedPlaceView::SetReasons(const std::vector<std::string>& reasons) {
    _reasons.clear();
    // The break goes before every reason but the first, so "A" and "B" become two lines with no
    // empty one at the end.
    for (std::size_t i = 0; i < reasons.size(); ++i) _reasons += (i > 0 ? "\n" : "") + reasons[i];
}

void LockedPlaceView::OnPlayerStopped() {
    engine::GameObject* tooltip = _tooltipObject.get();
    if (tooltip == nullptr) return;
    tooltip->SetActive(true);
    engine::Transform* t = tooltip->transform();
    // A hide still running has to go first, or its completion would switch off the tooltip that
    // was just shown.
    engine::Tweens::Kill(engine::TweenId(t));
    // Starting small each time gives the full pop even when the last hide was cut short.
    t->SetLocalScale(engine::Vector3::One() * 0.1f);
    engine::Tweens::Scale(t, 1.f, _tooltipShowDuration).SetEase(engine::Ease::OutBack).SetId(engine::TweenId(t));
    if (engine::Text* text = _reasonsText.get()) text->SetText(_reasons);
}

void LockedPlaceView::OnPlayerMoved() {
    engine::GameObject* tooltip = _tooltipObject.get();
    if (tooltip == nullptr) return;
    engine::Transform* t = tooltip->transform();
    engine::Tweens::Kill(engine::TweenId(t));
    // The tooltip stays active while it shrinks and is switched off only at the end.
    engine::Tweens::Scale(t, 0.1f, _tooltipShowDuration)
        .SetEase(engine::Ease::InBack)
        .SetId(engine::TweenId(t))
        .OnComplete([tooltip] { tooltip->SetActive(false); });
}

// A hide cut off by OnDisable never reaches its completion, so the tooltip may still be active
// when the view comes back.
void LockedPlaceView::OnEnable() {
    if (engine::GameObject* tooltip = _tooltipObject.get()) tooltip->SetActive(false);
}

void LockedPlaceView::OnDisable() {
    if (engine::GameObject* tooltip = _tooltipObject.get()) engine::Tweens::Kill(engine::TweenId(tooltip->transform()));
}

void LockedPlaceView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_stopZoneView", _stopZoneView);
    reader.ComponentRef("_reasonsText", _reasonsText);
    reader.ObjectRef("_tooltipObject", [this](engine::GameObject* g) { _tooltipObject = engine::Ref<engine::GameObject>(g); });
    _tooltipShowDuration = reader.Float("_tooltipShowDuration", _tooltipShowDuration);
}

}  // namespace zorez::views::buildableplace
