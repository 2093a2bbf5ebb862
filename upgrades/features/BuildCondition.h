/*
 * Declares a condition bound to one place id, which holds a single listener on the service's
 * purchase event from SetService until that place is bought or the condition is disposed.
 */
#pragma once
// Met when another place is bought.
#include "core/saves/PlaceId.h"
#include "upgrades/features/FeatureCondition.h"
#include "upgrades/places/ISetLockedPlacesService.h"

namespace zorez::conditions {

class BuildCondition : public features::FeatureCondition, public lockedplaces::ISetLockedPlacesService {
public:
    explicit BuildCondition(places::PlaceId id) : _id(id) {}

    places::PlaceId Id() const { return _id; }
    // "QuestBuild" with the place's localised name ("PlaceId.Converter1").
    std::string GetDescription() const override;
    void SetService(lockedplaces::LockedPlacesService& service) override;

protected:
    void OnDispose() override;

private:
    void OnBought(places::PlaceId place);

    places::PlaceId _id;
    // Not owned and kept after OnDispose, so the service must still exist when a later Dispose
    // runs.
    lockedplaces::LockedPlacesService* _lockedPlacesService = nullptr;
    engine::ListenerId _bought = 0;
};

}  // namespace zorez::conditions
