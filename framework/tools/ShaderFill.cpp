/*
 * Keeps the remembered progress and the material float in step. Set and Tween first kill whatever
 * tween runs under the owner's id, so one owner has one fill tween at a time.
 */
#include "framework/tools/ShaderFill.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace zorez::tools {

bool ShaderFill::Set(engine::Component& owner, float progress) {
    engine::Tweens::Kill(&owner);
    // Remembered even when no renderer can show it; 1.3 is stored as 1.
    prevProgress = std::clamp(progress, 0.f, 1.f);
    return Show(prevProgress);
}

void ShaderFill::Tween(engine::Component& owner, float progress, float time, std::function<void()> callback) {
    engine::Tweens::Kill(&owner);
    // The tween dies with the owner's object, so `this` (a member of the owner) outlives it.
    auto tween = engine::Tweens::To<float>([this] { return prevProgress; },
                                           [this](float v) {
                                               // Stored on each step, so a tween from 0 to 1 cut
                                               // off at 0.4 leaves 0.4 as the next start.
                                               prevProgress = v;
                                               Show(v);
                                           },
                                           std::clamp(progress, 0.f, 1.f), time)
                     .SetId(&owner)
                     .SetLink(owner.gameObject());
    if (callback)
        tween.OnComplete(std::move(callback));
}

bool ShaderFill::Show(float value) const {
    engine::Renderer* r = renderer.get();
    if (!r)
        return false;
    r->SetFloat(_property, value);
    return true;
}

}  // namespace zorez::tools
