/*
 * Runs a pick-up's life as a race between being taken and a cancellable delay. Creation places the
 * view and starts the delay; PickUp cancels it, while a delay that runs out tells the view and
 * then the listeners. Both paths share one token source, which Dispose also cancels.
 */
#include "core/resources/PickUpInstance.h"

#include "engine/async/Awaiters.h"

namespace zorez::resources {

std::shared_ptr<PickUpInstance> PickUpInstance::Create(PickUpId id, engine::Vector3 position,
                                                       std::shared_ptr<IPickUpView> view) {
    std::shared_ptr<PickUpInstance> instance(new PickUpInstance(id, position, std::move(view)));
    instance->_pickUpView->SetPosition(position);
    // Must follow construction: TimeOut calls shared_from_this, which needs a shared_ptr already
    // owning the object.
    instance->StartTimeOut();
    return instance;
}

PickUpInstance::PickUpInstance(PickUpId id, engine::Vector3 position, std::shared_ptr<IPickUpView> view)
    : _id(id), _position(position), _pickUpView(std::move(view)) {}

void PickUpInstance::StartTimeOut() {
    if (_timeOutCts) _timeOutCts->Cancel();
    _timeOutCts = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(TimeOut(_timeOutCts->Token()));
}

engine::Task<> PickUpInstance::TimeOut(engine::CancellationToken token) {
    auto self = shared_from_this();
    try {
        co_await engine::Delay(kTimeOut, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    if (_pickUpView) _pickUpView->OnTimeOut();
    EventTimeOut.Invoke(*this);
}

void PickUpInstance::PickUp(IResBag& bag) {
    // Keeps the instance alive should a listener drop the last other reference during the event.
    auto self = shared_from_this();
    if (_pickUpView) _pickUpView->OnPickUp(bag);
    if (_timeOutCts) _timeOutCts->Cancel();
    EventPickUp.Invoke(*this);
}

void PickUpInstance::Dispose() {
    if (_timeOutCts) {
        _timeOutCts->Cancel();
        _timeOutCts->Dispose();
        _timeOutCts.reset();
    }
    _pickUpView.reset();
}

}  // namespace zorez::resources
