/*
 * Holds the three worker levels as shared objects and archives just their values. A reset swaps in
 * new objects instead of changing the old ones, so whoever copied a pointer earlier keeps the old
 * level and must ask again for the current one.
 */
#pragma once
// The storage workers' sub-save: the count, speed and bag-size levels.
#include <memory>

#include "core/saves/LevelSave.h"
#include "engine/core/Event.h"

namespace zorez::saves {

class StorageWorkersSave {
public:
    engine::Event<> EventDataChangedInEditor;

    const std::shared_ptr<LevelSave>& CountLevel() const { return _countLevel; }
    const std::shared_ptr<LevelSave>& SpeedLevel() const { return _speedLevel; }
    const std::shared_ptr<LevelSave>& BagSizeLevel() const { return _bagSizeLevel; }

    void ResetLevelSaves() {
        _countLevel = LevelSave::New();
        _speedLevel = LevelSave::New();
        _bagSizeLevel = LevelSave::New();
    }
    void OnChangeInEditor() {
        if (EventDataChangedInEditor.HasListeners()) EventDataChangedInEditor.Invoke();
    }

    // The editor event's listeners are not carried over to the copy.
    std::shared_ptr<StorageWorkersSave> Clone() const {
        auto copy = std::make_shared<StorageWorkersSave>();
        copy->_countLevel = LevelSave::Copy(_countLevel);
        copy->_speedLevel = LevelSave::Copy(_speedLevel);
        copy->_bagSizeLevel = LevelSave::Copy(_bagSizeLevel);
        return copy;
    }

    template <class Archive>
    void serialize(Archive& archive) {
        // Used for both saving and loading, so this order is the byte layout; loading writes into
        // the existing level objects, and pointers held elsewhere see the loaded values.
        archive(_countLevel->Value, _speedLevel->Value, _bagSizeLevel->Value);
    }

private:
    std::shared_ptr<LevelSave> _countLevel = LevelSave::New();
    std::shared_ptr<LevelSave> _speedLevel = LevelSave::New();
    std::shared_ptr<LevelSave> _bagSizeLevel = LevelSave::New();
};

}  // namespace zorez::saves
