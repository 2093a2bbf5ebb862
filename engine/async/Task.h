#pragma once
// Awaitable tasks on C++20 coroutines.
//
// A task starts eagerly: calling a coroutine runs it synchronously up to its
// first await of something not yet complete. Completing a task (or a
// TaskCompletionSource) resumes every awaiter inline, inside the completing
// call. Awaiting a task that is already complete does not suspend.
// A task ends in one of three ways: a value, cancellation
// (OperationCanceledException) or a failure (any other exception).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/SlabAllocator.h"

namespace engine {

enum class TaskStatus { Pending, Succeeded, Canceled, Faulted };

namespace detail {

class TaskStateBase {
public:
    TaskStateBase() = default;
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;
    ~TaskStateBase();

    TaskStatus status = TaskStatus::Pending;
    std::exception_ptr error;
    bool observed = false;

    bool IsDone() const { return status != TaskStatus::Pending; }
    // Runs the callback when the task ends; at once when it already has.
    void OnCompleted(std::function<void()> callback);
    void SetCanceled();
    void SetFaulted(std::exception_ptr e);
    // Rethrows a cancellation or failure; marks the outcome as seen.
    void ThrowIfNotSucceeded();
    void RunContinuations();

private:
    std::vector<std::function<void()>> _continuations;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> value;
};

template <>
class TaskState<void> : public TaskStateBase {};

}  // namespace detail

template <class T = void>
class Task;

namespace detail {

// Every suspended coroutine frame is known, so a shutdown can free what never
// finished and a late resume of a freed frame is refused.
class CoroutineRegistry {
public:
    static std::uint64_t Add(void* frame);
    static void Remove(void* frame);
    static bool IsLive(void* frame, std::uint64_t serial);
    // Frees every frame still registered; gives how many there were.
    static int DestroyAll();
    static int Count();
};

// Resumes the coroutine unless its frame was freed in the meantime.
struct ResumeIfLive {
    std::coroutine_handle<> handle;
    std::uint64_t serial;
    void operator()() const;
};
ResumeIfLive MakeResume(std::coroutine_handle<> h);

template <class T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = MakeShared<TaskState<T>>();
    void* frame = nullptr;

    // Frames come from slabs, so the frames of tasks started together lie together.
    static void* operator new(std::size_t size) { return AllocateBlock(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { DeallocateBlock(frame, size); }

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase() {
        if (frame) CoroutineRegistry::Remove(frame);
    }
    void Track(std::coroutine_handle<> h) {
        frame = h.address();
        CoroutineRegistry::Add(frame);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        void await_suspend(std::coroutine_handle<P> h) noexcept {
            // The frame is freed before awaiters resume, so its locals are gone by then.
            std::shared_ptr<TaskState<T>> st = std::move(h.promise().state);
            h.promise().frame = nullptr;
            CoroutineRegistry::Remove(h.address());
            h.destroy();
            st->RunContinuations();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }

    void unhandled_exception() noexcept {
        try {
            throw;
        } catch (const OperationCanceledException&) {
            state->SetCanceled();
        } catch (...) {
            state->SetFaulted(std::current_exception());
        }
    }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase<T> {
        Task get_return_object() {
            this->Track(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
        template <class U>
        void return_value(U&& v) {
            this->state->value.emplace(std::forward<U>(v));
            this->state->status = TaskStatus::Succeeded;
        }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> s) : _state(std::move(s)) {}

    static Task FromResult(T value) {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->value.emplace(std::move(value));
        s->status = TaskStatus::Succeeded;
        return Task(std::move(s));
    }
    static Task FromCanceled() {
        auto s = std::make_shared<detail::TaskState<T>>();
        s->SetCanceled();
        return Task(std::move(s));
    }

    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return !_state || _state->IsDone(); }
    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Succeeded; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    // The result of a task that succeeded; rethrows otherwise.
    T Result() const {
        _state->ThrowIfNotSucceeded();
        return *_state->value;
    }
    const std::shared_ptr<detail::TaskState<T>>& State() const { return _state; }

    bool await_ready() const noexcept { return _state->IsDone(); }
    void await_suspend(std::coroutine_handle<> h) const {
        _state->OnCompleted(detail::MakeResume(h));
    }
    T await_resume() const {
        _state->ThrowIfNotSucceeded();
        return std::move(*_state->value);
    }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

template <>
class [[nodiscard]] Task<void> {
public:
    struct promise_type : detail::PromiseBase<void> {
        Task get_return_object() {
            this->Track(std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }
        void return_void() { this->state->status = TaskStatus::Succeeded; }
    };

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<void>> s) : _state(std::move(s)) {}

    static Task CompletedTask() { return Task(); }
    static Task FromCanceled() {
        auto s = std::make_shared<detail::TaskState<void>>();
        s->SetCanceled();
        return Task(std::move(s));
    }
    static Task FromException(std::exception_ptr e) {
        auto s = std::make_shared<detail::TaskState<void>>();
        s->SetFaulted(std::move(e));
        return Task(std::move(s));
    }

    bool IsValid() const { return _state != nullptr; }
    bool IsCompleted() const { return !_state || _state->IsDone(); }
    TaskStatus Status() const { return _state ? _state->status : TaskStatus::Succeeded; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    void Result() const {
        if (_state) _state->ThrowIfNotSucceeded();
    }
    // The shared completion state; a default task (already complete) has none.
    const std::shared_ptr<detail::TaskState<void>>& State() const { return _state; }

    bool await_ready() const noexcept { return !_state || _state->IsDone(); }
    void await_suspend(std::coroutine_handle<> h) const {
        _state->OnCompleted(detail::MakeResume(h));
    }
    void await_resume() const {
        if (_state) _state->ThrowIfNotSucceeded();
    }

private:
    std::shared_ptr<detail::TaskState<void>> _state;
};

// Runs a callback when the task ends, whatever the outcome.
template <class T>
void OnTaskCompleted(const Task<T>& task, std::function<void()> callback) {
    if (!task.State()) {
        callback();
        return;
    }
    task.State()->OnCompleted(std::move(callback));
}

namespace detail {
void ReportForgotten(TaskStateBase& state);
}

// Lets a task run on without an awaiter; a failure other than cancellation
// is logged with its text and ends only that task.
template <class T>
void Forget(const Task<T>& task) {
    auto state = task.State();
    if (!state) return;
    state->observed = true;
    state->OnCompleted([raw = state.get()] { detail::ReportForgotten(*raw); });
}

}  // namespace engine
