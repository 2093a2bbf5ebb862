#pragma once
// One saved level of a grade, from 0, inside its owner's sub-save. Shared by
// reference: the level-up service raises the very record the save holds.
#include <cstdint>
#include <memory>

namespace zorez::saves {

struct LevelSave {
    std::int32_t Value = 0;

    static std::shared_ptr<LevelSave> New() { return std::make_shared<LevelSave>(); }
    static std::shared_ptr<LevelSave> Copy(const std::shared_ptr<LevelSave>& level) {
        return std::make_shared<LevelSave>(*level);
    }
};

}  // namespace zorez::saves
