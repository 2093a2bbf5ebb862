#pragma once
// Walks about the home area without end, pausing 0.5 to 3 s after every walk
// (also when no point of the mesh was near the drawn one).
#include "hunt/givers/states/GiverState.h"

namespace zorez::givers {

class PatrolAreaState : public GiverState {
public:
    static constexpr float MinPause = 0.5f;
    static constexpr float MaxPause = 3.f;

    using GiverState::GiverState;

    void Start() override;
    engine::Task<> Execute(engine::CancellationToken cancellationToken) override;
    void Stop() override { View().SetWalkState(false); }
};

}  // namespace zorez::givers
