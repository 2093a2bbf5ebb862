/*
 * Takes each place from locked to buildable to bought, swapping the view's look and the controller
 * that serves it. The feature service's event leads to OnUnlocked, which replaces the unlock
 * controller with a build controller; that one's EventBought leads to OnBought, which shows the
 * main view and drops it. The saved flags are the source for the starting state and for the
 * queries. Listeners capture a plain this, so Dispose must run before the service goes away, and
 * ShowPlace needs the service to be owned by a shared_ptr.
 */
#include "upgrades/places/LockedPlacesService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Awaiters.h"

namespace zorez::lockedplaces {

namespace {

std::string AlreadyExists(places::PlaceId id) {
    return "Storage with id " + places::ToString(id) + " already exists in the service.";
}

}  // namespace

// Only places listed in the unlock conditions are set up here, and each of them needs a view, or
// GetStorageView throws out of the constructor.
LockedPlacesService::LockedPlacesService(saves::LockedPlacesSave& save, const LockedPlacesStaticData& staticData,
                                         currencies::CurrencyService& currencyService, Views views,
                                         places::StopZoneFactory zones,
                                         views::animations::AnimationsFactory& animationsFactory,
                                         engine::Transform* bagTransform)
    : _save(&save), _staticData(&staticData), _currencyService(&currencyService), _views(std::move(views)),
      _zones(std::move(zones)), _animationsFactory(&animationsFactory), _bagTransform(bagTransform) {
    _featureUnlockService =
        std::make_unique<features::FeatureUnlockService<PlaceId>>(save.UnlockState(), staticData.UnlockConditions());
    // Shared with the build controllers, whose running coin tasks can outlast this service.
    _buyService = std::make_shared<currencies::BuyService<PlaceId>>(save.PayState(), staticData.Prices(), currencyService);
    _unlocked = _featureUnlockService->EventUnlocked.Add([this](PlaceId id) { OnUnlocked(id); });
    for (const PlaceId id : staticData.UnlockConditions().Keys()) {
        // The unlock flag is tested first, so a place that is not unlocked starts locked whatever
        // its paid flag says.
        if (!save.UnlockState().Get(id))
            AddUnlockPlaceController(id);
        else if (save.PayState().State().Get(id))
            GetStorageView(id).SetMainView(false);
        else
            AddBuildPlaceController(id, false);
    }
}

bool LockedPlacesService::IsUnlocked(PlaceId id) const {
    if (!IsHavePlace(id)) return false;
    if (!IsHaveUnlockCondition(id)) return true;
    return _save->UnlockState().Get(id);
}

// The flag is set inside BuyService::Pay, so this can already be true while the coins are flying
// and EventBought is still to come.
bool LockedPlacesService::IsBought(PlaceId id) const {
    if (!IsHavePlace(id)) return false;
    if (!IsHavePrice(id)) return true;
    return _save->PayState().State().Get(id);
}

views::buildableplace::ILockedPlaceView& LockedPlacesService::GetStorageView(PlaceId id) const {
    views::buildableplace::ILockedPlaceView* const* view = _views.Find(id);
    // An id mapped to a null view counts as missing too.
    if (view == nullptr || *view == nullptr)
        throw std::out_of_range("Storage view with id " + places::ToString(id) + " not found in the service.");
    return **view;
}

engine::Task<> LockedPlacesService::ShowPlace(PlaceId id, float seconds, engine::DelayType time,
                                              engine::CancellationToken token) {
    // Holds the service through the wait, as the caller may release it meanwhile.
    auto self = shared_from_this();
    GetStorageView(id).SetCameraActive(true);
    bool cancelled = false;
    try {
        co_await engine::Delay(seconds, time, token);
    } catch (const engine::OperationCanceledException&) {
        // Cancellation is only noted here, so that the camera is switched off on both paths before
        // the exception goes on to the caller.
        cancelled = true;
    }
    // After Dispose the views may be gone with the island's scene, so the camera is left alone.
    if (!_disposed) GetStorageView(id).SetCameraActive(false);
    if (cancelled) throw engine::OperationCanceledException();
}

std::vector<std::shared_ptr<features::FeatureCondition>> LockedPlacesService::GetLockedConditions() const {
    std::vector<std::shared_ptr<features::FeatureCondition>> conditions;
    for (const auto& [id, list] : _staticData->UnlockConditions()) {
        if (IsUnlocked(id)) continue;
        // Compares pointers: a condition object shared by two locked places is listed once, while
        // two separate objects with equal contents both stay.
        for (const auto& condition : list)
            if (std::find(conditions.begin(), conditions.end(), condition) == conditions.end())
                conditions.push_back(condition);
    }
    return conditions;
}

void LockedPlacesService::AddUnlockPlaceController(PlaceId id) {
    if (_unlockPlaceControllers.Contains(id)) throw std::logic_error(AlreadyExists(id));
    views::buildableplace::ILockedPlaceView& view = GetStorageView(id);
    view.SetLocked();
    _unlockPlaceControllers.Set(id, std::make_shared<buildplaces::UnlockPlaceController<PlaceId>>(
                                        id, *view.LockedPlaceView(), *_featureUnlockService, _zones));
}

void LockedPlacesService::AddBuildPlaceController(PlaceId id, bool isAnimate) {
    if (_buildPlaceControllers.Contains(id)) throw std::logic_error(AlreadyExists(id));
    // Does nothing when the place has no unlock controller, as at startup or when OnUnlocked has
    // already removed it.
    RemoveUnlockPlaceController(id);
    views::buildableplace::ILockedPlaceView& view = GetStorageView(id);
    view.SetBuyableState(isAnimate);
    // Made with make_shared because the controller's coin tasks call shared_from_this.
    BuildEntry entry{std::make_shared<buildplaces::BuildPlaceController<PlaceId>>(
        id, *view.BuildAblePlaceView(), _buyService, *_currencyService, _zones, *_animationsFactory, _bagTransform)};
    entry.bought = entry.controller->EventBought.Add([this](PlaceId bought) { OnBought(bought); });
    _buildPlaceControllers.Set(id, entry);
}

void LockedPlacesService::RemoveUnlockPlaceController(PlaceId id) {
    const auto* found = _unlockPlaceControllers.Find(id);
    if (found == nullptr) return;
    // Copied out because found points into the map, and the entry is gone after Remove.
    const auto controller = *found;
    _unlockPlaceControllers.Remove(id);
    controller->Dispose();
}

void LockedPlacesService::RemoveBuildPlaceController(PlaceId id) {
    const BuildEntry* found = _buildPlaceControllers.Find(id);
    if (found == nullptr) return;
    const BuildEntry entry = *found;
    _buildPlaceControllers.Remove(id);
    // Detached before Dispose because coin tasks can keep the controller alive and raise the event
    // later.
    entry.controller->EventBought.Remove(entry.bought);
    entry.controller->Dispose();
}

void LockedPlacesService::OnUnlocked(PlaceId id) {
    RemoveUnlockPlaceController(id);
    AddBuildPlaceController(id, true);
    if (_eventUnlocked.HasListeners()) _eventUnlocked.Invoke(id);
}

// The purchase is already saved by now; this changes the look and drops the controller. Outside
// listeners are told last, when the place has finished its change.
void LockedPlacesService::OnBought(PlaceId id) {
    GetStorageView(id).SetMainView(true);
    RemoveBuildPlaceController(id);
    if (_eventBought.HasListeners()) _eventBought.Invoke(id);
}

void LockedPlacesService::Dispose() {
    if (_disposed) return;
    // Set before the teardown, so a ShowPlace still waiting sees it on resuming; a second Dispose
    // returns above.
    _disposed = true;
    for (const auto& [id, controller] : _unlockPlaceControllers) controller->Dispose();
    _unlockPlaceControllers.Clear();
    for (const auto& [id, entry] : _buildPlaceControllers) {
        // As in RemoveBuildPlaceController, a payment whose coins are still flying must not call
        // back into a disposed service.
        entry.controller->EventBought.Remove(entry.bought);
        entry.controller->Dispose();
    }
    _buildPlaceControllers.Clear();
    _featureUnlockService->EventUnlocked.Remove(_unlocked);
    _featureUnlockService->Dispose();
}

}  // namespace zorez::lockedplaces
