#pragma once
// A command acting on a unit.
#include "framework/tools/BaseRoutine.h"

namespace zorez::cast_execution {

template <class T>
class UnitRoutine : public BaseRoutine {
public:
    const T& Unit() const { return _unit; }
    UnitRoutine& SetUnit(T unit) {
        _unit = std::move(unit);
        return *this;
    }
    void Stop() override {}

private:
    T _unit{};
};

}  // namespace zorez::cast_execution
