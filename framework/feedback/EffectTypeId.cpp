/*
 * Converts effect types to and from their names and lists them, with one table behind the three
 * functions. Both lookups scan the table from the start and stop at the first match. A new enum
 * member needs a row here, or it prints as a number and cannot be found by name.
 */
#include "framework/feedback/EffectTypeId.h"

#include <array>
#include <utility>

namespace zorez::effects {
namespace {

// The size must match the number of rows: too many rows do not compile, while a missing one leaves
// a trailing pair of None and an empty name. Rows stay in value order because AllEffectTypeIds
// copies their order.
constexpr std::array<std::pair<EffectTypeId, std::string_view>, 31> kNames{{
    {EffectTypeId::None, "None"},
    {EffectTypeId::AlertAttackLine, "AlertAttackLine"},
    {EffectTypeId::AlertAttackCircle, "AlertAttackCircle"},
    {EffectTypeId::LandingEffect, "LandingEffect"},
    {EffectTypeId::GroundStep, "GroundStep"},
    {EffectTypeId::GiverSpawn, "GiverSpawn"},
    {EffectTypeId::CatSpawn, "CatSpawn"},
    {EffectTypeId::DamageEffectRed, "DamageEffectRed"},
    {EffectTypeId::DamageEffectGreen, "DamageEffectGreen"},
    {EffectTypeId::DamageEffectYellow, "DamageEffectYellow"},
    {EffectTypeId::DamageEffectOrange, "DamageEffectOrange"},
    {EffectTypeId::DamageEffectGray, "DamageEffectGray"},
    {EffectTypeId::DamageEffectCookie, "DamageEffectCookie"},
    {EffectTypeId::GroundBloodEffectRed, "GroundBloodEffectRed"},
    {EffectTypeId::GroundBloodEffectGreen, "GroundBloodEffectGreen"},
    {EffectTypeId::GroundBloodEffectYellow, "GroundBloodEffectYellow"},
    {EffectTypeId::GroundBloodEffectOrange, "GroundBloodEffectOrange"},
    {EffectTypeId::GroundBloodEffectGray, "GroundBloodEffectGray"},
    {EffectTypeId::GroundBloodEffectCookie, "GroundBloodEffectCookie"},
    {EffectTypeId::DeathBloodEffectRed, "DeathBloodEffectRed"},
    {EffectTypeId::DeathBloodEffectGreen, "DeathBloodEffectGreen"},
    {EffectTypeId::DeathBloodEffectYellow, "DeathBloodEffectYellow"},
    {EffectTypeId::DeathBloodEffectOrange, "DeathBloodEffectOrange"},
    {EffectTypeId::DeathBloodEffectGray, "DeathBloodEffectGray"},
    {EffectTypeId::DeathBloodEffectCookie, "DeathBloodEffectCookie"},
    {EffectTypeId::PartFallEffectRed, "PartFallEffectRed"},
    {EffectTypeId::PartFallEffectGreen, "PartFallEffectGreen"},
    {EffectTypeId::PartFallEffectYellow, "PartFallEffectYellow"},
    {EffectTypeId::PartFallEffectOrange, "PartFallEffectOrange"},
    {EffectTypeId::PartFallEffectGray, "PartFallEffectGray"},
    {EffectTypeId::PartFallEffectCookie, "PartFallEffectCookie"},
}};

}  // namespace

// For example, 10 gives "DamageEffectRed", while 7 has no member and gives "7".
std::string ToString(EffectTypeId id) {
    for (const auto& [v, name] : kNames)
        if (v == id)
            return std::string(name);
    return std::to_string(static_cast<std::int32_t>(id));
}

// The match is exact, including case, and numbers are not read back, so "10" finds nothing. "None"
// is a valid name and returns None, not an empty result.
std::optional<EffectTypeId> EffectTypeIdFromName(std::string_view name) {
    for (const auto& [v, n] : kNames)
        if (n == name)
            return v;
    return std::nullopt;
}

std::span<const EffectTypeId> AllEffectTypeIds() {
    // Built on the first call and kept in static storage, so the returned span stays valid after
    // the function ends.
    static const auto members = [] {
        std::array<EffectTypeId, kNames.size()> out{};
        for (std::size_t i = 0; i < kNames.size(); ++i)
            out[i] = kNames[i].first;
        return out;
    }();
    return members;
}

}  // namespace zorez::effects
