#pragma once
// Game time over the engine's global time scale: stopping and starting it at
// once or through an eased transition, repeating timers and delayed calls.
//
// A transition tweens the time scale in unscaled time under the tween id
// "TimeManager"; starting one kills the running one, whose callback then never
// runs. IsAnimationPlaying is true exactly while a transition runs, also when
// something else (a kill of every tween) ends it.
//
// Timers and delayed calls are tween sequences: in game time they stand still
// while the time scale is 0, in unscaled time (isUpdate) they do not. Their
// callbacks are not tied to any object: a caller whose callback touches an
// object stops the timer (StopTimer) before that object goes away.
#include <functional>

#include "engine/tween/Easing.h"
#include "engine/tween/TweenId.h"

namespace zorez::tools::time_utils {

class TimeManager {
public:
    TimeManager() = delete;

    // The speed StartTime restores; the game-speed buttons change it (lost on restart).
    static inline float DefaultGameSpeed = 1.f;
    // The tween id of the time-scale transitions.
    static constexpr const char* kTweenId = "TimeManager";

    // The time scale is 0 (below the smallest positive float).
    static bool IsPaused();
    static bool IsAnimationPlaying();
    // At once.
    static void StartTime();
    static void StopTime();
    // Through a transition (InQuad to the default speed, OutQuad to 0), then the callback.
    static void StartTime(float transitionDuration, std::function<void()> callback = {});
    static void StopTime(float transitionDuration, std::function<void()> callBack = {});
    static void SetTimeScale(float timeScale, float transitionDuration, engine::Ease ease,
                             std::function<void()> callBack = {});

    // Calls back after each `delay` seconds, `loopsCount` times (negative: without end).
    static void StartTimer(float delay, std::function<void()> callBack, int loopsCount, bool isUpdate,
                           const engine::TweenId& id);
    // Kills every tween with the id, bringing each to its end first when `complete`.
    static void StopTimer(const engine::TweenId& id, bool complete);
    static void DelayedCall(float delay, std::function<void()> callBack, bool isUpdate = false,
                            const engine::TweenId& id = {});
    template <class T>
    static void DelayedCall(float delay, std::function<void(T)> callBack, T t, bool isUpdate = false,
                            const engine::TweenId& id = {}) {
        std::function<void()> call;
        if (callBack) call = [callBack = std::move(callBack), t] { callBack(t); };
        DelayedCall(delay, std::move(call), isUpdate, id);
    }

private:
    static bool _isAnimationPlaying;
    // Counts the transitions, so that only the latest one clears the flag.
    static int _transition;
};

}  // namespace zorez::tools::time_utils
