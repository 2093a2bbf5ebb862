#pragma once
// Gives each giver of its kind a RunAwayStateMachine.
#include "hunt/givers/BaseStateMachineProvider.h"

namespace zorez::givers {

class RunAwayStateMachineProvider : public BaseStateMachineProvider {
public:
    std::shared_ptr<GiverStateMachine> GetStateMachine(
        const std::shared_ptr<GiverController>& giver) const override;

    bool _isCanPanic = false;
};

}  // namespace zorez::givers
