/*
 * Hands a suspending coroutine to the current engine's scheduler, its handle stored first for
 * resuming.
 */
#include "engine/async/Awaiters.h"

#include "engine/runtime/Engine.h"

namespace engine {

void FrameAwaiter::await_suspend(std::coroutine_handle<> h) {
    handle = h;
    Engine::Current().Scheduler().Add(this, phase, _cancelImmediately, _condition);
}

}  // namespace engine
