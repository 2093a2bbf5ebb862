/*
 * Completes a task from outside. Copies of a source share one task state, so a callback can
 * capture the source by value and still complete the task GetTask handed out. A setter stores the
 * outcome and status first and runs the continuations last, so that they see a finished state; on
 * a finished one it returns false.
 */
#pragma once
// A task completed by hand. The setters resume the awaiters inline, inside the
// setter's call; only the first setter has an effect.
#include "engine/async/Task.h"

namespace engine {

template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(std::make_shared<detail::TaskState<T>>()) {}

    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->IsDone(); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (_state->IsDone()) return false;
        _state->value.emplace(std::move(value));
        _state->status = TaskStatus::Succeeded;
        Finish();
        return true;
    }

    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        if (_state->IsDone()) return false;
        _state->status = TaskStatus::Succeeded;
        Finish();
        return true;
    }

    bool TrySetCanceled() {
        if (_state->IsDone()) return false;
        _state->SetCanceled();
        Finish();
        return true;
    }

    bool TrySetException(std::exception_ptr e) {
        if (_state->IsDone()) return false;
        _state->SetFaulted(std::move(e));
        Finish();
        return true;
    }

private:
    void Finish() {
        // This copy keeps the state alive while the continuations run, as one of them may destroy
        // this source along with its _state.
        auto keep = _state;
        keep->RunContinuations();
    }
    std::shared_ptr<detail::TaskState<T>> _state;
};

}  // namespace engine
