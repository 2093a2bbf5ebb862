/*
 * Drives the engine's time scale and wraps tween sequences as timers. The timed StartTime and
 * StopTime both go through SetTimeScale, which allows one transition at a time and tracks it with
 * a flag and a counter.
 */
#include "framework/async/TimeManager.h"

#include <limits>

#include "engine/runtime/Engine.h"
#include "engine/tween/Tweens.h"

namespace zorez::tools::time_utils {

bool TimeManager::_isAnimationPlaying = false;
int TimeManager::_transition = 0;

bool TimeManager::IsPaused() {
    return engine::Engine::Current().timeScale() < std::numeric_limits<float>::denorm_min();
}

bool TimeManager::IsAnimationPlaying() { return _isAnimationPlaying; }

void TimeManager::StartTime() { engine::Engine::Current().SetTimeScale(DefaultGameSpeed); }

void TimeManager::StopTime() { engine::Engine::Current().SetTimeScale(0.f); }

void TimeManager::StartTime(float transitionDuration, std::function<void()> callback) {
    SetTimeScale(DefaultGameSpeed, transitionDuration, engine::Ease::InQuad, std::move(callback));
}

void TimeManager::StopTime(float transitionDuration, std::function<void()> callBack) {
    SetTimeScale(0.f, transitionDuration, engine::Ease::OutQuad, std::move(callBack));
}

void TimeManager::SetTimeScale(float timeScale, float transitionDuration, engine::Ease ease,
                               std::function<void()> callBack) {
    // The kill comes before the flag is set, because the old transition's OnKill still matches the
    // counter here and clears the flag.
    engine::Tweens::Kill(kTweenId, false);
    _isAnimationPlaying = true;
    const int transition = ++_transition;
    // Runs in unscaled time; in game time, a transition starting from scale 0 would never advance.
    engine::Tweens::To([] { return engine::Engine::Current().timeScale(); },
                       [](float scale) { engine::Engine::Current().SetTimeScale(scale); }, timeScale,
                       transitionDuration)
        .SetEase(ease)
        .SetUpdate(true)
        .SetId(kTweenId)
        .OnComplete([transition, callBack = std::move(callBack)] {
            // The flag is cleared before the callback, which may start another transition. If
            // transition 3 starts 4 this way, the later OnKill of 3 no longer matches and leaves
            // the flag set.
            if (transition == _transition) _isAnimationPlaying = false;
            if (callBack) callBack();
        })
        .OnKill([transition] {
            if (transition == _transition) _isAnimationPlaying = false;
        });
}

void TimeManager::StartTimer(float delay, std::function<void()> callBack, int loopsCount, bool isUpdate,
                             const engine::TweenId& id) {
    // The interval precedes the callback in each loop: a delay of 2 with 3 loops calls back at 2,
    // 4 and 6 seconds.
    auto timer = engine::Tweens::Sequence().AppendInterval(delay);
    if (callBack) timer.AppendCallback(std::move(callBack));
    timer.SetLoops(loopsCount, engine::LoopType::Restart).SetId(id).SetUpdate(isUpdate);
}

void TimeManager::StopTimer(const engine::TweenId& id, bool complete) { engine::Tweens::Kill(id, complete); }

void TimeManager::DelayedCall(float delay, std::function<void()> callBack, bool isUpdate, const engine::TweenId& id) {
    auto call = engine::Tweens::Sequence().AppendInterval(delay);
    if (callBack) call.AppendCallback(std::move(callBack));
    call.SetUpdate(isUpdate);
    // Without an id, the call can't be reached through StopTimer.
    if (!id.IsNone()) call.SetId(id);
}

}  // namespace zorez::tools::time_utils
