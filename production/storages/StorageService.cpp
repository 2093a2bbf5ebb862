/*
 * Creates and holds the two controllers of each open storage, one for its clients and one for the
 * player. Storages open at the start are built in the constructor, later ones when the purchase of
 * their place is reported; both ways go through AddController. The two maps share the resource id
 * as key and are filled and emptied together. Dispose unsubscribes from the save and the places
 * and then disposes the controllers.
 */
#include "production/storages/StorageService.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/feedback/CurrencyAnimation.h"

namespace zorez::production {

StorageService::StorageService(saves::StorageSaveData& save, const StorageStaticData& staticData,
                               std::shared_ptr<player::PlayerMoveController> playerController,
                               player::BagSizeController& playerBag, Views storageViews,
                               lockedplaces::LockedPlacesService& lockedPlacesService,
                               const resources::ResVisualData& resVisualData)
    : _save(&save),
      _staticData(&staticData),
      _playerController(std::move(playerController)),
      _playerBag(&playerBag),
      _storageViews(std::move(storageViews)),
      _lockedPlacesService(&lockedPlacesService),
      _resVisualData(&resVisualData) {
    for (resources::ResId id : _storageViews.Keys()) {
        places::PlaceId placeId{};
        // A storage without a place is open from the start; one with a place waits until it is
        // bought.
        if (!_staticData->TryGetPlaceIdByResId(id, placeId) || _lockedPlacesService->IsBought(placeId))
            AddController(id);
    }
    // Subscribed once every storage of the start is built, so a broken wiring leaves no listener behind.
    _editorListener = _save->EventDataChangedInEditor.Add([this] { OnChangesInEditor(); });
    _boughtListener = _lockedPlacesService->EventBought().Add([this](places::PlaceId id) { OnBought(id); });
}

void StorageService::OnBought(places::PlaceId placeId) {
    resources::ResId id{};
    // Places that belong to no storage are passed over.
    if (_staticData->TryGetResIdByPlaceId(placeId, id)) AddController(id);
}

// The id and the view are checked before anything is built, so a throw from these checks leaves
// both maps unchanged.
void StorageService::AddController(resources::ResId id) {
    if (_controllers.Contains(id))
        throw std::runtime_error(
            fmt::format("Storage with id {} already exists in the service.", resources::ToString(id)));
    views::storages::StoragePlaceView* const* placeView = _storageViews.Find(id);
    // Three things can be absent here: the entry, the place view in it, and the shelf of that
    // place view.
    views::storages::StorageView* view =
        placeView != nullptr && *placeView != nullptr ? (*placeView)->StorageView() : nullptr;
    if (view == nullptr)
        throw std::runtime_error(
            fmt::format("Storage View with id {} not found in StorageService.", resources::ToString(id)));

    const engine::GameObject* flying = _resVisualData->GetAnimation(id);
    // Comes before the clients controller, whose constructor already sets the saved count on the
    // view. A resource without a flying object passes a null animation.
    view->Init(_resVisualData->GetIcon(id), _resVisualData->GetResourceTemplate(id),
               flying ? flying->GetComponent<views::animations::CurrencyAnimation>() : nullptr);
    auto controller = std::make_shared<StorageClientsController>(*view, _save->GetStorage(id), id);
    auto playerController = StoragePlayerController::Create(*view, controller, _playerController, *_playerBag);
    _controllers.Add(id, controller);
    _storageControllers.Add(id, playerController);
    // Raised after both maps are filled, so a listener can fetch either controller by the id.
    if (EventStorageAdded.HasListeners()) EventStorageAdded.Invoke(id);
}

bool StorageService::TryGetController(resources::ResId id,
                                      std::shared_ptr<StorageClientsController>& controller) const {
    const auto* found = _controllers.Find(id);
    // An unknown id clears the caller's pointer, so no earlier controller stays in it.
    controller = found ? *found : nullptr;
    return found != nullptr;
}

// For ids known to be added; TryGetController is the one for ids that may be absent.
StorageClientsController& StorageService::GetController(resources::ResId id) const { return *_controllers.At(id); }

bool StorageService::TryGetPlayerManager(resources::ResId id,
                                         std::shared_ptr<StoragePlayerController>& controller) const {
    const auto* found = _storageControllers.Find(id);
    controller = found ? *found : nullptr;
    return found != nullptr;
}

engine::Task<> StorageService::ShowStorage(resources::ResId id, engine::CancellationToken token) {
    places::PlaceId placeId{};
    // A storage without a place has nothing to show, so the caller gets a task that is already
    // done.
    if (!_staticData->TryGetPlaceIdByResId(id, placeId)) return engine::Task<>::CompletedTask();
    return _lockedPlacesService->ShowPlace(placeId, token);
}

void StorageService::RemoveController(resources::ResId id) {
    // The found pointer refers to the map's own entry, so Dispose has to come before Remove.
    if (auto* controller = _controllers.Find(id)) {
        (*controller)->Dispose();
        _controllers.Remove(id);
    }
    if (auto* controller = _storageControllers.Find(id)) {
        (*controller)->Dispose();
        _storageControllers.Remove(id);
    }
}

void StorageService::OnChangesInEditor() {
    for (auto& entry : _controllers) entry.second->OnEditorChanges();
}

void StorageService::Dispose() {
    // A repeated call does nothing, so the listeners are removed once.
    if (_disposed) return;
    _disposed = true;
    // Unsubscribed first, so a purchase can't add a storage while the maps are being emptied.
    _lockedPlacesService->EventBought().Remove(_boughtListener);
    _save->EventDataChangedInEditor.Remove(_editorListener);
    for (auto& entry : _controllers) entry.second->Dispose();
    _controllers.Clear();
    for (auto& entry : _storageControllers) entry.second->Dispose();
    _storageControllers.Clear();
}

}  // namespace zorez::production
