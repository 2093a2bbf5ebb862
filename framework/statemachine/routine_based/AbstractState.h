#pragma once
// A state made from a routine function and an optional stop callback.
#include <functional>

#include "framework/statemachine/routine_based/State.h"

namespace zorez::statemachines::routine_based {

class AbstractState : public State {
public:
    using Routine = std::function<engine::Task<>(engine::CancellationToken)>;

    explicit AbstractState(Routine routine, std::function<void()> onStopAction = {})
        : _routine(std::move(routine)), _onStopAction(std::move(onStopAction)) {}

    engine::Task<> Execute(engine::CancellationToken token) override;
    void OnStop() override {
        if (_onStopAction)
            _onStopAction();
    }

private:
    Routine _routine;
    std::function<void()> _onStopAction;
};

}  // namespace zorez::statemachines::routine_based
