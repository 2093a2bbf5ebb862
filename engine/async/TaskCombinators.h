#pragma once
// WhenAny, WhenAll and awaiting a task bound to a token.
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace engine {

namespace detail {
// Passes the outcome of a finished task on to a completion source.
template <class T, class U>
void ForwardOutcome(TaskState<T>& from, TaskCompletionSource<U>& to) {
    if (from.status == TaskStatus::Succeeded) {
        if constexpr (std::is_void_v<U>)
            to.TrySetResult();
        else
            to.TrySetResult(*from.value);
        return;
    }
    from.observed = true;
    if (from.status == TaskStatus::Canceled)
        to.TrySetCanceled();
    else
        to.TrySetException(from.error);
}
}  // namespace detail

// The given task seen as a task without a value, sharing its outcome.
template <class T>
Task<void> AsVoid(const Task<T>& task) {
    if constexpr (std::is_void_v<T>) {
        return task;
    } else {
        TaskCompletionSource<void> tcs;
        auto state = task.State();
        // The state runs its own continuations, so a raw pointer to it is enough (and no cycle).
        state->OnCompleted([tcs, raw = state.get()]() mutable { detail::ForwardOutcome(*raw, tcs); });
        return tcs.GetTask();
    }
}

// Completes with the index of the first task to end (the lowest index when
// several already have); the others keep running. A winner that was cancelled
// or failed passes that on.
template <class T>
Task<int> WhenAny(const std::vector<Task<T>>& tasks) {
    TaskCompletionSource<int> tcs;
    for (int i = 0; i < static_cast<int>(tasks.size()) && !tcs.IsCompleted(); ++i) {
        auto state = tasks[static_cast<std::size_t>(i)].State();
        if (!state) {
            tcs.TrySetResult(i);
            break;
        }
        state->OnCompleted([tcs, raw = state.get(), i]() mutable {
            if (tcs.IsCompleted()) return;
            if (raw->status == TaskStatus::Succeeded) {
                tcs.TrySetResult(i);
                return;
            }
            raw->observed = true;
            if (raw->status == TaskStatus::Canceled)
                tcs.TrySetCanceled();
            else
                tcs.TrySetException(raw->error);
        });
    }
    return tcs.GetTask();
}

template <class... T>
Task<int> WhenAny(const Task<T>&... tasks) {
    return WhenAny(std::vector<Task<void>>{AsVoid(tasks)...});
}

// Completes when every task has ended: with the first failure if any failed,
// else cancelled if any was cancelled.
template <class T>
Task<void> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr firstFailure;
    bool canceled = false;
    for (const auto& t : tasks) {
        try {
            co_await t;
        } catch (const OperationCanceledException&) {
            canceled = true;
        } catch (...) {
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    if (firstFailure) std::rethrow_exception(firstFailure);
    if (canceled) throw OperationCanceledException();
}

template <class... T>
Task<void> WhenAll(const Task<T>&... tasks) {
    return WhenAll(std::vector<Task<void>>{AsVoid(tasks)...});
}

// A task that ends as the given one does, or cancelled as soon as the token is
// (inside the Cancel call); the given task itself is not stopped.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken token) {
    if (!token.CanBeCanceled() || task.IsCompleted()) return task;
    if (token.IsCancellationRequested()) return Task<T>::FromCanceled();
    TaskCompletionSource<T> tcs;
    auto registration = std::make_shared<CancellationTokenRegistration>();
    *registration = token.Register([tcs]() mutable { tcs.TrySetCanceled(); });
    auto state = task.State();
    state->OnCompleted([tcs, raw = state.get(), registration]() mutable {
        registration->Dispose();
        detail::ForwardOutcome(*raw, tcs);
    });
    return tcs.GetTask();
}

}  // namespace engine
