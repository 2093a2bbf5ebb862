#pragma once
// The eyes a giver shows.
#include <cstdint>

namespace zorez::givers {

enum class GiverEmotions : std::int32_t {
    Normal = 0,
    Angry = 1,
    Scared = 2,
    None = 3,
};

}  // namespace zorez::givers
