#pragma once
// A state of an AsyncStateMachine. Execute must end by cancellation when its
// token is cancelled; a run that ignores an interruption and ends normally
// later would release the newer run's source and choose a next state itself.
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace zorez::statemachines {

class State {
public:
    virtual ~State() = default;

    virtual engine::Task<> Execute(engine::CancellationToken cancellationToken) = 0;
    virtual void Start() = 0;
    virtual void Stop() = 0;
};

}  // namespace zorez::statemachines
