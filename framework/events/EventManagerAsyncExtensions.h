#pragma once
// One occurrence of a bus event as an awaitable task.
//
// The listener is added at the call and removed by the first event of the type
// (that passes the predicate) or by the token's cancellation, which also
// cancels the task. The cancellation registration stays until the token is
// cancelled or released, so a later cancellation removes the (already gone)
// listener once more.
#include <functional>
#include <memory>
#include <stdexcept>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "framework/events/EventManager.h"

namespace zorez::events {

class EventManagerAsyncExtensions {
public:
    EventManagerAsyncExtensions() = delete;

    template <class T>
    static engine::Task<T> WaitForEvent(engine::CancellationToken token = {}) {
        return Wait<T>(nullptr, std::move(token));
    }

    // Throws std::invalid_argument("predicate") without a predicate.
    template <class T>
    static engine::Task<T> WaitForEvent(std::function<bool(const T&)> predicate, engine::CancellationToken token = {}) {
        if (!predicate) throw std::invalid_argument("predicate");
        return Wait<T>(std::move(predicate), std::move(token));
    }

private:
    template <class T>
    struct Waiting {
        engine::TaskCompletionSource<T> completion;
        engine::ListenerKey key;
    };

    template <class T>
    static engine::Task<T> Wait(std::function<bool(const T&)> predicate, engine::CancellationToken token) {
        auto waiting = std::make_shared<Waiting<T>>();
        waiting->key = engine::ListenerKey{waiting.get(), "EventManagerAsyncExtensions.WaitForEvent"};
        EventManager::AddListener<T>(waiting->key, [waiting, predicate = std::move(predicate)](const T& e) {
            if (predicate && !predicate(e)) return;
            EventManager::RemoveListener<T>(waiting->key);
            waiting->completion.TrySetResult(e);
        });
        if (token.CanBeCanceled()) {
            token.Register([waiting] {
                EventManager::RemoveListener<T>(waiting->key);
                waiting->completion.TrySetCanceled();
            });
        }
        return waiting->completion.GetTask();
    }
};

}  // namespace zorez::events
