#pragma once
// Sums of a level-up service's level data.
#include <cstdint>

#include "upgrades/grades/ILevelUpService.h"

namespace zorez::upgrades {

class LevelUpServiceExtensions {
public:
    LevelUpServiceExtensions() = delete;

    // Levels 0 to the current level minus 1 (the current level excluded).
    static int GetSum(const ILevelUpService<int>& service);
    // Levels 0 to the current level, both included.
    static float GetSum(const ILevelUpService<float>& service);
    static std::int64_t GetSum(const ILevelUpService<std::int64_t>& service);
};

}  // namespace zorez::upgrades
