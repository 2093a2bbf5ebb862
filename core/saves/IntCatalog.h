#pragma once
// A saved map from an id to a positive 32-bit count, with the rules of every
// count catalog (CountCatalog); the archive holds the entry count and then
// (id as int, count) pairs in entry order.
#include <cstdint>
#include <vector>

#include "core/saves/CountCatalog.h"
#include "core/saves/IntChangeSaveDataEvent.h"
#include "engine/core/Event.h"

namespace zorez::saves {

template <class T>
class IntCatalog : public CountCatalog<T, std::int32_t> {
public:
    // Hand edits in an editor; the game itself never raises it.
    engine::Event<const IntChangeSaveDataEvent<T>&> EventChangedInEditor;

    // A count above 0 is stored (replacing any value); 0 or less removes the entry.
    void Set(T id, std::int32_t count) {
        if (count > 0)
            this->_items.Set(id, count);
        else
            this->_items.Remove(id);
        this->UpdateLastCounts();
    }

    std::vector<T> GetIds() const { return this->_items.Keys(); }
};

}  // namespace zorez::saves
