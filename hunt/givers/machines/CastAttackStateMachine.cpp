/*
 * Builds a wandering giver whose attack state is handed in by the caller. Walk and wait lead to
 * one another, and at the end of either the same condition may divert the giver into the attack,
 * which leads back to the walk. Fleeing ends in the wait state. The base constructor must have
 * added those three states before they are looked up and linked here.
 */
#include "hunt/givers/machines/CastAttackStateMachine.h"

#include "engine/core/Random.h"
#include "hunt/givers/states/MoveSomePointState.h"
#include "hunt/givers/states/RunFromPointState.h"
#include "hunt/givers/states/WaitState.h"

namespace zorez::givers {

CastAttackStateMachine::CastAttackStateMachine(std::shared_ptr<GiverController> controller,
                                               std::shared_ptr<GiverState> attackState, bool isCanPanic)
    : FleeingGiverStateMachine(std::move(controller)),
      _attackChance(giverController->Data().AttackData().AttackChance()) {
    const std::shared_ptr<GiverController>& giver = giverController;
    stateMachine->AddState(attackState);

    // The condition captures a plain pointer and a copy of the chance, so it doesn't own the
    // giver; giverController must outlive it.
    const GiverController* unit = giver.get();
    const float chance = _attackChance;
    const auto isCanAttack = [unit, chance] {
        // The draw comes first: with a chance of 0.3, a draw of 0.4 rejects the attack without
        // measuring any distance.
        return engine::Random::Value() <= chance && IsPlayerInReach(*unit, 1.f);
    };
    const auto move = stateMachine->GetState<MoveSomePointState>();
    const auto wait = stateMachine->GetState<WaitState>();
    stateMachine->SetAutomaticTransition(attackState, move);
    stateMachine->SetConditionalTransition(move, attackState, isCanAttack);
    stateMachine->SetAutomaticTransition(move, wait);
    stateMachine->SetConditionalTransition(wait, attackState, isCanAttack);
    stateMachine->SetAutomaticTransition(wait, move);
    stateMachine->SetAutomaticTransition<RunFromPointState, WaitState>();
    stateMachine->Start(move, false);
    // Subscribing comes last, since a hurt giver is sent to a flee state whose way out must
    // already be linked.
    Subscribe(typeid(*attackState), isCanPanic);
}

}  // namespace zorez::givers
