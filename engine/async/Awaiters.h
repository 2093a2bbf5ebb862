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
    FrameAwaiter(CancellationToken t, WaitPhase p, bool cancelImmediately) : _cancelImmediately(cancelImmediately) {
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
    bool _cancelImmediately;
};

class YieldAwaiter : public FrameAwaiter {
public:
    using FrameAwaiter::FrameAwaiter;
    bool Check() override { return true; }
};

class DelayFrameAwaiter : public FrameAwaiter {
public:
    DelayFrameAwaiter(int frames, CancellationToken t, bool immediate)
        : FrameAwaiter(std::move(t), WaitPhase::Update, immediate), _remaining(frames) {}
    bool Check() override { return --_remaining <= 0; }

private:
    int _remaining;
};

class DelayAwaiter : public FrameAwaiter {
public:
    DelayAwaiter(float seconds, DelayType type, CancellationToken t, bool immediate)
        : FrameAwaiter(std::move(t), WaitPhase::Update, immediate), _seconds(seconds), _type(type) {}
    bool Check() override;

private:
    float _seconds;
    DelayType _type;
    // Summed in double so sixty 1/60 s frames make a full second.
    double _elapsed = 0.0;
};

class WaitUntilAwaiter : public FrameAwaiter {
public:
    WaitUntilAwaiter(std::function<bool()> predicate, CancellationToken t, bool immediate)
        : FrameAwaiter(std::move(t), WaitPhase::Update, immediate), _predicate(std::move(predicate)) {}
    bool await_ready() const { return token.IsCancellationRequested() || _predicate(); }
    bool Check() override { return _predicate(); }

private:
    std::function<bool()> _predicate;
};

// Resumes in the next frame's update step.
inline YieldAwaiter Yield(CancellationToken token = {}, bool cancelImmediately = false) {
    return YieldAwaiter(std::move(token), WaitPhase::Update, cancelImmediately);
}
// Resumes at the next fixed step.
inline YieldAwaiter WaitForFixedUpdate(CancellationToken token = {}, bool cancelImmediately = false) {
    return YieldAwaiter(std::move(token), WaitPhase::FixedUpdate, cancelImmediately);
}
inline DelayFrameAwaiter DelayFrame(int frames, CancellationToken token = {}, bool cancelImmediately = false) {
    return DelayFrameAwaiter(frames, std::move(token), cancelImmediately);
}
// Waits this many seconds of game time (or real time with UnscaledDeltaTime).
inline DelayAwaiter Delay(float seconds, DelayType type = DelayType::DeltaTime, CancellationToken token = {},
                          bool cancelImmediately = false) {
    return DelayAwaiter(seconds, type, std::move(token), cancelImmediately);
}
inline DelayAwaiter Delay(float seconds, CancellationToken token, bool cancelImmediately = false) {
    return DelayAwaiter(seconds, DelayType::DeltaTime, std::move(token), cancelImmediately);
}
// Resumes in the first frame in which the predicate holds (at once if it already does).
inline WaitUntilAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                                  bool cancelImmediately = false) {
    return WaitUntilAwaiter(std::move(predicate), std::move(token), cancelImmediately);
}

}  // namespace engine
