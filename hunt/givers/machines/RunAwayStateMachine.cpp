/*
 * Links a patrol state and a flee state, with damage or panic as the trigger for flight. The
 * handler stores the attacker in a shared slot and forces the flee state, which reads the slot
 * through a callback and hands back to patrol when it ends.
 */
#include "hunt/givers/machines/RunAwayStateMachine.h"

#include "hunt/givers/states/PatrolAreaState.h"
#include "hunt/givers/states/RunFromPointState.h"

namespace zorez::givers {

RunAwayStateMachine::RunAwayStateMachine(std::shared_ptr<GiverController> controller, bool isCanPanic)
    : GiverStateMachine(std::move(controller)) {
    const std::shared_ptr<GiverController>& giver = giverController;
    // Captured by value, so the slot lives as long as the flee state's callback does.
    const std::shared_ptr<AttackerSlot> attacker = _attacker;
    stateMachine->AddState(std::make_shared<PatrolAreaState>(giver));
    stateMachine->AddState(std::make_shared<RunFromPointState>(
        giver, [attacker] { return attacker->Position(); }, SafeDistance));
    stateMachine->SetAutomaticTransition<RunFromPointState, PatrolAreaState>();
    stateMachine->Start(stateMachine->GetState<PatrolAreaState>(), false);

    // One source or the other is used, never both: with panic on, the giver's own injuries must
    // reach it through the dispatcher.
    if (isCanPanic)
        giver->PanicDispatcher().EventPanic.Add(this, &RunAwayStateMachine::OnPanic);
    else
        giver->HealthController().EventDamage().Add(this, &RunAwayStateMachine::OnDamage);
}

void RunAwayStateMachine::Dispose() {
    // The base goes first, and giverController must still be set afterwards for the removals.
    GiverStateMachine::Dispose();
    Unsubscribe();
}

void RunAwayStateMachine::Unsubscribe() {
    // Both handlers are removed although one at most was added, and this may run twice, from
    // Dispose and from the destructor.
    giverController->PanicDispatcher().EventPanic.Remove(this, &RunAwayStateMachine::OnPanic);
    giverController->HealthController().EventDamage().Remove(this, &RunAwayStateMachine::OnDamage);
}

void RunAwayStateMachine::OnDamage(health::IDamageAble& damageAble) {
    OnPanic(damageAble.Attacker());
}

void RunAwayStateMachine::OnPanic(const std::shared_ptr<interfaces::IGetPosition>& attacker) {
    if (giverController->HealthController().IsDead())
        return;
    // The slot is updated even during a flight, so the giver then flees from the latest attacker
    // without restarting the state.
    _attacker->Set(attacker);
    if (stateMachine->CurrentStateType() != typeid(RunFromPointState))
        stateMachine->SetState<RunFromPointState>();
}

}  // namespace zorez::givers
