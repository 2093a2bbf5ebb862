#pragma once
// Wanders its home area and, at a decision with the player in reach and with
// its attack chance, casts its attack (a jump or a charge); flees when hurt
// (or, when it can panic, when a neighbour of its kind is hurt) unless it is
// fleeing or attacking.
#include <memory>

#include "hunt/givers/machines/FleeingGiverStateMachine.h"

namespace zorez::givers {

class GiverState;

class CastAttackStateMachine : public FleeingGiverStateMachine {
public:
    CastAttackStateMachine(std::shared_ptr<GiverController> controller,
                           std::shared_ptr<GiverState> attackState, bool isCanPanic);

private:
    float _attackChance;
};

}  // namespace zorez::givers
