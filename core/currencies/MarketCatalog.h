#pragma once
// Maps an id to its level table.
#include <vector>

#include "core/currencies/MarketLevelTables.h"
#include "engine/core/OrderedMap.h"

namespace zorez::currencies {

template <class TId, class TValue>
class MarketCatalog {
public:
    engine::OrderedMap<TId, LevelDataList<TValue>>& ResourcePricesByLevel() { return _resourcePricesByLevel; }

    std::vector<TId> ResourceIds() const { return _resourcePricesByLevel.Keys(); }
    // The id's table, or none.
    const LevelDataList<TValue>* GetLevelData(TId id) const { return _resourcePricesByLevel.Find(id); }

private:
    engine::OrderedMap<TId, LevelDataList<TValue>> _resourcePricesByLevel;
};

}  // namespace zorez::currencies
