#pragma once
// A saved map from an id to a flag; false is stored as well as true, and a
// missing id reads false. Entries keep the map's entry order (a new id takes the
// most recently removed place); the archive holds the entry count and then
// (id as int, flag) pairs in that order.
#include <cstdint>
#include <string>
#include <vector>

#include <cereal/cereal.hpp>

#include "core/saves/CatalogArchive.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

namespace zorez::saves {

template <class T>
class BoolCatalog {
public:
    // Hand edits in an editor; the game itself never raises it.
    engine::Event<bool> EventChangedInEditor;

    void Reset() {
        _items.Clear();
        UpdateLastCounts();
    }

    void Set(T id, bool value) {
        _items.Set(id, value);
        UpdateLastCounts();
    }

    void Reset(T id) {
        _items.Remove(id);
        UpdateLastCounts();
    }

    bool Get(T id) const {
        const bool* stored = _items.Find(id);
        return stored != nullptr && *stored;
    }

    const engine::OrderedMap<T, bool>& Items() const { return _items; }
    std::vector<T> GetIds() const { return _items.Keys(); }

    // The number of entries that are true.
    std::int32_t TotalCount() const {
        std::int32_t total = 0;
        for (const auto& [id, value] : _items)
            if (value)
                ++total;
        return total;
    }

    void UpdateLastCounts() {}
    void OnLoadingFinished() { UpdateLastCounts(); }

    // Re-adds an entry read from a save, keeping the stored order; false (and no
    // change) when the id is already present.
    bool Restore(T id, bool value) { return _items.TryAdd(id, value); }

    template <class Archive>
    void save(Archive& archive) const {
        CatalogArchive::Save(archive, _items, [](auto v) { return v; });
    }

    template <class Archive>
    void load(Archive& archive) {
        _items.Clear();
        CatalogArchive::Load<T, bool>(archive, [this](T id, bool v) { return Restore(id, v); });
    }

private:
    engine::OrderedMap<T, bool> _items;
};

}  // namespace zorez::saves
