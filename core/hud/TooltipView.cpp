/*
 * Runs a tooltip from pop-in to removal: ShowText fills it, attaches it to a target and scales it
 * up, and a timer or a caller then ends it through HideAnimated, which shrinks it before Hide
 * switches the object off. Both scale tweens carry the scaled transform as their id, so
 * KillScaleTweens can clear one before the next begins. OnDisable stops the timer as well as the
 * tween.
 */
#include "core/hud/TooltipView.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"
#include "framework/localization/LocalizationManager.h"

namespace zorez::views::hud {

void TooltipView::SetParts(engine::Transform* toScale, ui::tools::OverlayWorldUIFollower* follower,
                           engine::Text* text) {
    _toScale = engine::Ref<engine::Transform>(toScale);
    _fallower = engine::Ref<ui::tools::OverlayWorldUIFollower>(follower);
    _text = engine::Ref<engine::Text>(text);
}

void TooltipView::KillScaleTweens() {
    if (engine::Transform* t = _toScale.get()) engine::Tweens::Kill(t);
}

void TooltipView::ShowText(const std::string& key, engine::Transform* target, float duration) {
    gameObject()->SetActive(true);
    if (engine::Text* t = _text.get()) t->SetText(localization::LocalizationManager::Localize(key));
    if (ui::tools::OverlayWorldUIFollower* f = _fallower.get()) {
        f->SetTarget(target);
        f->UpdatePosition();
    }
    if (engine::Transform* t = _toScale.get()) {
        // A shrink left from HideAnimated would write the same scale and then hide the object, so
        // it is killed before the new tween takes the scale from 0.1 to 1.
        KillScaleTweens();
        t->SetLocalScale(engine::Vector3::One() * kHiddenScale);
        engine::Tweens::Scale(t, 1.f, kScaleDuration).SetEase(engine::Ease::OutBack).SetId(t);
    }
    if (duration > 0.f)
        StartRoutine([this, duration](engine::CancellationToken token) { return HideAfter(duration, token); });
}

engine::Task<> TooltipView::HideAfter(float duration, engine::CancellationToken token) {
    // Keeps the view alive across the wait, since HideAnimated uses it afterwards.
    auto self = engine::SharedFrom(this);
    co_await engine::Delay(duration, token);
    HideAnimated();
}

void TooltipView::HideAnimated() {
    engine::Transform* t = _toScale.get();
    // With nothing to scale there would be no completion callback, so the object is switched off
    // at once.
    if (t == nullptr) {
        Hide();
        return;
    }
    KillScaleTweens();
    engine::Tweens::Scale(t, kHiddenScale, kScaleDuration)
        .SetEase(engine::Ease::InBack)
        .SetId(t)
        .SetLink(gameObject())
        .OnComplete([this] { Hide(); });
}

void TooltipView::Hide() {
    if (engine::GameObject* g = gameObject()) g->SetActive(false);
}

void TooltipView::OnDisable() {
    StopAllRoutines();
    KillScaleTweens();
}

void TooltipView::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_toScale", _toScale);
    reader.ComponentRef("_fallower", _fallower);
    reader.ComponentRef("_text", _text);
}

}  // namespace zorez::views::hud
