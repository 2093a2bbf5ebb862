/*
 * Converts sound and music types to and from their names. Two constant tables hold the pairs and
 * small templates scan them, so a new member needs a row and a larger array size here but no
 * change to the functions. ReadSoundType builds on the name lookup to read scene fields.
 */
#include "framework/feedback/SoundType.h"

#include <array>
#include <utility>

#include "engine/scene/SceneReader.h"

namespace zorez::sound {
namespace {

// Rows stand in value order because AllSoundTypes hands them out in table order. The array size
// must match the row count: too many rows do not compile, but too few leave a trailing pair of
// value 0 and an empty name, which would list ButtonClick twice.
constexpr std::array<std::pair<SoundType, std::string_view>, 25> kSounds{{
    {SoundType::ButtonClick, "ButtonClick"},
    {SoundType::ButtonClickError, "ButtonClickError"},
    {SoundType::MenuShow, "MenuShow"},
    {SoundType::MenuHide, "MenuHide"},
    {SoundType::ResourceGet, "ResourceGet"},
    {SoundType::ProductGet, "ProductGet"},
    {SoundType::SawStart, "SawStart"},
    {SoundType::SawAttack, "SawAttack"},
    {SoundType::SawLoop, "SawLoop"},
    {SoundType::SawAttackLoop, "SawAttackLoop"},
    {SoundType::CashGet, "CashGet"},
    {SoundType::Sell, "Sell"},
    {SoundType::Upgrade, "Upgrade"},
    {SoundType::FruitDie, "FruitDie"},
    {SoundType::PlayerDamage, "PlayerDamage"},
    {SoundType::TreeAttack, "TreeAttack"},
    {SoundType::GroundStep, "GroundStep"},
    {SoundType::Landing, "Landing"},
    {SoundType::LevelUp, "LevelUp"},
    {SoundType::SkillGradeUp, "SkillGradeUp"},
    {SoundType::Star, "Star"},
    {SoundType::BuildingDone, "BuildingDone"},
    {SoundType::WellDone, "WellDone"},
    {SoundType::Purr, "Purr"},
    {SoundType::Cashier, "Cashier"},
}};

constexpr std::array<std::pair<MusicType, std::string_view>, 3> kMusic{{
    {MusicType::Meta, "Meta"},
    {MusicType::Battle, "Battle"},
    {MusicType::Intro, "Intro"},
}};

// A value that falls in a gap of the enum prints as its number: 20 lies between Landing (17) and
// LevelUp (50) and gives "20".
template <class E, std::size_t N>
std::string NameOf(const std::array<std::pair<E, std::string_view>, N>& table, E value) {
    for (const auto& [v, name] : table)
        if (v == value)
            return std::string(name);
    return std::to_string(static_cast<std::int32_t>(value));
}

// The match is exact and case-sensitive, and the numbers NameOf can produce are not read back:
// "buttonclick" and "20" both give nullopt.
template <class E, std::size_t N>
std::optional<E> ValueOf(const std::array<std::pair<E, std::string_view>, N>& table, std::string_view name) {
    for (const auto& [v, n] : table)
        if (n == name)
            return v;
    return std::nullopt;
}

template <class E, std::size_t N>
std::array<E, N> Members(const std::array<std::pair<E, std::string_view>, N>& table) {
    std::array<E, N> out{};
    for (std::size_t i = 0; i < N; ++i)
        out[i] = table[i].first;
    return out;
}

}  // namespace

std::string ToString(SoundType type) {
    return NameOf(kSounds, type);
}
std::string ToString(MusicType type) {
    return NameOf(kMusic, type);
}
std::optional<SoundType> SoundTypeFromName(std::string_view name) {
    return ValueOf(kSounds, name);
}
std::optional<MusicType> MusicTypeFromName(std::string_view name) {
    return ValueOf(kMusic, name);
}

std::span<const SoundType> AllSoundTypes() {
    // The array is static because the returned span does not own its elements; it is built on the
    // first call and stays valid afterwards.
    static const auto members = Members(kSounds);
    return members;
}

std::span<const MusicType> AllMusicTypes() {
    static const auto members = Members(kMusic);
    return members;
}

SoundType ReadSoundType(engine::SceneReader& reader, const std::string& field, SoundType fallback) {
    // An absent field is normal and takes the fallback silently; a name that is present but
    // unknown is reported as well.
    if (!reader.Has(field))
        return fallback;
    const std::string name = reader.String(field);
    if (auto type = SoundTypeFromName(name))
        return *type;
    reader.Error(field, "no sound type named '" + name + "'");
    return fallback;
}

}  // namespace zorez::sound
