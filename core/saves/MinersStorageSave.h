#pragma once
// The miners' storage sub-save: its contents (a new one holds 5 of Res_1) and
// its size level.
#include <memory>

#include "core/resources/ResSave.h"
#include "core/saves/LevelSave.h"
#include "engine/core/Event.h"

namespace zorez::saves {

class MinersStorageSave {
public:
    static constexpr int kInitialCount = 5;

    MinersStorageSave() { _storage->Add(resources::ResId::Res_1, kInitialCount); }

    engine::Event<> EventDataChangedInEditor;

    resources::ResSave& Storage() const { return *_storage; }
    const std::shared_ptr<resources::ResSave>& StoragePtr() const { return _storage; }
    const std::shared_ptr<LevelSave>& SizeLevel() const { return _sizeLevel; }

    // The island reset: the contents become 5 of Res_1 again; the size level stays.
    void ResetLevelSaves() {
        _storage->Reset();
        _storage->Add(resources::ResId::Res_1, kInitialCount);
    }
    void OnChangeInEditor() {
        if (EventDataChangedInEditor.HasListeners()) EventDataChangedInEditor.Invoke();
    }

    std::shared_ptr<MinersStorageSave> Clone() const {
        auto copy = std::make_shared<MinersStorageSave>();
        copy->_storage = std::make_shared<resources::ResSave>(*_storage);
        copy->_sizeLevel = LevelSave::Copy(_sizeLevel);
        return copy;
    }

    template <class Archive>
    void serialize(Archive& archive) {
        archive(*_storage, _sizeLevel->Value);
    }

private:
    std::shared_ptr<resources::ResSave> _storage = std::make_shared<resources::ResSave>();
    std::shared_ptr<LevelSave> _sizeLevel = LevelSave::New();
};

}  // namespace zorez::saves
