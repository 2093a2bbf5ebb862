#pragma once
// The saved level a level-up service reads and raises. The store is outside
// input: a level below 0 reads as 0 (warned once), and the next purchase saves
// level 1.
#include <memory>

#include "core/saves/LevelSave.h"

namespace zorez::upgrades {

class SavedLevel {
public:
    explicit SavedLevel(std::shared_ptr<saves::LevelSave> levelSave) : _levelSave(std::move(levelSave)) {}

    int Get() const;
    void Raise() { _levelSave->Value = Get() + 1; }

private:
    std::shared_ptr<saves::LevelSave> _levelSave;
    mutable bool _warned = false;
};

}  // namespace zorez::upgrades
