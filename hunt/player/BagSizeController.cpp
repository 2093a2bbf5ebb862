/*
 * Subscribes to the bag at construction and, on each change, reads total and size from the bag
 * itself, not from the event.
 */
#include "hunt/player/BagSizeController.h"

namespace zorez::player {

BagSizeController::BagSizeController(resources::ResReceiver& playerBag, views::player::IBagView& bagView)
    : _playerBag(&playerBag), _bagView(&bagView) {
    _playerBag->Changed.Add(this, &BagSizeController::OnBagChanged);
}

void BagSizeController::Dispose() {
    // The destructor calls this too, so a second call must do nothing.
    if (!_subscribed) return;
    _subscribed = false;
    _playerBag->Changed.Remove(this, &BagSizeController::OnBagChanged);
}

void BagSizeController::OnBagChanged(const resources::ResChangeEvent&) {
    _bagView->SetSize(_playerBag->TotalCount(), _playerBag->Size());
}

}  // namespace zorez::player
