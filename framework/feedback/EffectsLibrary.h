#pragma once
// The authored particle-effect templates by type, the default effect shown
// for a type without one, the emoji bubble, and how many copies of each are
// made ahead (which is also each pool's maximum).
//
// File: { "templates": [ OBJECT, ... ]  (objects as in a scene description),
//         "effects": { "DamageEffectRed": "DamageRed", ... }  (template names),
//         "defaultEffect": "Default", "emojiEffect": "Emoji",
//         "emojiPoolSize": 10, "effectsInScreen": { "DamageEffectRed": 5, ... } }
// A bad entry is logged naming the file and the field, and skipped.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/feedback/EffectTypeId.h"
#include "framework/feedback/EmojiEffect.h"

namespace zorez::effects {

class EffectsLibrary {
public:
    static constexpr const char* kFileName = "Effects/library.json";
    static constexpr int kDefaultEffectCount = 5;

    static std::shared_ptr<EffectsLibrary> Load(const std::string& path);
    // The library file under the current engine's data directory, read once.
    static std::shared_ptr<EffectsLibrary> LoadShared(const std::string& relativePath);

    // The template of a type; for a type without one the error
    // "No Effect {type} in EffectsLibrary" and the default effect.
    engine::ParticleSystem* Effect(EffectTypeId effectTypeId) const;
    tools::emoji::EmojiEffect* EmojiEffect() const { return _emojiEffect.get(); }
    int EmojiPoolSize() const { return _emojiPoolSize; }
    const engine::OrderedMap<EffectTypeId, int>& EffectsInScreen() const { return _effectsInScreen; }
    // Gives every type with a template and no count the count 5.
    void FillEffectCounts();

    void SetEffect(EffectTypeId type, engine::ParticleSystem* effect) {
        _effects.Set(type, engine::Ref<engine::ParticleSystem>(effect));
    }
    void SetDefaultEffect(engine::ParticleSystem* effect) {
        _defaultEffect = engine::Ref<engine::ParticleSystem>(effect);
    }
    void SetEmojiEffect(tools::emoji::EmojiEffect* emoji) {
        _emojiEffect = engine::Ref<tools::emoji::EmojiEffect>(emoji);
    }
    void SetEmojiPoolSize(int size) { _emojiPoolSize = size; }
    void SetEffectCount(EffectTypeId type, int count) { _effectsInScreen.Set(type, count); }
    bool HasEffect(EffectTypeId type) const { return _effects.Contains(type); }

private:
    engine::OrderedMap<EffectTypeId, engine::Ref<engine::ParticleSystem>> _effects;
    engine::Ref<engine::ParticleSystem> _defaultEffect;
    engine::Ref<tools::emoji::EmojiEffect> _emojiEffect;
    int _emojiPoolSize = 10;
    engine::OrderedMap<EffectTypeId, int> _effectsInScreen;
    // The templates read from the file, owned here.
    std::vector<std::shared_ptr<engine::GameObject>> _templates;
};

}  // namespace zorez::effects
