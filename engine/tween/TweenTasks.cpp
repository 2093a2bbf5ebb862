/*
 * Turns the death of a tween into the end of a task: a finish hook settles the task when the tween
 * dies, and a token registration settles it on cancellation.
 */
#include "engine/tween/TweenTasks.h"

#include <memory>

#include "engine/async/TaskCompletionSource.h"

namespace engine {
namespace {

struct AwaitState {
    TaskCompletionSource<> completion;
    CancellationTokenRegistration registration;
    bool byToken = false;
};

Task<> Await(const TweenHandle& handle, CancellationToken token, bool killIsCancel) {
    std::shared_ptr<Tween> tween = handle.Get();
    if (!tween || !tween->IsActive()) {
        if (token.IsCancellationRequested()) return Task<>::FromCanceled();
        if (killIsCancel && handle.IsEnded() && !handle.IsCompleted()) return Task<>::FromCanceled();
        return Task<>::CompletedTask();
    }
    if (token.IsCancellationRequested()) {
        tween->Kill(false);
        return Task<>::FromCanceled();
    }
    auto state = std::make_shared<AwaitState>();
    tween->AddFinishHook([state, killIsCancel](bool completed) {
        state->registration.Dispose();
        if (state->byToken || (killIsCancel && !completed))
            state->completion.TrySetCanceled();
        else
            state->completion.TrySetResult();
    });
    if (token.CanBeCanceled()) {
        // Weak, so that the registration does not keep the tween alive.
        std::weak_ptr<Tween> weak = tween;
        state->registration = token.Register([state, weak] {
            // Set before Kill, because the finish hook reads it and must end the task cancelled
            // even for AwaitCompletion.
            state->byToken = true;
            if (auto t = weak.lock()) t->Kill(false);
            // Needed where the kill runs no hook, as for a nested tween; if the hook has settled
            // the task, this changes nothing.
            state->completion.TrySetCanceled();
        });
    }
    return state->completion.GetTask();
}

}  // namespace

Task<> AwaitCompletion(const TweenHandle& tween, CancellationToken token) { return Await(tween, std::move(token), false); }

Task<> AwaitKill(const TweenHandle& tween, CancellationToken token) { return Await(tween, std::move(token), true); }

}  // namespace engine
