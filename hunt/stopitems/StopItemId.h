#pragma once
// The one-off zones the tutorial shows.
#include <cstdint>
#include <string>

namespace zorez::player_stop_items {

enum class StopItemId : std::int32_t {
    None = 0,
    ChainSaw = 1,
};

// The member name, or the number for a value without a member.
std::string ToString(StopItemId id);

}  // namespace zorez::player_stop_items
