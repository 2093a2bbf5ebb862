#pragma once
// Walks to one random point of the home area; ends on arrival, or at once when
// no point of the mesh is near the drawn one.
#include "hunt/givers/states/GiverState.h"

namespace zorez::givers {

class MoveSomePointState : public GiverState {
public:
    using GiverState::GiverState;

    void Start() override;
    engine::Task<> Execute(engine::CancellationToken cancellationToken) override;
    void Stop() override;
};

}  // namespace zorez::givers
