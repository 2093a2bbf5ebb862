/*
 * Forwards fill values to a ShaderFill and animates the bar's scale on showing and hiding. The
 * scale tweens use the transform as their id, so Show, Hide and OnDisable can each stop the one in
 * progress.
 */
#include "framework/tools/HealthProgressBar.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace zorez::tools {

void HealthProgressBar::SetProgress(float progress) {
    _fill.Set(*this, progress);
}

void HealthProgressBar::SetProgress(float progress, float time, std::function<void()> callback) {
    _fill.Tween(*this, progress, time, std::move(callback));
}

void HealthProgressBar::Show() {
    engine::Transform* t = transform();
    // Comes first so that a Hide still in progress does not go on shrinking the bar being shown.
    engine::Tweens::Kill(t);
    gameObject()->SetActive(true);
    // Set outright, so a Show in mid-pop starts over from 0.1 and grows to 1.
    t->SetLocalScale(engine::Vector3::One() * 0.1f);
    engine::Tweens::Scale(t, 1.f, kScaleDuration).SetEase(engine::Ease::OutBack).SetId(t);
}

void HealthProgressBar::Hide() {
    engine::Transform* t = transform();
    engine::Tweens::Kill(t);
    // The completion holds a Ref, not this, as the bar may be destroyed before the tween ends.
    engine::Ref<engine::GameObject> bar(gameObject());
    engine::Tweens::Scale(t, 0.1f, kScaleDuration).SetEase(engine::Ease::InBack).SetId(t).OnComplete([bar] {
        if (engine::GameObject* g = bar.get(); g && g->activeSelf())
            g->SetActive(false);
    });
}

void HealthProgressBar::OnDisable() {
    engine::Tweens::Kill(transform());
}

void HealthProgressBar::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_renderer", _fill.renderer);
}

void HealthProgressBar::OnCloned(const engine::CloneMap& map) {
    _fill.renderer = map.Remap(_fill.renderer);
}

}  // namespace zorez::tools
