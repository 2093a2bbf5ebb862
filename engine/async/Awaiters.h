#pragma once
// Frame-loop waits for coroutines: co_await Yield(), DelayFrame(n),
// WaitForFixedUpdate(), Delay(seconds), WaitUntil(predicate).
// Each ends with OperationCanceledException when its token is cancelled:
// at its next frame check, or inside Cancel with cancelImmediately.
// GCC 12 destroys a lambda written inside a co_await expression twice: name
// a predicate before awaiting WaitUntil with it.
#include <coroutine>
#include <functional>

#include "engine/async/FrameScheduler.h"
#include "engine/async/OperationCanceledException.h"

namespace engine {

enum class DelayType { DeltaTime, UnscaledDeltaTime };

class FrameAwaiter : public PendingWait {
public:
    FrameAwaiter(CancellationToken t, WaitPhase p, bool cancelImmediately, WaitCondition condition = {})
        : _condition(condition), _cancelImmediately(cancelImmediately) {
        token = std::move(t);
        phase = p;
    }
    bool await_ready() const noexcept { return token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const {
        if (failure) std::rethrow_exception(failure);
        if (canceled || token.IsCancellationRequested()) throw OperationCanceledException();
    }

private:
    WaitCondition _condition;
    bool _cancelImmediately;
};

class WaitUntilAwaiter : public FrameAwaiter {
public:
    WaitUntilAwaiter(std::function<bool()> condition, CancellationToken t, bool cancelImmediately)
        : FrameAwaiter(std::move(t), WaitPhase::Update, cancelImmediately, {WaitCondition::Kind::Predicate}),
          _predicate(std::move(condition)) {
        predicate = &_predicate;
    }
    bool await_ready() const { return token.IsCancellationRequested() || _predicate(); }

private:
    std::function<bool()> _predicate;
};

// Resumes in the next frame's update step.
inline FrameAwaiter Yield(CancellationToken token = {}, bool cancelImmediately = false) {
    return FrameAwaiter(std::move(token), WaitPhase::Update, cancelImmediately);
}
// Resumes at the next fixed step.
inline FrameAwaiter WaitForFixedUpdate(CancellationToken token = {}, bool cancelImmediately = false) {
    return FrameAwaiter(std::move(token), WaitPhase::FixedUpdate, cancelImmediately);
}
inline FrameAwaiter DelayFrame(int frames, CancellationToken token = {}, bool cancelImmediately = false) {
    return FrameAwaiter(std::move(token), WaitPhase::Update, cancelImmediately,
                        {WaitCondition::Kind::Frames, static_cast<float>(frames)});
}
// Waits this many seconds of game time (or real time with UnscaledDeltaTime).
inline FrameAwaiter Delay(float seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {},
                          bool cancelImmediately = false) {
    return FrameAwaiter(std::move(token), WaitPhase::Update, cancelImmediately,
                        {type == DelayType::DeltaTime ? WaitCondition::Kind::Seconds
                                                      : WaitCondition::Kind::UnscaledSeconds,
                         seconds});
}
inline FrameAwaiter Delay(float seconds, CancellationToken token, bool cancelImmediately = false) {
    return Delay(seconds, DelayType::DeltaTime, std::move(token), cancelImmediately);
}
// Resumes in the first frame in which the predicate holds (at once if it already does).
inline WaitUntilAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                                  bool cancelImmediately = false) {
    return WaitUntilAwaiter(std::move(predicate), std::move(token), cancelImmediately);
}

}  // namespace engine
