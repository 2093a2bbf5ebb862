/*
 * Starts a cancellable wait on enable and deactivates the object when it runs out.
 */
#include "framework/tools/DisableAfterTime.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/SceneReader.h"

namespace zorez::tools {

void DisableAfterTime::OnEnable() {
    StartRoutine([this](engine::CancellationToken token) { return DisableLater(token); });
}

engine::Task<> DisableAfterTime::DisableLater(engine::CancellationToken token) {
    // Held in the coroutine frame across the wait, because the code after it still uses this
    // component.
    auto self = engine::SharedFrom(this);
    co_await engine::Delay(_time, token);
    gameObject()->SetActive(false);
}

void DisableAfterTime::Deserialize(engine::SceneReader& reader) {
    _time = reader.Float("_time", _time);
}

}  // namespace zorez::tools
