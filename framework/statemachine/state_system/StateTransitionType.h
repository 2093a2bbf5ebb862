#pragma once

namespace zorez::statemachines::state_system {

// When a transition is tested: every frame, or when its state has finished.
enum class StateTransitionType { Independent = 0, OnFinish = 1 };

}  // namespace zorez::statemachines::state_system
