#include "hunt/givers/machines/AttackPlayerStateMachine.h"

#include "engine/core/Random.h"
#include "hunt/givers/states/AttackPlayerState.h"
#include "hunt/givers/states/MoveSomePointState.h"
#include "hunt/givers/states/RunFromPointState.h"
#include "hunt/givers/states/WaitState.h"

namespace zorez::givers {

AttackPlayerStateMachine::AttackPlayerStateMachine(std::shared_ptr<GiverController> controller,
                                                   bool isCanPanic)
    : GiverStateMachine(std::move(controller)) {
    const std::shared_ptr<GiverController>& giver = giverController;
    const std::shared_ptr<AttackerSlot> attacker = _attacker;
    stateMachine->AddState(
        std::make_shared<WaitState>([] { return engine::Random::Range(0.5f, 2.f); }, giver));
    stateMachine->AddState(std::make_shared<MoveSomePointState>(giver));
    stateMachine->AddState(std::make_shared<RunFromPointState>(
        giver, [attacker] { return attacker->Position(); }, giver->Data().AttackData().SeeRange() * 0.5f));
    stateMachine->AddState(std::make_shared<AttackPlayerState>(giver, true));

    const GiverController* unit = giver.get();
    const auto inReach = [unit] { return IsPlayerInReach(*unit, 1.f); };
    stateMachine->SetConditionalTransition<WaitState, AttackPlayerState>(inReach);
    stateMachine->SetAutomaticTransition<WaitState, MoveSomePointState>();
    stateMachine->SetConditionalTransition<MoveSomePointState, AttackPlayerState>(inReach);
    stateMachine->SetAutomaticTransition<MoveSomePointState, WaitState>();
    stateMachine->SetAutomaticTransition<AttackPlayerState, MoveSomePointState>();
    stateMachine->SetAutomaticTransition<RunFromPointState, WaitState>();
    stateMachine->Start(stateMachine->GetState<MoveSomePointState>(), false);

    if (isCanPanic)
        giver->PanicDispatcher().EventPanic.Add(this, &AttackPlayerStateMachine::OnPanic);
    giver->HealthController().EventDamage().Add(this, &AttackPlayerStateMachine::OnDamage);
}

void AttackPlayerStateMachine::Dispose() {
    GiverStateMachine::Dispose();
    Unsubscribe();
}

void AttackPlayerStateMachine::Unsubscribe() {
    giverController->PanicDispatcher().EventPanic.Remove(this, &AttackPlayerStateMachine::OnPanic);
    giverController->HealthController().EventDamage().Remove(this, &AttackPlayerStateMachine::OnDamage);
}

void AttackPlayerStateMachine::OnDamage(health::IDamageAble& damageAble) {
    OnPanic(damageAble.Attacker());
}

void AttackPlayerStateMachine::OnPanic(const std::shared_ptr<interfaces::IGetPosition>& attacker) {
    if (giverController->HealthController().IsDead())
        return;
    _attacker->Set(attacker);
    const auto current = stateMachine->CurrentStateType();
    if (current == typeid(RunFromPointState) || current == typeid(AttackPlayerState))
        return;
    stateMachine->SetState<RunFromPointState>();
}

}  // namespace zorez::givers
