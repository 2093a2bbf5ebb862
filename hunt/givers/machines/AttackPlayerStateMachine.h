#pragma once
// Wanders its home area, bites a player who comes within reach when a walk or
// a wait ends, and flees when hurt (or, when it can panic, when a neighbour
// of its kind is hurt) unless it is attacking.
#include <memory>

#include "hunt/givers/machines/FleeingGiverStateMachine.h"

namespace zorez::givers {

class AttackPlayerStateMachine : public FleeingGiverStateMachine {
public:
    AttackPlayerStateMachine(std::shared_ptr<GiverController> controller, bool isCanPanic);
};

}  // namespace zorez::givers
