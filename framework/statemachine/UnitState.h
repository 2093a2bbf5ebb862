#pragma once
// A state bound to one unit.
#include <utility>

#include "framework/statemachine/State.h"

namespace zorez::statemachines {

template <class T>
class UnitState : public State {
public:
    explicit UnitState(T unit) : _unit(std::move(unit)) {}

    const T& Unit() const { return _unit; }
    void SetUnit(T unit) { _unit = std::move(unit); }

private:
    T _unit;
};

}  // namespace zorez::statemachines
