/*
 * Waits for the purchase of one place. SetService subscribes and also asks about the past, and
 * both paths meet in OnBought, which filters by id, unsubscribes and reports done.
 */
#include "upgrades/features/BuildCondition.h"

#include "framework/localization/LocalizationManager.h"
#include "upgrades/places/LockedPlacesService.h"

namespace zorez::conditions {

std::string BuildCondition::GetDescription() const {
    using localization::LocalizationManager;
    return LocalizationManager::Localize("QuestBuild", {LocalizationManager::Localize("PlaceId." + places::ToString(_id))});
}

void BuildCondition::SetService(lockedplaces::LockedPlacesService& service) {
    _lockedPlacesService = &service;
    _bought = service.EventBought().Add([this](places::PlaceId place) { OnBought(place); });
    // Runs after the subscription so that OnBought already has a listener id to remove when the
    // place was bought earlier.
    if (service.IsBought(_id)) OnBought(_id);
}

void BuildCondition::OnBought(places::PlaceId place) {
    if (place != _id) return;
    OnDispose();
    OnDone();
}

void BuildCondition::OnDispose() {
    if (_lockedPlacesService != nullptr) _lockedPlacesService->EventBought().Remove(_bought);
    _bought = 0;
}

}  // namespace zorez::conditions
