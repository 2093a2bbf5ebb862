/*
 * Builds the island table from a data reader and finds an island by its index. FromData checks the
 * scene index and the price of an entry while reading it, and GetLevelData then clamps the index
 * it is given.
 */
#include "core/levels/LevelsStaticData.h"

#include <stdexcept>

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace zorez::levels {

LevelsStaticData LevelsStaticData::FromData(const data::DataReader& reader) {
    engine::Engine* host = engine::Engine::TryCurrent();
    return LevelsStaticData(reader.NonEmptyList("levels", [host](const data::DataReader& entry) {
        LevelData level;
        level.SceneIndex = entry.Int("sceneIndex");
        // Without a running engine the count is -1, which turns off the upper bound, while a
        // negative index still fails. With 3 scenes, 0 to 2 pass and 3 fails.
        const int scenes = host ? host->Scenes().SceneCountInBuildSettings() : -1;
        if (level.SceneIndex < 0 || (scenes >= 0 && level.SceneIndex >= scenes))
            entry.Field("sceneIndex").Fail("is not a scene of the build list");
        level.NextLevelPrice = entry.Amount("nextLevelPrice");
        if (level.NextLevelPrice.IsZero()) entry.Field("nextLevelPrice").Fail("must be above zero");
        level.LevelIcon = entry.Field("levelIcon").Sprite();
        if (entry.Has("mapStaticData")) {
            const data::DataReader map = entry.Field("mapStaticData");
            auto multipliers = std::make_shared<MapStaticData>();
            multipliers->PriceMultiplier = map.Int("priceMultiplier", 1);
            multipliers->RewardMultiplier = map.Int("rewardMultiplier", 1);
            level.MapStaticData = std::move(multipliers);
        }
        return level;
    }));
}

const LevelData& LevelsStaticData::GetLevelData(int level) const {
    if (_levels.empty()) throw std::logic_error("LevelsStaticData holds no island");
    // Must come before the cast below: -1 as a size_t is huge and would give the last island, not
    // the first.
    if (level < 0) return _levels.front();
    if (static_cast<std::size_t>(level) >= _levels.size()) return _levels.back();
    return _levels[static_cast<std::size_t>(level)];
}

}  // namespace zorez::levels
