#pragma once
// A state of a RoutineStateMachine: an engine-stepped routine.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace zorez::statemachines::routine_based {

class State {
public:
    virtual ~State() = default;
    // The state's routine; the token is cancelled when the state is interrupted.
    virtual engine::Task<> Execute(engine::CancellationToken token) = 0;
    // The state was interrupted.
    virtual void OnStop() {}
};

}  // namespace zorez::statemachines::routine_based
