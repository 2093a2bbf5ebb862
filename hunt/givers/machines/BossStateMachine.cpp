/*
 * Wires a boss that alternates walks and waits and breaks them with a jump or a line run. The
 * constructor adds the states, sets the transitions, starts with a walk and then listens for
 * damage. Attacks start in two ways: by chance when the player is in reach, or through OnDamage,
 * which forces one.
 */
#include "hunt/givers/machines/BossStateMachine.h"

#include "engine/core/Random.h"
#include "hunt/givers/machines/GiverBehaviourRules.h"
#include "hunt/givers/states/JumpPlayerPositionState.h"
#include "hunt/givers/states/MoveSomePointState.h"
#include "hunt/givers/states/RunLineState.h"
#include "hunt/givers/states/WaitState.h"

namespace zorez::givers {

BossStateMachine::BossStateMachine(std::shared_ptr<GiverController> controller, float jumpDuration,
                                   bool isRotateOnLineCast, float splashRange)
    : GiverStateMachine(std::move(controller)) {
    const std::shared_ptr<GiverController>& giver = giverController;
    // Passed as a function, so the duration is drawn by the state, between 0.5 and 1.5, and not
    // fixed here.
    stateMachine->AddState(
        std::make_shared<WaitState>([] { return engine::Random::Range(0.5f, 1.5f); }, giver));
    stateMachine->AddState(std::make_shared<MoveSomePointState>(giver));
    stateMachine->AddState(std::make_shared<JumpPlayerPositionState>(giver, jumpDuration, splashRange));
    stateMachine->AddState(std::make_shared<RunLineState>(giver, isRotateOnLineCast, 1.f));

    const GiverController* unit = giver.get();
    // Each test draws its own number, and only with the player in reach. Two tests in a row then
    // both fail about one time in four, which leaves the automatic transition.
    const auto shouldDoAttack = [unit] {
        return IsPlayerInReach(*unit, RangeMultiplier) && engine::Random::Value() > 0.5f;
    };
    stateMachine->SetAutomaticTransition<JumpPlayerPositionState, MoveSomePointState>();
    stateMachine->SetAutomaticTransition<RunLineState, MoveSomePointState>();
    stateMachine->SetConditionalTransition<MoveSomePointState, JumpPlayerPositionState>(shouldDoAttack);
    stateMachine->SetConditionalTransition<MoveSomePointState, RunLineState>(shouldDoAttack);
    stateMachine->SetAutomaticTransition<MoveSomePointState, WaitState>();
    stateMachine->SetConditionalTransition<WaitState, JumpPlayerPositionState>(shouldDoAttack);
    stateMachine->SetConditionalTransition<WaitState, RunLineState>(shouldDoAttack);
    stateMachine->SetAutomaticTransition<WaitState, MoveSomePointState>();
    stateMachine->Start(stateMachine->GetState<MoveSomePointState>(), false);

    // Subscribed after Start, since OnDamage reads the current state.
    giver->HealthController().EventDamage().Add(this, &BossStateMachine::OnDamage);
}

void BossStateMachine::Dispose() {
    GiverStateMachine::Dispose();
    // Unsubscribe still goes through giverController, so the base Dispose must leave that pointer
    // set.
    Unsubscribe();
}

void BossStateMachine::Unsubscribe() {
    giverController->HealthController().EventDamage().Remove(this, &BossStateMachine::OnDamage);
}

// A living boss answers a hit with an attack wherever the player stands, as reach is not tested
// here. An attack already under way is left to finish, so rapid hits cannot restart it.
void BossStateMachine::OnDamage(health::IDamageAble& damageAble) {
    if (damageAble.IsDead())
        return;
    const auto current = stateMachine->CurrentStateType();
    if (current == typeid(JumpPlayerPositionState) || current == typeid(RunLineState))
        return;
    // About an even choice: 0.7 gives the line run, 0.5 or less the jump.
    if (engine::Random::Value() > 0.5f)
        stateMachine->SetState<RunLineState>();
    else
        stateMachine->SetState<JumpPlayerPositionState>();
}

}  // namespace zorez::givers
