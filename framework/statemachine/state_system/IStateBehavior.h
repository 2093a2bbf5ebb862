#pragma once
// A state of an AbstractStateMachine: start, per-frame and end hooks and a
// finished notice that the machine subscribes to under a key.
#include <functional>

#include "engine/core/Event.h"

namespace zorez::statemachines::state_system {

class IStateBehavior {
public:
    virtual ~IStateBehavior() = default;
    virtual void OnUpdate() = 0;
    virtual void OnEnd() = 0;
    virtual void OnStart() = 0;
    virtual void SubscribeOnFinish(const engine::ListenerKey& key, std::function<void()> callback) = 0;
    virtual void UnsubscribeFromFinish(const engine::ListenerKey& key) = 0;
};

}  // namespace zorez::statemachines::state_system
