#pragma once
// One occurrence of a plain callback event as an awaitable task.
//
// Wait calls subscribe with a handler; the first call of the handler (whose
// value passes the predicate, when one is given) calls unsubscribe with an
// equal handler and completes the task. Cancelling the token calls unsubscribe
// with an equal handler and cancels the task; a token already cancelled does
// so at once, after the handler was subscribed. Whichever comes first decides.
//
// The cancellation registration is not released when the task completes: a
// later cancellation of the token calls unsubscribe once more (removing
// nothing), so unsubscribe must stay safe to call for as long as the token can
// be cancelled.
//
// Handlers are identified by Key; engine::Event takes them as
//   [&](const auto& h) { evt.Add(h.Key, h.Invoke); }   and
//   [&](const auto& h) { evt.Remove(h.Key); }.
#include <functional>
#include <memory>
#include <utility>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Event.h"

namespace zorez::tools {

template <class... A>
struct AwaitHandler {
    engine::ListenerKey Key;
    std::function<void(A...)> Invoke;
};

class ActionAwaiter {
public:
    ActionAwaiter() = delete;

    using Handler = AwaitHandler<>;
    using Subscription = std::function<void(const Handler&)>;
    template <class T>
    using ValueSubscription = std::function<void(const AwaitHandler<T>&)>;

    static engine::Task<> Wait(Subscription subscribe, Subscription unsubscribe, engine::CancellationToken token = {});

    // predicate may be empty: then the first value completes the task.
    template <class T>
    static engine::Task<T> Wait(ValueSubscription<T> subscribe, ValueSubscription<T> unsubscribe,
                                std::function<bool(const T&)> predicate, engine::CancellationToken token = {}) {
        auto waiting = std::make_shared<Waiting<T>>();
        waiting->key = engine::ListenerKey{waiting.get(), "ActionAwaiter.Wait"};
        waiting->unsubscribe = std::move(unsubscribe);
        waiting->predicate = std::move(predicate);
        subscribe(HandlerOf(waiting));
        if (token.CanBeCanceled()) {
            token.Register([waiting] {
                waiting->unsubscribe(HandlerOf(waiting));
                waiting->completion.TrySetCanceled();
            });
        }
        return waiting->completion.GetTask();
    }

private:
    template <class T>
    struct Waiting {
        engine::TaskCompletionSource<T> completion;
        engine::ListenerKey key;
        ValueSubscription<T> unsubscribe;
        std::function<bool(const T&)> predicate;
    };

    template <class T>
    static AwaitHandler<T> HandlerOf(const std::shared_ptr<Waiting<T>>& waiting) {
        return AwaitHandler<T>{waiting->key, [waiting](T value) {
                                   if (waiting->predicate && !waiting->predicate(value)) return;
                                   waiting->unsubscribe(HandlerOf(waiting));
                                   waiting->completion.TrySetResult(std::move(value));
                               }};
    }
};

}  // namespace zorez::tools
