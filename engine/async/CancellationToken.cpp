/*
 * Keeps one shared state per source: tokens hold it strongly, registrations weakly. Register
 * appends a callback to it; Cancel sets the flag, takes the whole list out and runs it backwards.
 * Disposing a registration empties its entry and leaves the slot for Compact. A linked source
 * registers callbacks on its parent tokens and unhooks them when it is disposed or destroyed.
 * There is no synchronisation, so threads must not share a source.
 */
#include "engine/async/CancellationToken.h"

#include <algorithm>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"

namespace engine {
namespace detail {

struct CancellationCallback {
    std::function<void()> run;
    bool pending = true;
};

struct CancellationState {
    bool cancelled = false;
    bool disposed = false;
    // In registration order; disposed ones stay as holes until the next compaction.
    std::vector<std::shared_ptr<CancellationCallback>> callbacks;
    std::size_t holes = 0;
    std::vector<CancellationTokenRegistration> parentLinks;

    // Drops the holes once they are the majority, so a dispose costs constant amortised time.
    void Compact() {
        // With four entries, two holes are left alone and the third triggers the sweep.
        if (holes <= callbacks.size() / 2) return;
        std::erase_if(callbacks, [](const auto& c) { return !c->pending; });
        holes = 0;
    }
};

}  // namespace detail

void CancellationTokenRegistration::Dispose() {
    auto callback = _callback.lock();
    if (callback && callback->pending) {
        // A Cancel in progress works on its own list and skips an entry with this flag cleared.
        callback->pending = false;
        callback->run = nullptr;
        // After a cancel the state no longer holds the list, so there is no hole to count.
        if (auto s = _state.lock(); s && !s->cancelled) {
            ++s->holes;
            s->Compact();
        }
    }
    _state.reset();
    _callback.reset();
}

bool CancellationToken::IsCancellationRequested() const { return _state && _state->cancelled; }

const bool* CancellationToken::CancelledFlag() const { return _state ? &_state->cancelled : nullptr; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    if (_state->cancelled) {
        callback();
        return {};
    }
    // Tested after the cancelled flag, so a source cancelled and then disposed still runs the
    // callback.
    if (_state->disposed) return {};
    auto entry = std::make_shared<detail::CancellationCallback>();
    entry->run = std::move(callback);
    _state->callbacks.push_back(entry);
    return CancellationTokenRegistration(_state, entry);
}

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource::~CancellationTokenSource() {
    if (_state) {
        for (auto& link : _state->parentLinks) link.Dispose();
        _state->parentLinks.clear();
    }
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::initializer_list<CancellationToken> tokens) {
    return CreateLinkedTokenSource(std::vector<CancellationToken>(tokens));
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    const std::vector<CancellationToken>& tokens) {
    CancellationTokenSource linked;
    // Weak, so a long-lived parent does not keep the linked state alive.
    std::weak_ptr<detail::CancellationState> weak = linked._state;
    for (const CancellationToken& t : tokens) {
        if (!t.CanBeCanceled()) continue;
        if (t.IsCancellationRequested()) {
            linked.Cancel();
            break;
        }
        linked._state->parentLinks.push_back(t.Register([weak] {
            if (auto s = weak.lock()) {
                CancellationTokenSource view;
                view._state = s;
                view.Cancel();
                // Lets go before the view's destructor, which would otherwise unhook the real
                // source's parent links.
                view._state.reset();
            }
        }));
    }
    return linked;
}

bool CancellationTokenSource::IsCancellationRequested() const { return _state && _state->cancelled; }

bool CancellationTokenSource::IsDisposed() const { return !_state || _state->disposed; }

void CancellationTokenSource::Cancel() {
    if (!_state || _state->cancelled || _state->disposed) return;
    // The local reference keeps the state alive if a callback destroys the source.
    auto keep = _state;
    // Set before any callback runs: a nested Cancel returns at once, and a Register from a
    // callback runs immediately instead of joining the list.
    keep->cancelled = true;
    auto callbacks = std::move(keep->callbacks);
    keep->callbacks.clear();
    keep->holes = 0;
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
        detail::CancellationCallback& entry = **it;
        // An earlier callback may have disposed this one.
        if (!entry.pending) continue;
        entry.pending = false;
        auto run = std::move(entry.run);
        try {
            run();
        } catch (const std::exception& e) {
            Log::Error(e.what());
        }
    }
}

void CancellationTokenSource::Dispose() {
    if (!_state || _state->disposed) return;
    _state->disposed = true;
    for (auto& link : _state->parentLinks) link.Dispose();
    _state->parentLinks.clear();
    // Callbacks are dropped without running, except during a Cancel, which has already taken them
    // and runs the rest.
    _state->callbacks.clear();
    _state->holes = 0;
}

}  // namespace engine
