#pragma once
// Tweens of an audio source, in game time, with the source as their target.
#include "engine/audio/AudioSource.h"
#include "engine/tween/TweenHandle.h"

namespace zorez::tools::extensions {

class AudioTweenExtensions {
public:
    AudioTweenExtensions() = delete;

    // From the current volume to endValue clamped to 0 to 1.
    static engine::TweenHandle DOFade(engine::AudioSource* source, float endValue, float duration);
    // From the current pitch to endValue, unclamped.
    static engine::TweenHandle DOPitch(engine::AudioSource* source, float endValue, float duration);
};

}  // namespace zorez::tools::extensions
