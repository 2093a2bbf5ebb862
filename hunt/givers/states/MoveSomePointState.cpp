/*
 * Takes a single walk to a sampled home point at normal speed. Stop tidies up after a walk that
 * was cut short as well as one that finished.
 */
#include "hunt/givers/states/MoveSomePointState.h"

#include "engine/navigation/NavMeshAgent.h"

namespace zorez::givers {

void MoveSomePointState::Start() {
    View().SetSpeed(Data().Speed());
    View().SetEmotions(GiverEmotions::Normal);
}

engine::Task<> MoveSomePointState::Execute(engine::CancellationToken cancellationToken) {
    const auto point = SampleHomeArea();
    if (!point)
        co_return;
    View().SetWalkState(true);
    co_await View().GoToPoint(*point, cancellationToken);
    View().SetWalkState(false);
}

void MoveSomePointState::Stop() {
    engine::NavMeshAgent* agent = View().Agent();
    // Without the reset, an interrupted giver could keep heading for the old point; a disabled
    // agent is left alone.
    if (agent != nullptr && agent->isActiveAndEnabled())
        agent->ResetPath();
    // Cancellation can skip the same call at the end of Execute.
    View().SetWalkState(false);
}

}  // namespace zorez::givers
