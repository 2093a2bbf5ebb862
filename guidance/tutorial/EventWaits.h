#pragma once
// One raise of a plain event as a task, for the tutorial's guide tasks. The
// event is reached through a getter that gives none once its owner is gone, so
// a late cancellation never touches a freed event.
#include <functional>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "framework/async/ActionAwaiter.h"

namespace zorez::tutorial {

class EventWaits {
public:
    EventWaits() = delete;

    template <class... A>
    using Getter = std::function<engine::Event<A...>*()>;

    static engine::Task<> Next(Getter<> event, engine::CancellationToken token) {
        tools::ActionAwaiter::Subscription subscribe = [event](const tools::ActionAwaiter::Handler& h) {
            if (engine::Event<>* e = event()) e->Add(h.Key, h.Invoke);
        };
        tools::ActionAwaiter::Subscription unsubscribe = [event](const tools::ActionAwaiter::Handler& h) {
            if (engine::Event<>* e = event()) e->Remove(h.Key);
        };
        return tools::ActionAwaiter::Wait(subscribe, unsubscribe, token);
    }

    // The first raise whose argument passes the predicate (every raise when it is empty).
    template <class T>
    static engine::Task<T> Next(Getter<T> event, std::function<bool(const T&)> predicate,
                                engine::CancellationToken token) {
        tools::ActionAwaiter::ValueSubscription<T> subscribe = [event](const tools::AwaitHandler<T>& h) {
            if (engine::Event<T>* e = event()) e->Add(h.Key, h.Invoke);
        };
        tools::ActionAwaiter::ValueSubscription<T> unsubscribe = [event](const tools::AwaitHandler<T>& h) {
            if (engine::Event<T>* e = event()) e->Remove(h.Key);
        };
        return tools::ActionAwaiter::Wait<T>(subscribe, unsubscribe, std::move(predicate), token);
    }

    // The same for an event that passes its argument by reference; the task keeps a copy.
    template <class T>
    static engine::Task<T> NextOf(Getter<const T&> event, std::function<bool(const T&)> predicate,
                                  engine::CancellationToken token) {
        tools::ActionAwaiter::ValueSubscription<T> subscribe = [event](const tools::AwaitHandler<T>& h) {
            if (engine::Event<const T&>* e = event()) e->Add(h.Key, [invoke = h.Invoke](const T& value) { invoke(value); });
        };
        tools::ActionAwaiter::ValueSubscription<T> unsubscribe = [event](const tools::AwaitHandler<T>& h) {
            if (engine::Event<const T&>* e = event()) e->Remove(h.Key);
        };
        return tools::ActionAwaiter::Wait<T>(subscribe, unsubscribe, std::move(predicate), token);
    }
};

}  // namespace zorez::tutorial
