#include "framework/statemachine/routine_based/AbstractState.h"

namespace zorez::statemachines::routine_based {

engine::Task<> AbstractState::Execute(engine::CancellationToken token) {
    if (!_routine)
        co_return;
    // The function object stays in this state while its routine runs.
    co_await _routine(token);
}

}  // namespace zorez::statemachines::routine_based
