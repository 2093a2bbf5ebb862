/*
 * Keeps a ground shadow under a hip bone while the stored quality is Low. OnEnable subscribes
 * CheckQuality to the settings' change event, and CheckQuality switches the shadow object on or
 * off. LateUpdate skips an inactive shadow, so that switch also stops the per-frame work. Both
 * scaling paths start from _startScale, which must be read before LateUpdate first changes the
 * scale.
 */
#include "core/tools/ShadowController.h"

#include <algorithm>

#include "core/data/DataManager.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/Tweens.h"

namespace zorez::tools {

// Reads the scale again because Awake can only do so when the shadow is already set.
void ShadowController::SetParts(engine::GameObject* shadow, engine::Transform* hipBone) {
    _shadow = engine::Ref<engine::GameObject>(shadow);
    _hipBone = engine::Ref<engine::Transform>(hipBone);
    if (shadow)
        _startScale = shadow->transform()->localScale();
}

void ShadowController::Awake() {
    if (engine::GameObject* shadow = _shadow.get())
        _startScale = shadow->transform()->localScale();
}

void ShadowController::OnEnable() {
    // Dropping an earlier subscription first keeps CheckQuality from being registered twice.
    Unsubscribe();
    _settings = data::DataManager::Settings();
    _settings->EventChange.Add(this, &ShadowController::CheckQuality);
    CheckQuality();
    // LateUpdate or OnDeath may have left the shadow shrunk.
    if (engine::GameObject* shadow = _shadow.get())
        shadow->transform()->SetLocalScale(_startScale);
}

void ShadowController::Disabled() {
    Unsubscribe();
}

// Also at quit, so the settings never call a freed shadow.
void ShadowController::OnDestroy() {
    Unsubscribe();
}

void ShadowController::Unsubscribe() {
    // Removal goes to the held settings object, the same one that OnEnable subscribed to.
    if (_settings)
        _settings->EventChange.Remove(this, &ShadowController::CheckQuality);
    _settings.reset();
}

void ShadowController::CheckQuality() {
    engine::GameObject* shadow = _shadow.get();
    if (!shadow)
        return;
    auto settings = _settings ? _settings : data::DataManager::Settings();
    shadow->SetActive(settings->QualityId() == saves::QualityId::Low);
}

void ShadowController::LateUpdate() {
    engine::GameObject* shadow = _shadow.get();
    engine::Transform* hip = _hipBone.get();
    if (!shadow || !hip || !shadow->activeSelf())
        return;
    engine::Vector3 at = hip->position();
    shadow->transform()->SetPosition({at.x, kHeight, at.z});
    float h = at.y / kVanishHeight;
    // With the hip at 1.5, h is 0.5 and the shadow has half its size; below ground it stays full
    // size.
    float k = h < 0.f ? 1.f : 1.f - std::min(h, 1.f);
    shadow->transform()->SetLocalScale(_startScale * k);
}

void ShadowController::OnDeath() {
    engine::GameObject* shadow = _shadow.get();
    if (!shadow)
        return;
    // The callback holds a Ref, not this or a raw pointer, so it can find the shadow gone when the
    // tween ends.
    engine::Ref<engine::GameObject> ref(shadow);
    engine::Tweens::Scale(shadow->transform(), 0.1f, 0.5f).OnComplete([ref] {
        if (engine::GameObject* g = ref.get())
            g->SetActive(false);
    });
}

void ShadowController::Deserialize(engine::SceneReader& reader) {
    reader.ObjectRef("_shadow",
                     [this](engine::GameObject* g) { _shadow = engine::Ref<engine::GameObject>(g); });
    reader.ObjectRef("_hipBone", [this](engine::GameObject* g) {
        _hipBone = engine::Ref<engine::Transform>(g->transform());
    });
}

void ShadowController::OnCloned(const engine::CloneMap& map) {
    _shadow = map.Remap(_shadow);
    _hipBone = map.Remap(_hipBone);
}

}  // namespace zorez::tools
