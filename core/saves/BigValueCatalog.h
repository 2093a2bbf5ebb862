#pragma once
// A saved map from an id to a positive BigValue amount. An entry whose amount
// falls to 0 or below is removed, and a missing id reads as a fresh zero. Entries
// keep the map's entry order (a new id takes the most recently removed place);
// the archive holds the entry count and then (id as int, stored text) pairs.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <cereal/cereal.hpp>
#include <cereal/types/string.hpp>

#include "core/saves/BigValueChangeSaveDataEvent.h"
#include "core/saves/CatalogArchive.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "framework/numbers/BigValue.h"

namespace zorez::saves {

template <class T>
class BigValueCatalog {
public:
    using BigValue = numbers::BigValue;

    // Hand edits in an editor; the game itself never raises it.
    engine::Event<const BigValueChangeSaveDataEvent<T>&> EventChangedInEditor;

    void Reset() {
        _items.Clear();
        UpdateLastCounts();
    }

    // Adds count (possibly negative); an absent id stores count itself, its text included.
    void Add(T id, const BigValue& count) {
        const BigValue* stored = _items.Find(id);
        BigValue next = stored == nullptr ? count : *stored + count;
        const bool removed = next <= BigValue(0);
        _items.Set(id, std::move(next));
        if (removed)
            _items.Remove(id);
        UpdateLastCounts();
    }

    // An amount above 0 is stored whole (replacing any value); 0 or less removes the entry.
    void Set(T id, const BigValue& value) {
        if (value > BigValue(0))
            _items.Set(id, value);
        else
            _items.Remove(id);
        UpdateLastCounts();
    }

    void Reset(T id) {
        _items.Remove(id);
        UpdateLastCounts();
    }

    BigValue Count(T id) const {
        const BigValue* stored = _items.Find(id);
        return stored == nullptr ? BigValue::Zero() : *stored;
    }

    const engine::OrderedMap<T, BigValue>& Items() const { return _items; }
    std::vector<T> GetIds() const { return _items.Keys(); }

    BigValue TotalCount() const {
        BigValue total = BigValue::Zero();
        for (const auto& [id, amount] : _items)
            total += amount;
        return total;
    }

    void UpdateLastCounts() {}
    void OnLoadingFinished() { UpdateLastCounts(); }

    // Re-adds an entry read from a save, keeping the stored order; false (and no
    // change) when the id is already present.
    bool Restore(T id, BigValue value) { return _items.TryAdd(id, std::move(value)); }

    template <class Archive>
    void save(Archive& archive) const {
        CatalogArchive::Save(archive, _items, [](const BigValue& v) { return v.SerializedValue(); });
    }

    // The stored texts are kept as written and read on first use.
    template <class Archive>
    void load(Archive& archive) {
        _items.Clear();
        CatalogArchive::Load<T, std::string>(archive, [this](T id, std::string text) {
            BigValue amount;
            amount.SetSerializedValue(std::move(text));
            return Restore(id, std::move(amount));
        });
    }

private:
    engine::OrderedMap<T, BigValue> _items;
};

}  // namespace zorez::saves
