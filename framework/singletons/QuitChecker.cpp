#include "framework/singletons/QuitChecker.h"

#include "engine/runtime/Engine.h"

namespace zorez::tools {

void QuitChecker::OnDisable() {
    // The engine's own shutdown is a quit too, also for components it never told.
    if (engine::Engine::Current().IsQuitting()) _isQuit = true;
    if (!_isQuit) Disabled();
}

void QuitChecker::OnApplicationQuit() { _isQuit = true; }

}  // namespace zorez::tools
