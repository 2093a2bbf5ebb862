#pragma once
// A command run by a RoutineExecutor as an engine-stepped routine.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace zorez::cast_execution {

class BaseRoutine {
public:
    virtual ~BaseRoutine() = default;
    // The command's routine; the token is cancelled when the run is stopped.
    virtual engine::Task<> Execute(engine::CancellationToken token) = 0;
    // Called when a run is stopped from outside.
    virtual void Stop() = 0;
};

}  // namespace zorez::cast_execution
