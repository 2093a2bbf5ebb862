#pragma once
// A unit state that may be cast again only after its cooldown of game time.
#include "engine/runtime/Time.h"
#include "framework/statemachine/routine_based/UnitState.h"

namespace zorez::statemachines::routine_based {

template <class T>
class CoolDownUnitState : public UnitState<T> {
public:
    CoolDownUnitState(T unit, float cooldown) : UnitState<T>(std::move(unit)), _cooldown(cooldown) {}

    virtual bool IsCanCast() const { return _lastCastTime + _cooldown < engine::Time::time(); }
    void SetLastCastTime() { _lastCastTime = engine::Time::time(); }

protected:
    float _cooldown;
    float _lastCastTime = 0.f;
};

}  // namespace zorez::statemachines::routine_based
