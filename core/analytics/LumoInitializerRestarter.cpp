/*
 * Switches a list of scene objects off on waking and back on one at a time from a routine.
 * Deserialize fills the list, Awake and the routine walk it, and a reference that resolves to no
 * object is skipped in both.
 */
#include "core/analytics/LumoInitializerRestarter.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneReader.h"

namespace zorez::analytics {

void LumoInitializerRestarter::Deserialize(engine::SceneReader& reader) {
    _restartDelay = reader.Float("restartDelay", _restartDelay);
    const std::size_t count = reader.ObjectRefs("initializers", [this](std::size_t i, engine::GameObject* object) {
        if (i < _initializers.size()) _initializers[i] = engine::Ref<engine::GameObject>(object);
    });
    // The slots are sized here, after ObjectRefs returns the count; the callback drops a reference
    // whose index has no slot yet.
    _initializers.assign(count, engine::Ref<engine::GameObject>());
}

void LumoInitializerRestarter::Awake() {
    for (const auto& initializer : _initializers)
        if (engine::GameObject* object = initializer.get()) object->SetActive(false);
}

void LumoInitializerRestarter::OnEnable() {
    StartRoutine([this](engine::CancellationToken token) -> engine::Task<> {
        engine::Log::Info("Restarter Start");
        for (std::size_t i = 0; i < _initializers.size(); ++i) {
            if (engine::GameObject* object = _initializers[i].get()) object->SetActive(true);
            engine::Log::Info("Restarter ++.");
            // The pause also follows an empty slot and the last one: three entries at 0.1 s start
            // at about 0, 0.1 and 0.2, and the finish is logged near 0.3.
            co_await engine::Delay(_restartDelay, token);
        }
        engine::Log::Info("Restarter finished.");
    });
}

void LumoInitializerRestarter::OnDisable() { StopAllRoutines(); }

}  // namespace zorez::analytics
