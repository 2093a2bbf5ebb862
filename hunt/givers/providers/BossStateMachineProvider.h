#pragma once
// Gives each boss of its kind a boss machine.
#include "hunt/givers/BaseStateMachineProvider.h"

namespace zorez::givers {

class BossStateMachineProvider : public BaseStateMachineProvider {
public:
    std::shared_ptr<GiverStateMachine> GetStateMachine(
        const std::shared_ptr<GiverController>& giver) const override;

    float _jumpDuration = 1.3f;
    float _splashRange = 2.f;
    bool _isRotateOnLineCast = true;
};

}  // namespace zorez::givers
