#pragma once
// Cancellation sources and tokens.
//
// Cancel() runs the registered callbacks synchronously, last registered first.
// Register() on a token that is already cancelled runs the callback at once.
// Dispose() releases a source without cancelling it; whether it was cancelled
// stays readable afterwards, and it can no longer be cancelled.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct CancellationState;
struct CancellationCallback;
}

class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state,
                                  std::weak_ptr<detail::CancellationCallback> callback)
        : _state(std::move(state)), _callback(std::move(callback)) {}
    // Removes the callback if it has not run yet, also from inside the Cancel
    // that is running the callbacks. Constant time.
    void Dispose();

private:
    std::weak_ptr<detail::CancellationState> _state;
    std::weak_ptr<detail::CancellationCallback> _callback;
};

class CancellationToken {
public:
    // The empty token: it can never be cancelled.
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const;
    bool CanBeCanceled() const { return _state != nullptr; }
    // The flag that turns true when cancellation is requested, for a reader
    // that checks many tokens in a row; nullptr when the token can never be
    // cancelled. Valid while a copy of the token lives.
    const bool* CancelledFlag() const;
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    bool operator==(const CancellationToken& o) const { return _state == o._state; }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> s) : _state(std::move(s)) {}
    std::shared_ptr<detail::CancellationState> _state;
};

class CancellationTokenSource {
public:
    CancellationTokenSource();
    ~CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    // A source cancelled as soon as any of the given tokens is.
    static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);
    static CancellationTokenSource CreateLinkedTokenSource(const std::vector<CancellationToken>& tokens);

    CancellationToken Token() const { return CancellationToken(_state); }
    bool IsCancellationRequested() const;
    void Cancel();
    void Dispose();
    bool IsDisposed() const;

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace engine
