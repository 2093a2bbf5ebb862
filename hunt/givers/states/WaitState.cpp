/*
 * Shows the normal emotion, then lets one cancellable delay, as long as _duration says, make up
 * the whole state.
 */
#include "hunt/givers/states/WaitState.h"

#include "engine/async/Awaiters.h"

namespace zorez::givers {

void WaitState::Start() {
    View().SetEmotions(GiverEmotions::Normal);
}

engine::Task<> WaitState::Execute(engine::CancellationToken cancellationToken) {
    co_await engine::Delay(_duration(), cancellationToken);
}

}  // namespace zorez::givers
