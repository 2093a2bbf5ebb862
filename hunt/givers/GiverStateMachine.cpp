/*
 * Holds what a giver's behaviour needs to run and to stop. The strong reference to the giver lasts
 * until the controller disposes and drops the machine.
 */
#include "hunt/givers/GiverStateMachine.h"

#include "hunt/givers/GiverController.h"

namespace zorez::givers {

GiverStateMachine::GiverStateMachine(std::shared_ptr<GiverController> giver)
    : giverController(std::move(giver)),
      stateMachine(statemachines::AsyncStateMachine::Create()),
      cancellationTokenSource(std::make_unique<engine::CancellationTokenSource>()) {}

GiverStateMachine::~GiverStateMachine() {
    // Covers a machine destroyed without Dispose, which otherwise has already released the source.
    if (cancellationTokenSource)
        cancellationTokenSource->Cancel();
}

IGiverView& GiverStateMachine::View() const {
    return giverController->View();
}

void GiverStateMachine::Dispose() {
    stateMachine->Dispose();
    if (!cancellationTokenSource)
        return;
    cancellationTokenSource->Cancel();
    cancellationTokenSource->Dispose();
    cancellationTokenSource.reset();
}

}  // namespace zorez::givers
