#pragma once
// Gives each giver of its kind a cast machine whose attack is the 1 s charge.
#include "hunt/givers/BaseStateMachineProvider.h"

namespace zorez::givers {

class LineAttackStateMachineProvider : public BaseStateMachineProvider {
public:
    static constexpr float RunTime = 1.f;

    std::shared_ptr<GiverStateMachine> GetStateMachine(
        const std::shared_ptr<GiverController>& giver) const override;

    bool _isRotateOnCasting = true;
    bool _isCanPanic = false;
};

}  // namespace zorez::givers
