#pragma once
// A saved map from an id to a positive 32-bit count. An entry whose count falls
// to 0 or below is removed, and a missing id counts 0. Entries keep the map's
// entry order (a new id takes the most recently removed place); the archive
// holds the entry count and then (id as int, count) pairs in that order.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <cereal/cereal.hpp>

#include "core/saves/CatalogArchive.h"
#include "core/saves/IntChangeSaveDataEvent.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

namespace zorez::saves {

template <class T>
class IntCatalog {
public:
    // Hand edits in an editor; the game itself never raises it.
    engine::Event<const IntChangeSaveDataEvent<T>&> EventChangedInEditor;

    void Reset() {
        _items.Clear();
        UpdateLastCounts();
    }

    // A count above 0 is stored (replacing any value); 0 or less removes the entry.
    void Set(T id, std::int32_t count) {
        if (count > 0)
            _items.Set(id, count);
        else
            _items.Remove(id);
        UpdateLastCounts();
    }

    // Adds count (possibly negative) to the stored count; the sum saturates at the
    // 32-bit range instead of wrapping.
    void Add(T id, std::int32_t count) {
        const std::int32_t* stored = _items.Find(id);
        const std::int32_t next = stored == nullptr ? count : Saturated(std::int64_t{*stored} + count);
        _items.Set(id, next);
        if (next <= 0)
            _items.Remove(id);
        UpdateLastCounts();
    }

    void Reset(T id) {
        _items.Remove(id);
        UpdateLastCounts();
    }

    std::int32_t Count(T id) const {
        const std::int32_t* stored = _items.Find(id);
        return stored == nullptr ? 0 : *stored;
    }

    const engine::OrderedMap<T, std::int32_t>& Items() const { return _items; }
    std::vector<T> GetIds() const { return _items.Keys(); }

    // The sum of every count, saturating at the 32-bit maximum.
    std::int32_t TotalCount() const {
        std::int64_t total = 0;
        for (const auto& [id, count] : _items)
            total += count;
        return Saturated(total);
    }

    void UpdateLastCounts() {}
    void OnLoadingFinished() { UpdateLastCounts(); }

    // Re-adds an entry read from a save, keeping the stored order; false (and no
    // change) when the id is already present.
    bool Restore(T id, std::int32_t count) { return _items.TryAdd(id, count); }

    template <class Archive>
    void save(Archive& archive) const {
        CatalogArchive::Save(archive, _items, [](auto v) { return v; });
    }

    template <class Archive>
    void load(Archive& archive) {
        _items.Clear();
        CatalogArchive::Load<T, std::int32_t>(archive, [this](T id, std::int32_t v) { return Restore(id, v); });
    }

private:
    static std::int32_t Saturated(std::int64_t value) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(
            value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    }

    engine::OrderedMap<T, std::int32_t> _items;
};

}  // namespace zorez::saves
