#include "core/levels/LevelsStaticData.h"

#include <stdexcept>

namespace zorez::levels {

const LevelData& LevelsStaticData::GetLevelData(int level) const {
    if (_levels.empty()) throw std::logic_error("LevelsStaticData holds no island");
    if (level < 0) return _levels.front();
    if (static_cast<std::size_t>(level) >= _levels.size()) return _levels.back();
    return _levels[static_cast<std::size_t>(level)];
}

}  // namespace zorez::levels
