#include "engine/async/Awaiters.h"

#include "engine/runtime/Engine.h"

namespace engine {

void FrameAwaiter::await_suspend(std::coroutine_handle<> h) {
    handle = h;
    Engine::Current().Scheduler().Add(this, phase, _cancelImmediately);
}

bool DelayAwaiter::Check() {
    const Engine& e = Engine::Current();
    _elapsed += _type == DelayType::DeltaTime ? e.deltaTime() : e.unscaledDeltaTime();
    return _elapsed >= _seconds;
}

}  // namespace engine
