#pragma once

namespace zorez::statemachines::state_system {

class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    virtual void StartMachine() = 0;
    virtual void StopMachine() = 0;
    // The current state as its enumeration's value.
    virtual int GetCurentState() const = 0;
};

}  // namespace zorez::statemachines::state_system
