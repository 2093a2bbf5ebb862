/*
 * Builds a new AttackPlayerStateMachine at each call, passing the panic flag as it stands at that
 * moment.
 */
#include "hunt/givers/providers/AttackStateMachineProvider.h"

#include "hunt/givers/machines/AttackPlayerStateMachine.h"

namespace zorez::givers {

std::shared_ptr<GiverStateMachine> AttackStateMachineProvider::GetStateMachine(
    const std::shared_ptr<GiverController>& giver) const {
    return std::make_shared<AttackPlayerStateMachine>(giver, _isCanPanic);
}

}  // namespace zorez::givers
