/*
 * Hands out shared converter records that callers edit in place, so a change to a record is a
 * change of the save. Asking for a product is enough to make its record exist, and from then on it
 * is archived and cloned with the others. An island reset keeps the records and resets their
 * contents, while Clear and load drop them.
 */
#pragma once
// The converters' sub-save: one record per converter, keyed by its product.
// Records are created on first request and never removed by the game.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <cereal/cereal.hpp>

#include "core/resources/ResId.h"
#include "core/saves/ConverterSave.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"

namespace zorez::saves {

class ConvertersSaves {
public:
    engine::Event<> EventDataChangedInEditor;

    // The record of the converter, created and inserted when it has none.
    std::shared_ptr<ConverterSave> GetConverterSave(resources::ResId id) {
        // Returning the stored pointer gives every caller for the same id one common record.
        if (auto* found = _converters.Find(id)) return *found;
        auto created = std::make_shared<ConverterSave>();
        // The map and the caller share the new record, so what the caller writes next is saved
        // without a further call.
        _converters.Add(id, created);
        return created;
    }
    std::vector<resources::ResId> GetIds() const { return _converters.Keys(); }
    const engine::OrderedMap<resources::ResId, std::shared_ptr<ConverterSave>>& Converters() const {
        return _converters;
    }

    void ResetLevelSaves() {
        // The records stay the same objects, but their duration and price levels are replaced, so
        // a level pointer copied from a record before the reset is out of date.
        for (auto& entry : _converters) entry.second->ResetLevelSaves();
    }
    void Clear() { _converters.Clear(); }
    void OnChangesInEditor() {
        if (EventDataChangedInEditor.HasListeners()) EventDataChangedInEditor.Invoke();
    }

    std::shared_ptr<ConvertersSaves> Clone() const {
        auto copy = std::make_shared<ConvertersSaves>();
        // ConverterSave::Clone also copies the levels inside each record; adding in entry order to
        // an empty map keeps the order.
        for (const auto& entry : _converters) copy->_converters.Add(entry.first, entry.second->Clone());
        return copy;
    }

    template <class Archive>
    void save(Archive& archive) const {
        archive(cereal::make_size_tag(static_cast<cereal::size_type>(_converters.Count())));
        for (const auto& entry : _converters) archive(static_cast<std::int32_t>(entry.first), *entry.second);
    }

    template <class Archive>
    void load(Archive& archive) {
        cereal::size_type size = 0;
        archive(cereal::make_size_tag(size));
        // Happens after the count is read, so a failure while reading the count leaves the old
        // records in place.
        _converters.Clear();
        for (cereal::size_type i = 0; i < size; ++i) {
            std::int32_t id = 0;
            auto record = std::make_shared<ConverterSave>();
            archive(id, *record);
            // A repeated id stops the load with an exception instead of overwriting the first
            // record; the entries read before it remain in the map.
            if (!_converters.TryAdd(static_cast<resources::ResId>(id), record))
                throw cereal::Exception("Saved converters hold " + std::to_string(id) + " twice");
        }
    }

private:
    engine::OrderedMap<resources::ResId, std::shared_ptr<ConverterSave>> _converters;
};

}  // namespace zorez::saves
