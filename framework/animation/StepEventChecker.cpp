/*
 * Turns a clip's step event into an effect and a sound, each behind its own setting.
 * OnAnimationEvent filters by function name and passes the side to OnStep, which reads the
 * settings afresh on each step.
 */
#include "framework/animation/StepEventChecker.h"

#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "framework/feedback/EffectsManager.h"
#include "framework/feedback/SoundManager.h"

namespace zorez::animation {

// With rightDistance 0.1, an argument of 1 puts the effect 0.1 to the right, -1 puts it 0.1 to the
// left, and 0 puts it at the object's position.
void StepEventChecker::OnStep(int rigth) {
    if (_settings.isShowEffects) {
        engine::Transform* t = transform();
        effects::EffectsManager::Show(
            _settings.effectTypeId,
            t->position() + t->right() * (_settings.rightDistance * static_cast<float>(rigth)));
    }
    if (_settings.isPlaySounds)
        sound::SoundManager::Play(_settings.soundType, 1.f, 0.5f);
}

bool StepEventChecker::OnAnimationEvent(std::string_view function, std::optional<int> argument) {
    if (function != "OnStep")
        return false;
    // An event without an argument counts as side 0.
    OnStep(argument.value_or(0));
    return true;
}

void StepEventChecker::Deserialize(engine::SceneReader& reader) {
    _settings.isShowEffects = reader.Bool("isShowEffects", _settings.isShowEffects);
    _settings.isPlaySounds = reader.Bool("isPlaySounds", _settings.isPlaySounds);
    if (reader.Has("effectTypeId")) {
        const std::string name = reader.String("effectTypeId");
        // An unknown name is reported and the previous effect type stays.
        if (auto id = effects::EffectTypeIdFromName(name))
            _settings.effectTypeId = *id;
        else
            reader.Error("effectTypeId", "no effect type named '" + name + "'");
    }
    _settings.soundType = sound::ReadSoundType(reader, "soundType", _settings.soundType);
    _settings.rightDistance = reader.Float("rightDistance", _settings.rightDistance);
}

}  // namespace zorez::animation
