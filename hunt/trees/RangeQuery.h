#pragma once
// The units whose squared 3D distance from a position is at most (range + the
// unit's own radius) squared, in list order.
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"

namespace zorez::trees {

class RangeQuery {
public:
    RangeQuery() = delete;

    template <class T, class Keep>
    static std::vector<std::shared_ptr<T>> InReach(const std::vector<std::shared_ptr<T>>& units,
                                                   engine::Vector3 position, float range, Keep keep) {
        std::vector<std::shared_ptr<T>> result;
        for (const auto& unit : units) {
            if (!keep(*unit)) continue;
            const float reach = range + unit->Range();
            if (engine::Vector3::SqrDistance(unit->Position(), position) <= reach * reach) result.push_back(unit);
        }
        return result;
    }
};

}  // namespace zorez::trees
