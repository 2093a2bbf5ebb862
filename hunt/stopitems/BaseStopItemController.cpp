/*
 * Connects a stop zone's events to the item's asynchronous logic. A stop runs Complete, which
 * awaits the derived class's answer and closes the zone when it is true. The cancellation source
 * doubles as the alive flag: once Dispose has reset it, further stops and Dispose calls do
 * nothing.
 */
#include "hunt/stopitems/BaseStopItemController.h"

namespace zorez::player_stop_items {

// The zone is built from _stopItemView, so that member must stay declared before _stopZone.
BaseStopItemController::BaseStopItemController(std::shared_ptr<player::PlayerMoveController> playerController,
                                               std::shared_ptr<IPlayerStopItem> stopItemView)
    : _stopItemView(std::move(stopItemView)),
      _cancellationTokenSource(std::make_unique<engine::CancellationTokenSource>()),
      _stopZone(player::PlayerStopZone::Create(std::move(playerController),
                                               engine::SharedFrom(_stopItemView->StopZoneView()), false)) {
    _stopZone->EventPlayerStopped.Add(this, &BaseStopItemController::OnPlayerStopped);
    _stopZone->EventMove.Add(this, &BaseStopItemController::OnPlayerMoved);
    _stopItemView->SetActive(false);
}

void BaseStopItemController::ShowZone() {
    _stopItemView->SetActive(true);
    _stopZone->AddListeners();
}

void BaseStopItemController::SetActive(bool isActive) {
    if (isActive)
        _stopZone->AddListeners();
    else
        _stopZone->RemoveListeners();
}

void BaseStopItemController::Dispose() {
    if (!_cancellationTokenSource) return;
    _stopZone->EventPlayerStopped.Remove(this, &BaseStopItemController::OnPlayerStopped);
    _stopZone->EventMove.Remove(this, &BaseStopItemController::OnPlayerMoved);
    _stopZone->Dispose();
    _cancellationTokenSource->Cancel();
    _cancellationTokenSource->Dispose();
    _cancellationTokenSource.reset();
}

void BaseStopItemController::OnPlayerStopped() {
    if (_cancellationTokenSource) engine::Forget(Complete(_cancellationTokenSource->Token()));
}

engine::Task<> BaseStopItemController::Complete(engine::CancellationToken token) {
    // Keeps the controller alive while the logic is awaited, so its members can still be used
    // afterwards.
    auto self = shared_from_this();
    const bool isDone = co_await OnPlayerStoppedLogic(token);
    if (!isDone || token.IsCancellationRequested()) co_return;
    // Listening ends before the event is raised, so a handler that calls ShowZone again does not
    // have its work undone here.
    _stopZone->RemoveListeners();
    _stopItemView->SetActive(false);
    EventHideZone.Invoke();
}

}  // namespace zorez::player_stop_items
