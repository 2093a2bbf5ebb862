/*
 * Runs a state from two stored functions: each Execute calls the first and awaits the task it
 * returns under the token, and Stop calls the second if one was given.
 */
#include "framework/statemachine/AbstractState.h"

#include "engine/async/TaskCombinators.h"

namespace zorez::statemachines {

AbstractState::AbstractState(std::function<engine::Task<>()> onExecutionTask, std::function<void()> onStopAction)
    : _onExecutionTask(std::move(onExecutionTask)), _onStopAction(std::move(onStopAction)) {}

engine::Task<> AbstractState::Execute(engine::CancellationToken cancellationToken) {
    co_await engine::WithCancellation(_onExecutionTask(), cancellationToken);
}

void AbstractState::Stop() {
    if (_onStopAction) _onStopAction();
}

}  // namespace zorez::statemachines
