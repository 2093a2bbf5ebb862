/*
 * Keeps the stock records by resource id and reads and writes them through cereal archives.
 * Records are handed out as shared pointers, so a change made through one is what the next save
 * writes, as long as the record is still in the map.
 */
#pragma once
// The storages' sub-save: one stock record per storage, keyed by what it holds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <cereal/cereal.hpp>

#include "core/resources/ResId.h"
#include "core/saves/StorageSave.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

namespace zorez::saves {

class StorageSaveData {
public:
    engine::Event<> EventDataChangedInEditor;

    // The record of the storage, created with Count 0 when it has none.
    std::shared_ptr<StorageSave> GetStorage(resources::ResId id) {
        if (auto* found = _storages.Find(id)) return *found;
        auto created = std::make_shared<StorageSave>();
        _storages.Add(id, created);
        return created;
    }
    std::vector<resources::ResId> GetAllStorageIds() const { return _storages.Keys(); }
    void Clear() { _storages.Clear(); }
    // A caller still holding the removed record keeps a live object, but its changes are no longer
    // saved; GetStorage then creates a new one.
    void ClearStorage(resources::ResId id) { _storages.Remove(id); }
    void OnChangesInEditor() {
        if (EventDataChangedInEditor.HasListeners()) EventDataChangedInEditor.Invoke();
    }

    std::shared_ptr<StorageSaveData> Clone() const {
        auto copy = std::make_shared<StorageSaveData>();
        // Copies each record, not just the pointer, so changes to the clone leave this object's
        // counts alone.
        for (const auto& entry : _storages) copy->_storages.Add(entry.first, std::make_shared<StorageSave>(*entry.second));
        return copy;
    }

    template <class Archive>
    void save(Archive& archive) const {
        archive(cereal::make_size_tag(static_cast<cereal::size_type>(_storages.Count())));
        // The id is written as a 32-bit integer ahead of its record; load must read in the same
        // order.
        for (const auto& entry : _storages) archive(static_cast<std::int32_t>(entry.first), *entry.second);
    }

    template <class Archive>
    void load(Archive& archive) {
        cereal::size_type size = 0;
        archive(cereal::make_size_tag(size));
        // Existing records go first, so a load that throws partway leaves only the entries read so
        // far.
        _storages.Clear();
        for (cereal::size_type i = 0; i < size; ++i) {
            std::int32_t id = 0;
            auto record = std::make_shared<StorageSave>();
            archive(id, *record);
            if (!_storages.TryAdd(static_cast<resources::ResId>(id), record))
                throw cereal::Exception("Saved storages hold " + std::to_string(id) + " twice");
        }
    }

private:
    engine::OrderedMap<resources::ResId, std::shared_ptr<StorageSave>> _storages;
};

}  // namespace zorez::saves
