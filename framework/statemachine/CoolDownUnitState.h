#pragma once
// A unit state that can be cast again once its cooldown (game-time seconds)
// has passed since the last cast.
#include "engine/runtime/Time.h"
#include "framework/statemachine/UnitState.h"

namespace zorez::statemachines {

template <class T>
class CoolDownUnitState : public UnitState<T> {
public:
    CoolDownUnitState(T unit, float cooldown) : UnitState<T>(std::move(unit)), _cooldown(cooldown) {}

    virtual bool IsCanCast() const { return _lastCastTime + _cooldown < engine::Time::time(); }
    void SetLastCastTime() { _lastCastTime = engine::Time::time(); }

private:
    float _cooldown;
    float _lastCastTime = 0.f;
};

}  // namespace zorez::statemachines
