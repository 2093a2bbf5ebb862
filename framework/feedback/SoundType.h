#pragma once
// The key of every sound request, and the music tracks.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class SceneReader;
}

namespace zorez::sound {

enum class SoundType : std::int32_t {
    ButtonClick = 0,
    ButtonClickError = 1,
    MenuShow = 2,
    MenuHide = 3,
    ResourceGet = 4,
    ProductGet = 5,
    SawStart = 6,
    SawAttack = 7,
    SawLoop = 8,
    SawAttackLoop = 9,
    CashGet = 10,
    Sell = 11,
    Upgrade = 12,
    FruitDie = 13,
    PlayerDamage = 14,
    TreeAttack = 15,
    GroundStep = 16,
    Landing = 17,
    LevelUp = 50,
    SkillGradeUp = 51,
    Star = 52,
    BuildingDone = 53,
    WellDone = 54,
    Purr = 55,
    Cashier = 56,
};

enum class MusicType : std::int32_t { Meta = 0, Battle = 1, Intro = 2 };

// The member name, or the number for a value without a member.
std::string ToString(SoundType type);
std::string ToString(MusicType type);
// The member of that name.
std::optional<SoundType> SoundTypeFromName(std::string_view name);
std::optional<MusicType> MusicTypeFromName(std::string_view name);
// Every member, in value order.
std::span<const SoundType> AllSoundTypes();
std::span<const MusicType> AllMusicTypes();
// Reads a sound type field of a scene component by its member name; a bad
// one is logged and the fallback kept.
SoundType ReadSoundType(engine::SceneReader& reader, const std::string& field, SoundType fallback);

}  // namespace zorez::sound
