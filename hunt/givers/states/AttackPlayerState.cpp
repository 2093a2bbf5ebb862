/*
 * Carries out the bite once the base class has chased and turned to the player. The run flag set
 * on entry is cleared by the base when the chase ends, and again by Stop.
 */
#include "hunt/givers/states/AttackPlayerState.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Time.h"

namespace zorez::givers {

void AttackPlayerState::Start() {
    View().SetEmotions(GiverEmotions::Angry);
    View().SetRunState(true);
    View().SetSpeed(Data().RunSpeed());
}

engine::Task<> AttackPlayerState::AttackPlayer(engine::CancellationToken token) {
    // The player may have moved during the turn, so both tests are repeated; leaving here also
    // skips the cooldown.
    if (!IsInAttackRange() || !IsInAttackAngle())
        co_return;
    View().OnAttack();
    const float windUpEnd = engine::Time::time() + AttackData().AttackDelay();
    while (engine::Time::time() < windUpEnd) {
        token.ThrowIfCancellationRequested();
        if (_isRotateOnAttack)
            MakeFrameRotation();
        co_await engine::Yield(token);
    }
    token.ThrowIfCancellationRequested();
    // Range and angle are measured again after the wind-up, so a player can dodge; the cooldown
    // follows either way.
    TryMakePlayerDamage();
    co_await engine::Delay(AttackData().Cooldown(), token);
}

}  // namespace zorez::givers
