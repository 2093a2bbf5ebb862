#pragma once
// Gives each giver of its kind a cast machine whose attack is the jump slam.
#include "hunt/givers/BaseStateMachineProvider.h"

namespace zorez::givers {

class JumpStateMachineProvider : public BaseStateMachineProvider {
public:
    std::shared_ptr<GiverStateMachine> GetStateMachine(
        const std::shared_ptr<GiverController>& giver) const override;

    float _jumpDuration = 1.3f;
    float _splashRange = 1.f;
    bool _isCanPanic = false;
};

}  // namespace zorez::givers
