#pragma once
// The key of every particle effect: single effects, then four families of six
// colours (the family's base plus the colour's offset).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zorez::effects {

enum class EffectTypeId : std::int32_t {
    None = 0,
    AlertAttackLine = 1,
    AlertAttackCircle = 2,
    LandingEffect = 3,
    GroundStep = 4,
    GiverSpawn = 5,
    CatSpawn = 6,
    DamageEffectRed = 10,
    DamageEffectGreen = 11,
    DamageEffectYellow = 12,
    DamageEffectOrange = 13,
    DamageEffectGray = 14,
    DamageEffectCookie = 15,
    GroundBloodEffectRed = 20,
    GroundBloodEffectGreen = 21,
    GroundBloodEffectYellow = 22,
    GroundBloodEffectOrange = 23,
    GroundBloodEffectGray = 24,
    GroundBloodEffectCookie = 25,
    DeathBloodEffectRed = 30,
    DeathBloodEffectGreen = 31,
    DeathBloodEffectYellow = 32,
    DeathBloodEffectOrange = 33,
    DeathBloodEffectGray = 34,
    DeathBloodEffectCookie = 35,
    PartFallEffectRed = 40,
    PartFallEffectGreen = 41,
    PartFallEffectYellow = 42,
    PartFallEffectOrange = 43,
    PartFallEffectGray = 44,
    PartFallEffectCookie = 45,
};

// The member name, or the number for a value without a member.
std::string ToString(EffectTypeId id);
std::optional<EffectTypeId> EffectTypeIdFromName(std::string_view name);
// Every member, in value order.
std::span<const EffectTypeId> AllEffectTypeIds();

}  // namespace zorez::effects
