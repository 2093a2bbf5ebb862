#include "engine/async/CancellationToken.h"

#include <algorithm>
#include <utility>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"

namespace engine {
namespace detail {

struct CancellationState {
    bool cancelled = false;
    bool disposed = false;
    std::uint64_t nextId = 0;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> callbacks;
    std::vector<CancellationTokenRegistration> parentLinks;
};

}  // namespace detail

void CancellationTokenRegistration::Dispose() {
    if (auto s = _state.lock()) {
        auto& cbs = s->callbacks;
        cbs.erase(std::remove_if(cbs.begin(), cbs.end(), [this](auto& p) { return p.first == _id; }), cbs.end());
    }
    _state.reset();
}

bool CancellationToken::IsCancellationRequested() const { return _state && _state->cancelled; }

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationTokenRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!_state) return {};
    if (_state->cancelled) {
        callback();
        return {};
    }
    if (_state->disposed) return {};
    std::uint64_t id = ++_state->nextId;
    _state->callbacks.emplace_back(id, std::move(callback));
    return CancellationTokenRegistration(_state, id);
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
    auto keep = _state;
    keep->cancelled = true;
    auto callbacks = std::move(keep->callbacks);
    keep->callbacks.clear();
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) {
        try {
            it->second();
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
    _state->callbacks.clear();
}

}  // namespace engine
