/*
 * Runs a wait and then invokes an event. Do starts the wait, by hand or from OnEnable, and
 * CallLater finishes it.
 */
#include "framework/tools/DoWithDelay.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/SceneReader.h"

namespace zorez::tools {

void DoWithDelay::SetTime(float seconds, bool isAutoStart) {
    _time = seconds;
    _isAutoStart = isAutoStart;
}

void DoWithDelay::OnEnable() {
    if (_isAutoStart)
        Do();
}

// Leaves an earlier wait running: two calls within the delay invoke the event twice.
void DoWithDelay::Do() {
    StartRoutine([this](engine::CancellationToken token) { return CallLater(token); });
}

engine::Task<> DoWithDelay::CallLater(engine::CancellationToken token) {
    // Keeps the component alive while suspended, since _callBack is read after the wait.
    auto self = engine::SharedFrom(this);
    co_await engine::Delay(_time, token);
    if (_callBack.HasListeners())
        _callBack.Invoke();
}

void DoWithDelay::Deserialize(engine::SceneReader& reader) {
    _time = reader.Float("_time", _time);
    _isAutoStart = reader.Bool("_isAutoStart", _isAutoStart);
}

}  // namespace zorez::tools
