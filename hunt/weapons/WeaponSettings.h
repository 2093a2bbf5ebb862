#pragma once
// The saw's settings, part of the player's static data.
namespace zorez::weapons {

struct WeaponSettings {
    // Scan radius for givers and trees, world units.
    float SeeRange = 0.f;
    // Reach of a hit, world units.
    float AttackRange = 0.f;
    // Base damage of one hit.
    int Damage = 0;
    // Full opening of the hit cone, degrees.
    float DamageAngle = 0.f;
    // Seconds between attack ticks.
    float AttackCooldown = 0.f;
};

}  // namespace zorez::weapons
