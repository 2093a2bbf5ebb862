#pragma once
// A transition of an AbstractStateMachine: when its Evaluate gives true, the
// machine goes to the state it wrote into its argument.
#include <functional>

#include "framework/statemachine/state_system/StateTransitionType.h"

namespace zorez::statemachines::state_system {

template <class T>
struct StateTransition {
    using EvaluateDelegate = std::function<bool(T& next)>;

    StateTransition(EvaluateDelegate evaluate, StateTransitionType type)
        : transitionType(type), Evaluate(std::move(evaluate)) {}

    StateTransitionType transitionType;
    EvaluateDelegate Evaluate;
};

}  // namespace zorez::statemachines::state_system
