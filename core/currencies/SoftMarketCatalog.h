#pragma once
// Maps an id to its level table of values and Soft prices.
#include <vector>

#include "core/grades/SoftLevelDataList.h"
#include "engine/core/OrderedMap.h"

namespace zorez::currencies {

template <class TId, class TValue>
class SoftMarketCatalog {
public:
    engine::OrderedMap<TId, grades::SoftLevelDataList<TValue>>& ResourcePricesByLevel() { return _resourcePricesByLevel; }

    std::vector<TId> ResourceIds() const { return _resourcePricesByLevel.Keys(); }
    // The id's table, or none.
    const grades::SoftLevelDataList<TValue>* GetLevelData(TId id) const { return _resourcePricesByLevel.Find(id); }

private:
    engine::OrderedMap<TId, grades::SoftLevelDataList<TValue>> _resourcePricesByLevel;
};

}  // namespace zorez::currencies
