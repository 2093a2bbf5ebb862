#pragma once
// The saved set of progress flags that are set. Holders share the set itself:
// every change is a change of the save. The archive holds the count and then
// each flag as an int, in entry order.
#include <cstdint>
#include <string>
#include <vector>

#include <cereal/cereal.hpp>

#include "core/saves/CheckId.h"
#include "engine/core/OrderedMap.h"

namespace zorez::saves {

class CheckSet {
public:
    bool Contains(checks::CheckId id) const { return _items.Contains(id); }
    // True when the flag was not set before.
    bool Add(checks::CheckId id) { return _items.TryAdd(id, true); }
    // True when the flag was set.
    bool Remove(checks::CheckId id) { return _items.Remove(id); }
    void Clear() { _items.Clear(); }
    std::size_t Count() const { return _items.Count(); }
    std::vector<checks::CheckId> Items() const { return _items.Keys(); }

    template <class Archive>
    void save(Archive& archive) const {
        archive(cereal::make_size_tag(static_cast<cereal::size_type>(_items.Count())));
        for (const auto& entry : _items) archive(static_cast<std::int32_t>(entry.first));
    }

    template <class Archive>
    void load(Archive& archive) {
        cereal::size_type size = 0;
        archive(cereal::make_size_tag(size));
        _items.Clear();
        for (cereal::size_type i = 0; i < size; ++i) {
            std::int32_t id = 0;
            archive(id);
            if (!Add(static_cast<checks::CheckId>(id)))
                throw cereal::Exception("Saved checks hold " + std::to_string(id) + " twice");
        }
    }

private:
    engine::OrderedMap<checks::CheckId, bool> _items;
};

}  // namespace zorez::saves
