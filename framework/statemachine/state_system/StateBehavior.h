/*
 * Gives a state its unit and its finish event, so a derived class overrides just the hooks it
 * needs and calls InvokeOnFinished when its work is done.
 */
#pragma once
// A state acting on a unit (a scene component), with empty hooks to override.
#include "engine/core/Vector3.h"
#include "engine/scene/Transform.h"
#include "framework/statemachine/state_system/IStateBehavior.h"

namespace zorez::statemachines::state_system {

template <class T>
class StateBehavior : public IStateBehavior {
public:
    explicit StateBehavior(T* unit) : _unit(unit) {}

    T* Unit() const { return _unit; }
    void SetUnit(T* unit) { _unit = unit; }
    // Needs a non-null unit.
    engine::Vector3 Position() const { return _unit->transform()->position(); }

    void SubscribeOnFinish(const engine::ListenerKey& key, std::function<void()> callback) override {
        OnFinished.Add(key, std::move(callback));
    }
    void UnsubscribeFromFinish(const engine::ListenerKey& key) override { OnFinished.Remove(key); }
    void OnStart() override {}
    void OnEnd() override {}
    void OnUpdate() override {}

    engine::Event<> OnFinished;

protected:
    // The machine's listener can run this state's OnEnd and start the next state before this call
    // returns, so make it the last step.
    void InvokeOnFinished() {
        if (OnFinished.HasListeners())
            OnFinished.Invoke();
    }

private:
    T* _unit;
};

}  // namespace zorez::statemachines::state_system
