/*
 * Keeps four level records behind shared pointers, so a holder of one raises the level in the save
 * itself. A reset swaps in new records, while serialize reads into those already there. Clone
 * makes separate records, which a plain copy of the class would share.
 */
#pragma once
// The miners' sub-save: the count, speed, bag-size and damage levels.
#include <memory>

#include "core/saves/LevelSave.h"
#include "engine/core/Event.h"

namespace zorez::saves {

class MinersSave {
public:
    engine::Event<> EventDataChangedInEditor;

    const std::shared_ptr<LevelSave>& CountLevel() const { return _countLevel; }
    const std::shared_ptr<LevelSave>& SpeedLevel() const { return _speedLevel; }
    const std::shared_ptr<LevelSave>& BagSizeLevel() const { return _bagSizeLevel; }
    const std::shared_ptr<LevelSave>& DamageLevel() const { return _damageLevel; }

    // New records rather than zeroed ones: a pointer copied out earlier keeps its old level and no
    // longer reaches the save, so it has to be fetched again.
    void ResetLevelSaves() {
        _countLevel = LevelSave::New();
        _speedLevel = LevelSave::New();
        _bagSizeLevel = LevelSave::New();
        _damageLevel = LevelSave::New();
    }
    void OnChangeInEditor() {
        if (EventDataChangedInEditor.HasListeners()) EventDataChangedInEditor.Invoke();
    }

    std::shared_ptr<MinersSave> Clone() const {
        auto copy = std::make_shared<MinersSave>();
        copy->_countLevel = LevelSave::Copy(_countLevel);
        copy->_speedLevel = LevelSave::Copy(_speedLevel);
        copy->_bagSizeLevel = LevelSave::Copy(_bagSizeLevel);
        copy->_damageLevel = LevelSave::Copy(_damageLevel);
        return copy;
    }

    template <class Archive>
    void serialize(Archive& archive) {
        // The order is the stored layout, for both writing and reading.
        archive(_countLevel->Value, _speedLevel->Value, _bagSizeLevel->Value, _damageLevel->Value);
    }

private:
    std::shared_ptr<LevelSave> _countLevel = LevelSave::New();
    std::shared_ptr<LevelSave> _speedLevel = LevelSave::New();
    std::shared_ptr<LevelSave> _bagSizeLevel = LevelSave::New();
    std::shared_ptr<LevelSave> _damageLevel = LevelSave::New();
};

}  // namespace zorez::saves
