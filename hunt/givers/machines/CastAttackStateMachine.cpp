#include "hunt/givers/machines/CastAttackStateMachine.h"

#include "engine/core/Random.h"
#include "hunt/givers/states/MoveSomePointState.h"
#include "hunt/givers/states/RunFromPointState.h"
#include "hunt/givers/states/WaitState.h"

namespace zorez::givers {

CastAttackStateMachine::CastAttackStateMachine(std::shared_ptr<GiverController> controller,
                                               std::shared_ptr<GiverState> attackState, bool isCanPanic)
    : GiverStateMachine(std::move(controller)),
      _isCanPanic(isCanPanic),
      _attackStateType(typeid(*attackState)),
      _attackChance(giverController->Data().AttackData().AttackChance()) {
    const std::shared_ptr<GiverController>& giver = giverController;
    const std::shared_ptr<AttackerSlot> attacker = _attacker;
    stateMachine->AddState(
        std::make_shared<WaitState>([] { return engine::Random::Range(0.5f, 2.f); }, giver));
    stateMachine->AddState(std::make_shared<MoveSomePointState>(giver));
    stateMachine->AddState(std::make_shared<RunFromPointState>(
        giver, [attacker] { return attacker->Position(); }, giver->Data().AttackData().SeeRange() * 0.5f));
    stateMachine->AddState(attackState);

    const GiverController* unit = giver.get();
    const float chance = _attackChance;
    const auto isCanAttack = [unit, chance] {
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

    if (_isCanPanic)
        giver->PanicDispatcher().EventPanic.Add(this, &CastAttackStateMachine::OnPanic);
    giver->HealthController().EventDamage().Add(this, &CastAttackStateMachine::OnDamage);
}

void CastAttackStateMachine::Dispose() {
    GiverStateMachine::Dispose();
    Unsubscribe();
}

void CastAttackStateMachine::Unsubscribe() {
    giverController->PanicDispatcher().EventPanic.Remove(this, &CastAttackStateMachine::OnPanic);
    giverController->HealthController().EventDamage().Remove(this, &CastAttackStateMachine::OnDamage);
}

void CastAttackStateMachine::OnDamage(health::IDamageAble& damageAble) {
    OnPanic(damageAble.Attacker());
}

void CastAttackStateMachine::OnPanic(const std::shared_ptr<interfaces::IGetPosition>& attacker) {
    if (giverController->HealthController().IsDead())
        return;
    _attacker->Set(attacker);
    const auto current = stateMachine->CurrentStateType();
    if (current == typeid(RunFromPointState) || current == _attackStateType)
        return;
    stateMachine->SetState<RunFromPointState>();
}

}  // namespace zorez::givers
