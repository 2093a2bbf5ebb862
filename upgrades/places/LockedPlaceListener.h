#pragma once
// Runs an action once when a place counts as bought: at once when it already
// does, else on its EventBought.
#include <functional>

#include "upgrades/places/LockedPlacesService.h"

namespace zorez::lockedplaces {

class LockedPlaceListener {
public:
    // The service outlives the listener.
    LockedPlaceListener(LockedPlacesService& lockedPlacesService, places::PlaceId placeId, std::function<void()> onBought);
    LockedPlaceListener(const LockedPlaceListener&) = delete;
    LockedPlaceListener& operator=(const LockedPlaceListener&) = delete;

    void Dispose();

private:
    void OnBought(places::PlaceId id);

    LockedPlacesService* _lockedPlacesService;
    places::PlaceId _placeId;
    std::function<void()> _onBought;
    engine::ListenerId _bought = 0;
};

}  // namespace zorez::lockedplaces
