#include "framework/singletons/InitializationWaiter.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Engine.h"
#include "framework/singletons/DataRoot.h"

namespace zorez::tools {

void InitializationWaiter::EventCanBeEnabled() {
    Enabled();
    if (_isStarted) return;
    _isStarted = true;
    Started();
}

void InitializationWaiter::OnEnable() {
    if (DataRoot::IsInitialized()) {
        EventCanBeEnabled();
        return;
    }
    // The routine stops with the component, so `this` is alive whenever it resumes normally.
    _waitRoutine = StartRoutine([this](engine::CancellationToken token) -> engine::Task<> {
        while (!DataRoot::IsInitialized()) co_await engine::Yield(token);
        _waitRoutine.reset();
        EventCanBeEnabled();
    });
}

void InitializationWaiter::OnDisable() {
    // The engine's own shutdown is a quit too, also for components it never told.
    if (engine::Engine::Current().IsQuitting()) _isQuit = true;
    if (_isQuit) return;
    if (_waitRoutine) {
        StopRoutine(*_waitRoutine);
        _waitRoutine.reset();
    }
    if (DataRoot::IsInitialized()) Disabled();
}

void InitializationWaiter::OnApplicationQuit() { _isQuit = true; }

}  // namespace zorez::tools
