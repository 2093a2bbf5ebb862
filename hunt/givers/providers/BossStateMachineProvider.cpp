/*
 * Builds a separate boss machine per call; the jump and charge settings are passed at
 * construction, so set them beforehand.
 */
#include "hunt/givers/providers/BossStateMachineProvider.h"

#include "hunt/givers/machines/BossStateMachine.h"

namespace zorez::givers {

std::shared_ptr<GiverStateMachine> BossStateMachineProvider::GetStateMachine(
    const std::shared_ptr<GiverController>& giver) const {
    return std::make_shared<BossStateMachine>(giver, _jumpDuration, _isRotateOnLineCast, _splashRange);
}

}  // namespace zorez::givers
