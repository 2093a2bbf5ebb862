#pragma once
// The places of one island: each starts in the state its saved flags give
// (locked, buildable or bought) without animation or events; while the island
// runs a place turns buildable when its conditions are met (EventUnlocked) and
// bought when its payment's coins have landed (EventBought).
#include <memory>
#include <vector>

#include "core/analytics/ILockedPlacesEvents.h"
#include "core/currencies/CurrencyService.h"
#include "core/saves/LockedPlacesSave.h"
#include "engine/async/Awaiters.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/OrderedMap.h"
#include "upgrades/features/FeatureUnlockService.h"
#include "upgrades/places/BuildPlaceController.h"
#include "upgrades/places/BuyService.h"
#include "upgrades/places/ILockedPlaceView.h"
#include "upgrades/places/IStopZone.h"
#include "upgrades/places/LockedPlacesStaticData.h"
#include "upgrades/places/UnlockPlaceController.h"

namespace zorez::lockedplaces {

class LockedPlacesService : public analytics::ILockedPlacesEvents,
                            public std::enable_shared_from_this<LockedPlacesService> {
public:
    using PlaceId = places::PlaceId;
    using Views = engine::OrderedMap<PlaceId, views::buildableplace::ILockedPlaceView*>;

    // Every argument outlives the service; the views live as long as the island's scene.
    LockedPlacesService(saves::LockedPlacesSave& save, const LockedPlacesStaticData& staticData,
                        currencies::CurrencyService& currencyService, Views views, places::StopZoneFactory zones,
                        views::animations::AnimationsFactory& animationsFactory, engine::Transform* bagTransform);
    LockedPlacesService(const LockedPlacesService&) = delete;
    LockedPlacesService& operator=(const LockedPlacesService&) = delete;

    engine::Event<PlaceId>& EventUnlocked() override { return _eventUnlocked; }
    engine::Event<PlaceId>& EventBought() override { return _eventBought; }

    // False for a place the island lacks; true for one without conditions.
    bool IsUnlocked(PlaceId id) const;
    // False for a place the island lacks; true for one without a price.
    bool IsBought(PlaceId id) const;
    // Throws std::out_of_range for a place without a view.
    views::buildableplace::ILockedPlaceView& GetStorageView(PlaceId id) const;
    // The place's camera on for 2 s of unscaled time; off again also when cancelled.
    engine::Task<> ShowPlace(PlaceId id, engine::CancellationToken token) {
        return ShowPlace(id, 2.f, engine::DelayType::UnscaledDeltaTime, token);
    }
    // The place's camera on for `seconds` of the given time; off again also when cancelled.
    engine::Task<> ShowPlace(PlaceId id, float seconds, engine::DelayType time, engine::CancellationToken token);
    // The conditions of the places still locked, in the data's order, each object once.
    std::vector<std::shared_ptr<features::FeatureCondition>> GetLockedConditions() const;

    void Dispose();

private:
    bool IsHavePlace(PlaceId id) const { return _views.Contains(id); }
    bool IsHaveUnlockCondition(PlaceId id) const { return _staticData->UnlockConditions().Contains(id); }
    bool IsHavePrice(PlaceId id) const { return _staticData->Prices().Contains(id); }

    void AddUnlockPlaceController(PlaceId id);
    void AddBuildPlaceController(PlaceId id, bool isAnimate);
    void RemoveUnlockPlaceController(PlaceId id);
    void RemoveBuildPlaceController(PlaceId id);
    void OnUnlocked(PlaceId id);
    void OnBought(PlaceId id);

    struct BuildEntry {
        std::shared_ptr<buildplaces::BuildPlaceController<PlaceId>> controller;
        engine::ListenerId bought = 0;
    };

    engine::Event<PlaceId> _eventUnlocked;
    engine::Event<PlaceId> _eventBought;
    std::unique_ptr<features::FeatureUnlockService<PlaceId>> _featureUnlockService;
    std::shared_ptr<currencies::BuyService<PlaceId>> _buyService;
    engine::OrderedMap<PlaceId, BuildEntry> _buildPlaceControllers;
    engine::OrderedMap<PlaceId, std::shared_ptr<buildplaces::UnlockPlaceController<PlaceId>>> _unlockPlaceControllers;
    saves::LockedPlacesSave* _save;
    const LockedPlacesStaticData* _staticData;
    currencies::CurrencyService* _currencyService;
    Views _views;
    places::StopZoneFactory _zones;
    views::animations::AnimationsFactory* _animationsFactory;
    engine::Transform* _bagTransform;
    engine::ListenerId _unlocked = 0;
    bool _disposed = false;
};

}  // namespace zorez::lockedplaces
