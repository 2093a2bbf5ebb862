#pragma once
// Sums of a level-up service's level data.
#include <cstdint>

#include "upgrades/grades/ILevelUpService.h"

namespace zorez::tools {

class LevelUpServiceExtensions {
public:
    LevelUpServiceExtensions() = delete;

    // Levels 0 to the current level minus 1 (the current level excluded).
    static int GetSum(const upgrades::ILevelUpService<int>& service);
    // Levels 0 to the current level, both included.
    static float GetSum(const upgrades::ILevelUpService<float>& service);
    static std::int64_t GetSum(const upgrades::ILevelUpService<std::int64_t>& service);
};

}  // namespace zorez::tools
