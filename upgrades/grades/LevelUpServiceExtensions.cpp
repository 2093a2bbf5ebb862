/*
 * Adds up level values by asking the service for one level at a time; no sum is kept, so the work
 * grows with the current level.
 */
#include "upgrades/grades/LevelUpServiceExtensions.h"

namespace zorez::upgrades {

int LevelUpServiceExtensions::GetSum(const ILevelUpService<int>& service) {
    int sum = 0;
    const int level = service.CurrentLevel();
    // At level 3 this adds levels 0, 1 and 2; at level 0 the sum is 0.
    for (int i = 0; i < level; ++i) sum += service.GetLevelData(i);
    return sum;
}

float LevelUpServiceExtensions::GetSum(const ILevelUpService<float>& service) {
    float sum = 0.f;
    const int level = service.CurrentLevel();
    // At level 3 this adds levels 0 to 3; at level 0 it is that level's value.
    for (int i = 0; i <= level; ++i) sum += service.GetLevelData(i);
    return sum;
}

std::int64_t LevelUpServiceExtensions::GetSum(const ILevelUpService<std::int64_t>& service) {
    std::int64_t sum = 0;
    const int level = service.CurrentLevel();
    for (int i = 0; i <= level; ++i) sum += service.GetLevelData(i);
    return sum;
}

}  // namespace zorez::upgrades
