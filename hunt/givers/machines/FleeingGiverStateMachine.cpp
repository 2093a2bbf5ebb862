/*
 * Supplies the wait, walk and flee states and turns damage or panic events into a forced change to
 * the flee state. Both events end in OnPanic, which records the attacker in a slot that the flee
 * state reads through a callback. A derived constructor links the states and then calls Subscribe.
 */
#include "hunt/givers/machines/FleeingGiverStateMachine.h"

#include "engine/core/Random.h"
#include "hunt/givers/states/MoveSomePointState.h"
#include "hunt/givers/states/RunFromPointState.h"
#include "hunt/givers/states/WaitState.h"

namespace zorez::givers {

FleeingGiverStateMachine::FleeingGiverStateMachine(std::shared_ptr<GiverController> controller)
    : GiverStateMachine(std::move(controller)) {
    const std::shared_ptr<GiverController>& giver = giverController;
    // The callback below holds its own share of the slot, so it depends on neither this machine's
    // address nor its lifetime.
    const std::shared_ptr<AttackerSlot> attacker = _attacker;
    stateMachine->AddState(
        std::make_shared<WaitState>([] { return engine::Random::Range(0.5f, 2.f); }, giver));
    stateMachine->AddState(std::make_shared<MoveSomePointState>(giver));
    // The flee distance is half the giver's sight: a SeeRange of 8 gives 4.
    stateMachine->AddState(std::make_shared<RunFromPointState>(
        giver, [attacker] { return attacker->Position(); }, giver->Data().AttackData().SeeRange() * 0.5f));
}

void FleeingGiverStateMachine::Subscribe(std::type_index attackStateType, bool isCanPanic) {
    // Until this is set the field holds the type of void, which matches no state, so it is stored
    // before a handler can compare against it.
    _attackStateType = attackStateType;
    if (isCanPanic)
        giverController->PanicDispatcher().EventPanic.Add(this, &FleeingGiverStateMachine::OnPanic);
    giverController->HealthController().EventDamage().Add(this, &FleeingGiverStateMachine::OnDamage);
}

void FleeingGiverStateMachine::Dispose() {
    // Unsubscribe still uses giverController, so the base Dispose must leave it set.
    GiverStateMachine::Dispose();
    Unsubscribe();
}

void FleeingGiverStateMachine::Unsubscribe() {
    // Runs from both Dispose and the destructor, and also when panic was never subscribed, so
    // Remove must accept a handler that isn't there.
    giverController->PanicDispatcher().EventPanic.Remove(this, &FleeingGiverStateMachine::OnPanic);
    giverController->HealthController().EventDamage().Remove(this, &FleeingGiverStateMachine::OnDamage);
}

void FleeingGiverStateMachine::OnDamage(health::IDamageAble& damageAble) {
    OnPanic(damageAble.Attacker());
}

void FleeingGiverStateMachine::OnPanic(const std::shared_ptr<interfaces::IGetPosition>& attacker) {
    if (giverController->HealthController().IsDead())
        return;
    // Stored before the state check, so a giver already fleeing gets the newest attacker's
    // position from its callback.
    _attacker->Set(attacker);
    const auto current = stateMachine->CurrentStateType();
    // An attack in progress runs on, and a flight isn't restarted by further hits.
    if (current == typeid(RunFromPointState) || current == _attackStateType)
        return;
    stateMachine->SetState<RunFromPointState>();
}

}  // namespace zorez::givers
