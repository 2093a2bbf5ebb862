/*
 * Builds a new machine per call, and the panic flag read here decides which event that machine
 * subscribes to.
 */
#include "hunt/givers/providers/RunAwayStateMachineProvider.h"

#include "hunt/givers/machines/RunAwayStateMachine.h"

namespace zorez::givers {

std::shared_ptr<GiverStateMachine> RunAwayStateMachineProvider::GetStateMachine(
    const std::shared_ptr<GiverController>& giver) const {
    return std::make_shared<RunAwayStateMachine>(giver, _isCanPanic);
}

}  // namespace zorez::givers
