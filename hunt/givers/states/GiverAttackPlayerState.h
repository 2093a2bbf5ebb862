#pragma once
// The base of the attack states: on entry with the player in reach it chases
// the player, turns to face the player, attacks once and waits out the
// cooldown. With the player outside the home area or out of sight at entry it
// ends at once.
#include "hunt/givers/states/GiverState.h"

namespace zorez::givers {

class GiverAttackPlayerState : public GiverState {
public:
    static constexpr float ChaseInterval = 0.2f;

    using GiverState::GiverState;

    engine::Task<> Execute(engine::CancellationToken cancellationToken) override;

protected:
    // The attack proper.
    virtual engine::Task<> AttackPlayer(engine::CancellationToken token) = 0;

    interfaces::IAttackAble& Player() const { return Giver().Player(); }
    const givers::AttackData& AttackData() const { return Data().AttackData(); }

    bool IsInRange(float range) const;
    bool IsInSeeRange() const { return IsInRange(AttackData().SeeRange()); }
    bool IsInAttackRange() const { return IsInRange(AttackData().AttackRange()); }
    bool IsInDamageRange() const { return IsInRange(AttackData().DamageRange()); }
    // Whether the player is within half the angle of the direction; in 3D.
    bool IsInAngle(engine::Vector3 direction, float angle) const;
    bool IsInAttackAngle() const { return IsInAngle(Giver().Direction(), AttackData().AttackAngle()); }
    bool IsInDamageAngle() const { return IsInAngle(Giver().Direction(), AttackData().DamageAngle()); }
    bool IsPlayerInSpawnPointRange() const;

    // Runs after the player until within attack range or the player leaves the home area.
    engine::Task<> MoveToPlayer(engine::CancellationToken token);
    // Turns until the player is within the attack angle, however long that takes.
    engine::Task<> RotateToPlayer(engine::CancellationToken token);
    // One frame of horizontal turning toward the player.
    void MakeFrameRotation();
    bool TryMakePlayerDamage();
    void MakePlayerDamage();
};

}  // namespace zorez::givers
