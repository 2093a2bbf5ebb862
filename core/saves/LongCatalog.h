#pragma once
// A saved map from an id to a positive 64-bit count, with the rules of
// IntCatalog: an entry that falls to 0 or below is removed, a missing id counts
// 0, entries keep the map's entry order through a save and a load.
#include <cstdint>
#include <limits>
#include <string>

#include <cereal/cereal.hpp>

#include "core/saves/CatalogArchive.h"
#include "core/saves/ChangeSaveDataEvent.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

namespace zorez::saves {

template <class T>
class LongCatalog {
public:
    // Hand edits in an editor; the game itself never raises it.
    engine::Event<const ChangeSaveDataEvent<T>&> EventChangedInEditor;

    void Reset() {
        _items.Clear();
        UpdateLastCounts();
    }

    // Adds count (possibly negative); the sum saturates at the 64-bit range.
    void Add(T id, std::int64_t count) {
        const std::int64_t* stored = _items.Find(id);
        const std::int64_t next = stored == nullptr ? count : SaturatedSum(*stored, count);
        _items.Set(id, next);
        if (next <= 0)
            _items.Remove(id);
        UpdateLastCounts();
    }

    void Reset(T id) {
        _items.Remove(id);
        UpdateLastCounts();
    }

    std::int64_t Count(T id) const {
        const std::int64_t* stored = _items.Find(id);
        return stored == nullptr ? 0 : *stored;
    }

    const engine::OrderedMap<T, std::int64_t>& Items() const { return _items; }

    // The sum of every count, saturating at the 64-bit maximum.
    std::int64_t TotalCount() const {
        std::int64_t total = 0;
        for (const auto& [id, count] : _items)
            total = SaturatedSum(total, count);
        return total;
    }

    void UpdateLastCounts() {}
    void OnLoadingFinished() { UpdateLastCounts(); }

    // Re-adds an entry read from a save, keeping the stored order; false (and no
    // change) when the id is already present.
    bool Restore(T id, std::int64_t count) { return _items.TryAdd(id, count); }

    template <class Archive>
    void save(Archive& archive) const {
        CatalogArchive::Save(archive, _items, [](auto v) { return v; });
    }

    template <class Archive>
    void load(Archive& archive) {
        _items.Clear();
        CatalogArchive::Load<T, std::int64_t>(archive, [this](T id, std::int64_t v) { return Restore(id, v); });
    }

private:
    static std::int64_t SaturatedSum(std::int64_t a, std::int64_t b) {
        std::int64_t sum;
        if (!__builtin_add_overflow(a, b, &sum))
            return sum;
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }

    engine::OrderedMap<T, std::int64_t> _items;
};

}  // namespace zorez::saves
