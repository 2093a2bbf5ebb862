/*
 * Records the enabled flag of each component except the transform once, on waking, and reapplies
 * the record from a routine started on each enable. Components added after waking are not in the
 * record and keep their flags.
 */
#include "framework/tools/ResetBehavioursState.h"

#include "engine/async/Awaiters.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace zorez::tools {

void ResetBehavioursState::Awake() {
    for (const auto& c : gameObject()->components()) {
        // The transform has no enabled flag of its own to restore.
        if (dynamic_cast<engine::Transform*>(c.get()))
            continue;
        _behavioursState.push_back({engine::Ref<engine::Component>(c.get()), c->enabled()});
    }
}

void ResetBehavioursState::OnEnable() {
    StartRoutine([this](engine::CancellationToken token) { return Restore(token); });
}

engine::Task<> ResetBehavioursState::Restore(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    co_await engine::Yield(token);
    if (_onEnable.HasListeners())
        _onEnable.Invoke();
    // Comes after the listeners, so a flag they changed on a recorded component is overwritten.
    for (const auto& state : _behavioursState)
        if (engine::Component* c = state.component.get())
            c->SetEnabled(state.enabled);
}

}  // namespace zorez::tools
