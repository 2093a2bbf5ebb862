#pragma once
// How a giver kind attacks. Distances are 3D world units compared squared;
// angles are the full opening of a cone in degrees, passed within half of it.
#include <cstdint>

namespace zorez::givers {

class AttackData {
public:
    // Within it the player counts as seen; half of it is an attacker's safe flight distance.
    float SeeRange() const { return _seeRange; }
    // A chase ends this close to the player; a melee attack starts only within it.
    float AttackRange() const { return _attackRange; }
    // A melee or charge hit lands within it.
    float DamageRange() const { return _damageRange; }
    std::int32_t Damage() const { return _damage; }
    // Wind-up before a hit, a jump or a charge, in seconds.
    float AttackDelay() const { return _attackDelay; }
    // Degrees per second while facing the player.
    float RotationSpeed() const { return _rotationSpeed; }
    // Pause after every attack, in seconds.
    float Cooldown() const { return _cooldown; }
    // The facing needed before attacking.
    float AttackAngle() const { return _attackAngle; }
    // The cone within which a hit lands.
    float DamageAngle() const { return _damageAngle; }
    // Chance per decision that a cast attacker attacks, 0 to 1.
    float AttackChance() const { return _attackChance; }

    float _seeRange = 5.f;
    float _attackRange = 5.f;
    float _damageRange = 1.f;
    std::int32_t _damage = 10;
    float _attackDelay = 1.f;
    float _rotationSpeed = 360.f;
    float _cooldown = 2.f;
    float _attackAngle = 5.f;
    float _damageAngle = 45.f;
    float _attackChance = 1.f;
};

}  // namespace zorez::givers
