/*
 * Polls for pick-ups near a position and moves their resources into the player's bag. Create
 * starts a detached loop that asks the factory for those in range, offers each to TryTake and then
 * waits. Position and range are read anew on each pass, so SetRange takes effect from the next
 * one; the range starts at 0.
 */
#include "core/resources/TakePickUpController.h"

#include "core/resources/ResReceiver.h"
#include "engine/async/Awaiters.h"

namespace zorez::resources {

std::shared_ptr<TakePickUpController> TakePickUpController::Create(IResBag& bag,
                                                                   currencies::CurrencyService&,
                                                                   PickUpFactory& pickUpFactory,
                                                                   tools::Delegates::GetVector getPosition,
                                                                   float updateTime) {
    std::shared_ptr<TakePickUpController> controller(
        new TakePickUpController(bag, pickUpFactory, std::move(getPosition), updateTime));
    // Started here and not in the constructor because Loop calls shared_from_this. The loop holds
    // that reference, so the controller lives at least until the loop ends.
    engine::Forget(controller->Loop(controller->_cts.Token()));
    return controller;
}

TakePickUpController::TakePickUpController(IResBag& bag, PickUpFactory& pickUpFactory,
                                           tools::Delegates::GetVector getPosition, float updateTime)
    : _bag(&bag),
      _updateTime(updateTime),
      _pickUpFactory(&pickUpFactory),
      _getPosition(std::move(getPosition)) {}

engine::Task<> TakePickUpController::Loop(engine::CancellationToken token) {
    auto self = shared_from_this();
    try {
        while (!token.IsCancellationRequested()) {
            for (const auto& pickUp : _pickUpFactory->InRange(_getPosition(), _range)) TryTake(*pickUp);
            co_await engine::Delay(_updateTime, token);
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

void TakePickUpController::TryTake(PickUpInstance& pickUp) {
    ResCount count;
    if (!_pickUpFactory->TryGetResCountData(pickUp.ID(), count)) return;
    ResReceiver& bag = _bag->PlayerBag();
    // All or nothing: with 3 places left, a pick-up of 5 stays for a later pass. This check is why
    // the amount returned by Put can be ignored.
    if (!bag.IsCanAdd(count.Count())) return;
    bag.Put(count.Id(), count.Count());
    pickUp.PickUp(*_bag);
    if (EventTakePickUp.HasListeners()) EventTakePickUp.Invoke(pickUp);
}

void TakePickUpController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _cts.Cancel();
    _cts.Dispose();
}

}  // namespace zorez::resources
