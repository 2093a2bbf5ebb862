/*
 * Passes a text and a position on to a particle text emitter, at one fixed size. Callers get the
 * component through Instance, which reads a static reference that Awake fills, so it finds nothing
 * before the first Awake. The emitter and the switch come from scene data or SetEmitter.
 */
#include "framework/tools/DamageShower.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneReader.h"

namespace zorez::tools {

engine::Ref<DamageShower>& DamageShower::Registered() {
    static engine::Ref<DamageShower> instance;
    return instance;
}

DamageShower* DamageShower::Instance() {
    return Registered().get();
}

void DamageShower::Awake() {
    // A later Awake replaces the earlier instance without a check, so the last one to wake wins.
    Registered() = engine::Ref<DamageShower>(this);
}

void DamageShower::SetEmitter(plugins::particle_text::TextParticleHelper* emitter, bool isEnabled) {
    _default = engine::Ref<plugins::particle_text::TextParticleHelper>(emitter);
    _ieEnabled = isEnabled;
}

// Drops the text silently when switched off or when no emitter is set.
void DamageShower::ShowText(engine::Vector3 position, std::string_view text) {
    if (!_ieEnabled)
        return;
    if (auto* emitter = _default.get())
        emitter->SpawnParticle(text, position, kSize);
}

void DamageShower::Deserialize(engine::SceneReader& reader) {
    reader.ComponentRef("_default", _default);
    _ieEnabled = reader.Bool("_ieEnabled", _ieEnabled);
}

void DamageShower::OnCloned(const engine::CloneMap& map) {
    _default = map.Remap(_default);
}

}  // namespace zorez::tools
