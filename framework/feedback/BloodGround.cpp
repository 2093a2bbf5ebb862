/*
 * Shows one randomly chosen variant of a ground decal for _disableTime and then switches it off.
 * Enabling shifts the decal, picks the variant and starts the timer; disabling stops the timer, so
 * each use runs on its own timer.
 */
#include "framework/feedback/BloodGround.h"

#include "engine/core/Random.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "framework/async/TimeManager.h"

namespace zorez::effects {

using tools::time_utils::TimeManager;

void BloodGround::SetBloodTypes(std::vector<engine::GameObject*> bloodTypes) {
    _bloodTypes.clear();
    for (auto* g : bloodTypes)
        _bloodTypes.emplace_back(g);
}

void BloodGround::OnEnable() {
    engine::Transform* t = transform();
    // The shift adds to the current position, so the position has to be set anew for each use or
    // the decal creeps away.
    t->Translate(t->up() * engine::Random::Range(0.f, 0.111f));
    if (!_bloodTypes.empty()) {
        const int chosen = engine::Random::Range(0, static_cast<int>(_bloodTypes.size()));
        // Sets every live entry, not just the chosen one, because the variant of the last use may
        // still be active.
        for (std::size_t i = 0; i < _bloodTypes.size(); ++i)
            if (engine::GameObject* g = _bloodTypes[i].get())
                g->SetActive(static_cast<int>(i) == chosen);
    }
    // The timer holds a Ref instead of this, so a call after destruction finds null and does
    // nothing.
    engine::Ref<BloodGround> self(this);
    TimeManager::DelayedCall(
        _disableTime,
        [self] {
            if (BloodGround* b = self.get())
                b->ReturnToPool();
        },
        false, engine::TweenId(this));
}

void BloodGround::OnDisable() {
    // A decal taken back early must not be switched off by the timer of its earlier use.
    TimeManager::StopTimer(engine::TweenId(this), false);
}

void BloodGround::ReturnToPool() {
    if (engine::GameObject* g = gameObject(); g && g->activeSelf())
        g->SetActive(false);
}

void BloodGround::OnCloned(const engine::CloneMap& map) {
    for (auto& ref : _bloodTypes)
        ref = map.Remap(ref);
}

void BloodGround::Deserialize(engine::SceneReader& reader) {
    _disableTime = reader.Float("disableTime", _disableTime);
    // The callback writes by index and so must run after the assign below has made the slots.
    const std::size_t count = reader.ObjectRefs("bloodTypes", [this](std::size_t i, engine::GameObject* g) {
        _bloodTypes[i] = engine::Ref<engine::GameObject>(g);
    });
    _bloodTypes.assign(count, engine::Ref<engine::GameObject>());
}

}  // namespace zorez::effects
