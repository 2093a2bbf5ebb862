#pragma once
// Maps an id to its level table.
#include <vector>

#include "core/grades/LevelDataList.h"
#include "engine/core/OrderedMap.h"

namespace zorez::currencies {

template <class TId, class TValue>
class MarketCatalog {
public:
    engine::OrderedMap<TId, grades::LevelDataList<TValue>>& ResourcePricesByLevel() { return _resourcePricesByLevel; }

    std::vector<TId> ResourceIds() const { return _resourcePricesByLevel.Keys(); }
    // The id's table, or none.
    const grades::LevelDataList<TValue>* GetLevelData(TId id) const { return _resourcePricesByLevel.Find(id); }

private:
    engine::OrderedMap<TId, grades::LevelDataList<TValue>> _resourcePricesByLevel;
};

}  // namespace zorez::currencies
