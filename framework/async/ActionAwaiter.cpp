/*
 * Bridges a callback event to a task through one shared state, which the handler and the token
 * registration both hold.
 */
#include "framework/async/ActionAwaiter.h"

namespace zorez::tools {
namespace {

struct VoidWaiting {
    engine::TaskCompletionSource<> completion;
    engine::ListenerKey key;
    ActionAwaiter::Subscription unsubscribe;
};

// Each call builds a new handler, but the shared key makes it equal to the subscribed one, so
// unsubscribe can find it.
ActionAwaiter::Handler VoidHandlerOf(const std::shared_ptr<VoidWaiting>& waiting) {
    return ActionAwaiter::Handler{waiting->key, [waiting] {
                                      waiting->unsubscribe(VoidHandlerOf(waiting));
                                      waiting->completion.TrySetResult();
                                  }};
}

}  // namespace

engine::Task<> ActionAwaiter::Wait(Subscription subscribe, Subscription unsubscribe, engine::CancellationToken token) {
    auto waiting = std::make_shared<VoidWaiting>();
    // The state's address tells simultaneous waits on one event apart.
    waiting->key = engine::ListenerKey{waiting.get(), "ActionAwaiter.Wait"};
    waiting->unsubscribe = std::move(unsubscribe);
    subscribe(VoidHandlerOf(waiting));
    if (token.CanBeCanceled()) {
        token.Register([waiting] {
            waiting->unsubscribe(VoidHandlerOf(waiting));
            waiting->completion.TrySetCanceled();
        });
    }
    return waiting->completion.GetTask();
}

}  // namespace zorez::tools
