/*
 * Pairs a new jump state with a new cast machine at each call, both on the same giver, so no
 * attack state is shared between givers.
 */
#include "hunt/givers/providers/JumpStateMachineProvider.h"

#include "hunt/givers/machines/CastAttackStateMachine.h"
#include "hunt/givers/states/JumpPlayerPositionState.h"

namespace zorez::givers {

std::shared_ptr<GiverStateMachine> JumpStateMachineProvider::GetStateMachine(
    const std::shared_ptr<GiverController>& giver) const {
    return std::make_shared<CastAttackStateMachine>(
        giver, std::make_shared<JumpPlayerPositionState>(giver, _jumpDuration, _splashRange), _isCanPanic);
}

}  // namespace zorez::givers
