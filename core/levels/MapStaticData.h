#pragma once
// An island's multipliers; the game reads only the next island's reward multiplier.
#include <cstdint>

namespace zorez::levels {

struct MapStaticData {
    std::int32_t PriceMultiplier = 1;
    std::int32_t RewardMultiplier = 1;
};

}  // namespace zorez::levels
