#pragma once
// What the saved count catalogs share: a map from an id to a positive count of
// type V. An entry whose count falls to 0 or below is removed, a missing id
// counts 0, sums saturate at V's range instead of wrapping, and entries keep the
// map's entry order (a new id takes the most recently removed place) through a
// save and a load.
#include <limits>
#include <type_traits>

#include "core/saves/CatalogArchive.h"
#include "engine/core/OrderedMap.h"

namespace zorez::saves {

template <class T, class V>
    requires std::is_integral_v<V>
class CountCatalog {
public:
    void Reset() {
        _items.Clear();
        UpdateLastCounts();
    }

    // Adds count (possibly negative) to the stored count.
    void Add(T id, V count) {
        const V* stored = _items.Find(id);
        const V next = stored == nullptr ? count : SaturatedSum(*stored, count);
        _items.Set(id, next);
        if (next <= 0) _items.Remove(id);
        UpdateLastCounts();
    }

    void Reset(T id) {
        _items.Remove(id);
        UpdateLastCounts();
    }

    V Count(T id) const {
        const V* stored = _items.Find(id);
        return stored == nullptr ? 0 : *stored;
    }

    const engine::OrderedMap<T, V>& Items() const { return _items; }

    // The sum of every count, saturating at V's maximum.
    V TotalCount() const {
        V total = 0;
        for (const auto& [id, count] : _items) total = SaturatedSum(total, count);
        return total;
    }

    void UpdateLastCounts() {}
    void OnLoadingFinished() { UpdateLastCounts(); }

    // Re-adds an entry read from a save, keeping the stored order; false (and no
    // change) when the id is already present.
    bool Restore(T id, V count) { return _items.TryAdd(id, count); }

    template <class Archive>
    void save(Archive& archive) const {
        CatalogArchive::Save(archive, _items, [](V v) { return v; });
    }

    template <class Archive>
    void load(Archive& archive) {
        _items.Clear();
        CatalogArchive::Load<T, V>(archive, [this](T id, V v) { return Restore(id, v); });
    }

protected:
    static V SaturatedSum(V a, V b) {
        V sum;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<V>::max() : std::numeric_limits<V>::min();
    }

    engine::OrderedMap<T, V> _items;
};

}  // namespace zorez::saves
