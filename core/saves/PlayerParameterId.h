#pragma once
// The player's upgradable parameters.
#include <cstdint>
#include <string>
#include <string_view>

namespace zorez::player {

enum class PlayerParameterId : std::int32_t {
    Hp = 0,
    Speed = 1,
    BagSize = 2,
    Damage = 3,
};

// The member name, or the number for a value without a member.
std::string ToString(PlayerParameterId id);
// The id named by its member name; false for any other text.
bool TryParse(std::string_view name, PlayerParameterId& id);

}  // namespace zorez::player
