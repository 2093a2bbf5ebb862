#pragma once
// The rules the behaviour machines decide by.
#include <memory>

#include "hunt/givers/GiverController.h"
#include "hunt/units/IGetPosition.h"

namespace zorez::givers {

// Whether the player is within rangeMultiplier × the home range of the home
// area's centre and within the giver's sight.
bool IsPlayerInReach(const GiverController& giver, float rangeMultiplier);

// The attacker a machine flees from, shared with its flee state.
class AttackerSlot {
public:
    void Set(std::shared_ptr<interfaces::IGetPosition> attacker) { _attacker = std::move(attacker); }
    // The attacker's position now; the origin before any attacker was set.
    engine::Vector3 Position() const { return _attacker ? _attacker->Position() : engine::Vector3::Zero(); }

private:
    std::shared_ptr<interfaces::IGetPosition> _attacker;
};

}  // namespace zorez::givers
