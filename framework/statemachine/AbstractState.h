#pragma once
// A state made from functions. The execution function starts a task that the
// state awaits bound to its token: cancelling ends the await at once, the
// started work itself goes on. Work that outlives the state must not capture
// anything that dies with it.
#include <functional>

#include "framework/statemachine/State.h"

namespace zorez::statemachines {

class AbstractState : public State {
public:
    AbstractState(std::function<engine::Task<>()> onExecutionTask, std::function<void()> onStopAction = {});

    engine::Task<> Execute(engine::CancellationToken cancellationToken) override;
    void Start() override {}
    void Stop() override;

private:
    std::function<engine::Task<>()> _onExecutionTask;
    std::function<void()> _onStopAction;
};

}  // namespace zorez::statemachines
