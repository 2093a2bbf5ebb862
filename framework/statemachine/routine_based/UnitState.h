#pragma once
// A state acting on a unit.
#include "framework/statemachine/routine_based/State.h"

namespace zorez::statemachines::routine_based {

template <class T>
class UnitState : public State {
public:
    explicit UnitState(T unit) : _unit(std::move(unit)) {}
    const T& Unit() const { return _unit; }

private:
    T _unit;
};

}  // namespace zorez::statemachines::routine_based
