#pragma once
// Footsteps: the "OnStep" animation event of a walk or run clip shows the step
// effect beside the foot and plays the step sound.
//
// Authored fields: "isShowEffects", "isPlaySounds", "effectTypeId",
// "soundType" (member names), "rightDistance".
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/scene/Component.h"
#include "framework/feedback/EffectTypeId.h"
#include "framework/feedback/SoundType.h"

namespace zorez::animation {

class StepEventChecker : public engine::ComponentOf<StepEventChecker>, public engine::AnimationEventReceiver {
public:
    struct Settings {
        bool isShowEffects = false;
        bool isPlaySounds = false;
        effects::EffectTypeId effectTypeId = effects::EffectTypeId::GroundStep;
        sound::SoundType soundType = sound::SoundType::GroundStep;
        float rightDistance = 0.1f;
    };
    void Configure(const Settings& settings) { _settings = settings; }

    // rigth: the side the clip's event carries (its sign picks the foot).
    void OnStep(int rigth);
    bool OnAnimationEvent(std::string_view function, std::optional<int> argument) override;

    void Deserialize(engine::SceneReader& reader) override;

private:
    Settings _settings;
};

}  // namespace zorez::animation
