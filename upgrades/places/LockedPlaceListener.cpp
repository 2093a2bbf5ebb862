/*
 * Ties one callback to one place's purchase and detaches itself before running it.
 */
#include "upgrades/places/LockedPlaceListener.h"

namespace zorez::lockedplaces {

LockedPlaceListener::LockedPlaceListener(LockedPlacesService& lockedPlacesService, places::PlaceId placeId,
                                         std::function<void()> onBought)
    : _lockedPlacesService(&lockedPlacesService), _placeId(placeId), _onBought(std::move(onBought)) {
    // IsBought is also true for a place without a price; in this branch no listener is added and
    // _bought stays 0.
    if (lockedPlacesService.IsBought(placeId)) {
        if (_onBought) _onBought();
        return;
    }
    _bought = lockedPlacesService.EventBought().Add([this](places::PlaceId id) { OnBought(id); });
}

void LockedPlaceListener::OnBought(places::PlaceId id) {
    if (id != _placeId) return;
    // Moved to a local because Dispose clears _onBought, which would lose the action before it
    // runs.
    const std::function<void()> action = std::move(_onBought);
    Dispose();
    if (action) action();
}

void LockedPlaceListener::Dispose() {
    _lockedPlacesService->EventBought().Remove(_bought);
    _bought = 0;
    _onBought = nullptr;
}

}  // namespace zorez::lockedplaces
