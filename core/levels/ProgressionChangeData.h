#pragma once
// A change of the star progression: the stars within the level, the total, the
// level, whether the level changed, and where the star came from.
#include <cstdint>

#include "engine/core/Vector3.h"

namespace zorez::levels {

struct ProgressionChangeData {
    std::int32_t Stars = 0;
    std::int32_t TotalStars = 0;
    std::int32_t Level = 0;
    bool IsLevelUp = false;
    engine::Vector3 Position;
};

}  // namespace zorez::levels
