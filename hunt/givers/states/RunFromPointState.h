#pragma once
// Flees from an attacker toward the rim of the home area until the attacker
// is the safe distance away. A giver within 1 unit of the rim, or outside the
// area, flees to random points of the area. A flee point without a mesh point
// near it is retried a frame later, and after MaxFailedTries in a row a random
// point of the area is taken instead. A walk that ends within its own frame
// is followed by a frame's wait, so the flight never loops inside one frame.
#include <functional>

#include "hunt/givers/states/GiverState.h"

namespace zorez::givers {

class RunFromPointState : public GiverState {
public:
    static constexpr int MaxFailedTries = 10;

    RunFromPointState(std::shared_ptr<GiverController> unit,
                      std::function<engine::Vector3()> getEnemyPosition, float safeDistance)
        : GiverState(std::move(unit)),
          _getEnemyPosition(std::move(getEnemyPosition)),
          _safeDistance2(safeDistance * safeDistance) {}

    void Start() override;
    engine::Task<> Execute(engine::CancellationToken cancellationToken) override;
    void Stop() override { View().SetRunState(false); }

private:
    std::function<engine::Vector3()> _getEnemyPosition;
    float _safeDistance2;
};

}  // namespace zorez::givers
