#pragma once
// The base of every giver behaviour machine: the giver, its asynchronous
// state machine and a cancellation source for the machine's own waits.
#include <memory>

#include "engine/async/CancellationToken.h"
#include "framework/statemachine/AsyncStateMachine.h"

namespace zorez::givers {

class GiverController;
class IGiverView;

class GiverStateMachine {
public:
    explicit GiverStateMachine(std::shared_ptr<GiverController> giver);
    virtual ~GiverStateMachine();
    GiverStateMachine(const GiverStateMachine&) = delete;
    GiverStateMachine& operator=(const GiverStateMachine&) = delete;

    IGiverView& View() const;

    // Disposes the state machine, which cancels the running state, then
    // cancels and releases the source.
    virtual void Dispose();

    std::shared_ptr<GiverController> giverController;
    std::shared_ptr<statemachines::AsyncStateMachine> stateMachine;
    std::unique_ptr<engine::CancellationTokenSource> cancellationTokenSource;
};

}  // namespace zorez::givers
