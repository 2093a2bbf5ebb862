#pragma once
// The island's saw points, in the level registry's order.
#include <memory>
#include <vector>

#include "hunt/units/IUnitsProvider.h"
#include "hunt/views/trees/SawPointView.h"

namespace zorez::trees {

class SawPointsService final : public interfaces::IUnitsProvider<views::trees::SawPointView> {
public:
    explicit SawPointsService(std::vector<std::shared_ptr<views::trees::SawPointView>> sawPointViews)
        : _sawPoints(std::move(sawPointViews)) {}

    // Points within the range plus each point's radius, in list order.
    std::vector<std::shared_ptr<views::trees::SawPointView>> InRange(engine::Vector3 position,
                                                                     float range) const override;
    // The points are scene views that live as long as the island: nothing to release.
    void Dispose() {}

private:
    std::vector<std::shared_ptr<views::trees::SawPointView>> _sawPoints;
};

}  // namespace zorez::trees
