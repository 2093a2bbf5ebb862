/*
 * Reads the star and reward tables and answers lookups by level. Both lookups clamp a level past
 * the end to the last entry, each against its own table, so the two tables may differ in length.
 */
#include "core/levels/ProgressionData.h"

#include <limits>

#include "engine/core/Log.h"

namespace zorez::levels {

ProgressionData ProgressionData::FromData(const data::DataReader& reader) {
    auto stars = reader.NonEmptyList("starsToLevelUp", [](const data::DataReader& entry) {
        const int count = entry.Int();
        if (count < 1) entry.Fail("must be 1 or more");
        return static_cast<std::int32_t>(count);
    });
    auto rewards = reader.List("levelRewards", [](const data::DataReader& level) {
        return level.List([](const data::DataReader& price) { return currencies::Price::FromData(price); });
    });
    return ProgressionData(std::move(stars), std::move(rewards));
}

std::int32_t ProgressionData::StarsToLevelUp(int currentLevel) const {
    if (currentLevel < 0) {
        engine::Log::ErrorF("Invalid level {} for getting stars required to level up.", currentLevel);
        // The largest int works as a threshold out of reach, where 0 would let a caller level up
        // at once.
        return std::numeric_limits<std::int32_t>::max();
    }
    if (_starsToLevelUp.empty()) return std::numeric_limits<std::int32_t>::max();
    // The empty check above matters, since size() - 1 would wrap around. With [3, 4], level 5
    // reads index 1 and gives 4.
    const auto at = std::min(static_cast<std::size_t>(currentLevel), _starsToLevelUp.size() - 1);
    return _starsToLevelUp[at];
}

std::vector<currencies::Price> ProgressionData::GetLevelRewards(int level) const {
    if (level < 0) {
        engine::Log::ErrorF("Invalid level {} for getting level rewards.", level);
        return {};
    }
    if (_levelRewards.empty()) return {};
    const auto at = std::min(static_cast<std::size_t>(level), _levelRewards.size() - 1);
    return _levelRewards[at];
}

}  // namespace zorez::levels
