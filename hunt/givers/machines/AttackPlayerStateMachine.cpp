/*
 * Wires the behaviour of a giver that attacks in reach: the constructor adds the attack state,
 * sets the transitions, starts with a walk and then subscribes to the panic triggers.
 */
#include "hunt/givers/machines/AttackPlayerStateMachine.h"

#include "hunt/givers/states/AttackPlayerState.h"
#include "hunt/givers/states/MoveSomePointState.h"
#include "hunt/givers/states/RunFromPointState.h"
#include "hunt/givers/states/WaitState.h"

namespace zorez::givers {

AttackPlayerStateMachine::AttackPlayerStateMachine(std::shared_ptr<GiverController> controller,
                                                   bool isCanPanic)
    : FleeingGiverStateMachine(std::move(controller)) {
    const std::shared_ptr<GiverController>& giver = giverController;
    stateMachine->AddState(std::make_shared<AttackPlayerState>(giver, true));

    // A raw pointer, so the stored conditions do not hold the giver alive; it stays valid while
    // giverController keeps the giver.
    const GiverController* unit = giver.get();
    const auto inReach = [unit] { return IsPlayerInReach(*unit, 1.f); };
    stateMachine->SetConditionalTransition<WaitState, AttackPlayerState>(inReach);
    stateMachine->SetAutomaticTransition<WaitState, MoveSomePointState>();
    stateMachine->SetConditionalTransition<MoveSomePointState, AttackPlayerState>(inReach);
    stateMachine->SetAutomaticTransition<MoveSomePointState, WaitState>();
    // An attack is followed by a walk, while a flight ends in a wait, from which the player's
    // reach is tested again.
    stateMachine->SetAutomaticTransition<AttackPlayerState, MoveSomePointState>();
    stateMachine->SetAutomaticTransition<RunFromPointState, WaitState>();
    stateMachine->Start(stateMachine->GetState<MoveSomePointState>(), false);
    Subscribe(typeid(AttackPlayerState), isCanPanic);
}

}  // namespace zorez::givers
