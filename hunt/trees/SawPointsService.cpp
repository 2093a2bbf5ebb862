/*
 * Finds living saw points near a position by giving RangeQuery a filter that drops the others
 * before their distance is measured.
 */
#include "hunt/trees/SawPointsService.h"

#include "hunt/trees/RangeQuery.h"

namespace zorez::trees {

std::vector<std::shared_ptr<views::trees::SawPointView>> SawPointsService::InRange(engine::Vector3 position,
                                                                                   float range) const {
    return RangeQuery::InReach(_sawPoints, position, range, [](const views::trees::SawPointView& point) {
        return point.IsAlive();
    });
}

}  // namespace zorez::trees
