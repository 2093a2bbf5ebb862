/*
 * Supplies the charge as AttackPlayer and leaves the rest of the attack to the inherited Execute.
 * Start swaps the agent's avoidance priority and Stop puts the old one back. Wind-up, run and
 * cooldown form one coroutine, which a cancel can leave at its waits.
 */
#include "hunt/givers/states/RunLineState.h"

#include <exception>

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/runtime/Time.h"
#include "framework/feedback/EffectsManager.h"

namespace zorez::givers {

void RunLineState::Start() {
    if (engine::NavMeshAgent* agent = View().Agent()) {
        // Read before it is overwritten, as Stop restores the priority from this field.
        _defaultAvoidancePriority = agent->avoidancePriority();
        agent->SetAvoidancePriority(ChargeAvoidancePriority);
    }
    View().SetEmotions(GiverEmotions::Angry);
}

// A cancel during the run throws past the reset in AttackPlayer, so the run state is cleared here
// too.
void RunLineState::Stop() {
    View().SetRunState(false);
    if (engine::NavMeshAgent* agent = View().Agent())
        agent->SetAvoidancePriority(_defaultAvoidancePriority);
}

engine::Task<> RunLineState::Execute(engine::CancellationToken cancellationToken) {
    try {
        co_await GiverAttackPlayerState::Execute(cancellationToken);
    } catch (const engine::OperationCanceledException&) {
        // Caught first, so that an ordinary cancel passes on without an error in the log.
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Unexpected exception in RunLineState: ") + e.what());
        throw;
    }
}

engine::Task<> RunLineState::AttackPlayer(engine::CancellationToken token) {
    View().OnAttack();
    const float windUpEnd = engine::Time::time() + AttackData().AttackDelay();
    effects::EffectsManager::Show(effects::EffectTypeId::AlertAttackLine,
                                  Giver().Position() + engine::Vector3(0.f, 0.1f, 0.f), Giver().Direction(),
                                  View().RotatedTransform(), 1.f);
    while (engine::Time::time() < windUpEnd) {
        token.ThrowIfCancellationRequested();
        if (_isRotateOnAttackCast)
            MakeFrameRotation();
        co_await engine::Yield(token);
    }
    View().SetRunState(true);
    const float chargeEnd = engine::Time::time() + _runTime;
    while (engine::Time::time() < chargeEnd) {
        token.ThrowIfCancellationRequested();
        // Scaling by the frame time keeps the pace independent of the frame rate: at speed 6 a
        // frame of 0.02 s moves 0.12 units. The hit test comes after the move.
        View().Move(Giver().Direction() * (Data().RunSpeed() * engine::Time::deltaTime()));
        if (TryMakePlayerDamage())
            break;
        co_await engine::Yield(token);
    }
    View().SetRunState(false);
    co_await engine::Delay(AttackData().Cooldown(), token);
}

}  // namespace zorez::givers
