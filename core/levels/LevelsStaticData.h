#pragma once
// The ordered islands of the game.
#include <vector>

#include "core/data/DataReader.h"
#include "core/levels/LevelData.h"

namespace zorez::levels {

class LevelsStaticData {
public:
    LevelsStaticData() = default;
    explicit LevelsStaticData(std::vector<LevelData> levels) : _levels(std::move(levels)) {}

    // { "levels": [ { "sceneIndex", "nextLevelPrice", "levelIcon", "mapStaticData":
    //   { "priceMultiplier", "rewardMultiplier" } }, ... ] }: at least one island, each
    // scene a scene of the build list (when an engine runs), each price above zero.
    static LevelsStaticData FromData(const data::DataReader& reader);

    const std::vector<LevelData>& Levels() const { return _levels; }
    // The island at the index; past the end the last island, below 0 the first.
    // An empty table is broken data and throws std::logic_error.
    const LevelData& GetLevelData(int level) const;

private:
    std::vector<LevelData> _levels;
};

}  // namespace zorez::levels
