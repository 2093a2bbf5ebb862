/*
 * Builds volume and pitch tweens from a getter and a setter on the source. Both set the source as
 * the tween's target, which ends the tween with it, and both return an empty handle when the
 * source is already gone.
 */
#include "framework/feedback/AudioTweenExtensions.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace zorez::tools::extensions {

engine::TweenHandle AudioTweenExtensions::DOFade(engine::AudioSource* source, float endValue,
                                                 float duration) {
    if (!engine::IsAlive(source))
        return {};
    // The tween dies quietly with its target, so the raw source is never read after it is gone.
    return engine::Tweens::To<float>([source] { return source->volume(); },
                                     [source](float v) { source->SetVolume(v); },
                                     std::clamp(endValue, 0.f, 1.f), duration)
        .SetTarget(source);
}

engine::TweenHandle AudioTweenExtensions::DOPitch(engine::AudioSource* source, float endValue,
                                                  float duration) {
    if (!engine::IsAlive(source))
        return {};
    // These lambdas hold the raw source as well, so SetTarget is needed here too.
    return engine::Tweens::To<float>([source] { return source->pitch(); },
                                     [source](float v) { source->SetPitch(v); }, endValue, duration)
        .SetTarget(source);
}

}  // namespace zorez::tools::extensions
