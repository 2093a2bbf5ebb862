/*
 * Pairs a new charge state with a new cast machine at each call; the run time is fixed, while
 * turning and panic come from the fields.
 */
#include "hunt/givers/providers/LineAttackStateMachineProvider.h"

#include "hunt/givers/machines/CastAttackStateMachine.h"
#include "hunt/givers/states/RunLineState.h"

namespace zorez::givers {

std::shared_ptr<GiverStateMachine> LineAttackStateMachineProvider::GetStateMachine(
    const std::shared_ptr<GiverController>& giver) const {
    return std::make_shared<CastAttackStateMachine>(
        giver, std::make_shared<RunLineState>(giver, _isRotateOnCasting, RunTime), _isCanPanic);
}

}  // namespace zorez::givers
