/*
 * Start sets the normal speed and emotion, then Execute alternates walk and pause until a cancel
 * throws out of it; the loop has no other end.
 */
#include "hunt/givers/states/PatrolAreaState.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Random.h"

namespace zorez::givers {

void PatrolAreaState::Start() {
    View().SetSpeed(Data().Speed());
    View().SetEmotions(GiverEmotions::Normal);
}

engine::Task<> PatrolAreaState::Execute(engine::CancellationToken cancellationToken) {
    while (true) {
        cancellationToken.ThrowIfCancellationRequested();
        if (const auto point = SampleHomeArea()) {
            View().SetWalkState(true);
            // A cancel that throws out of the walk skips the reset below, so Stop clears the walk
            // state as well.
            co_await View().GoToPoint(*point, cancellationToken);
            View().SetWalkState(false);
        }
        cancellationToken.ThrowIfCancellationRequested();
        co_await engine::Delay(engine::Random::Range(MinPause, MaxPause), cancellationToken);
    }
}

}  // namespace zorez::givers
