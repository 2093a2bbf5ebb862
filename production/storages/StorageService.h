#pragma once
// The island's sale storages: one for every storage place that is bought (and
// for every storage of the scene that has no place), each a stock with its
// client line and the player's unload zone. A place bought while the island
// runs gets its storage then.
#include <memory>
#include <vector>

#include "core/resources/ResId.h"
#include "core/resources/ResVisualData.h"
#include "core/saves/StorageSaveData.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "hunt/player/BagSizeController.h"
#include "hunt/player/PlayerMoveController.h"
#include "production/storages/StorageClientsController.h"
#include "production/storages/StoragePlaceView.h"
#include "production/storages/StoragePlayerController.h"
#include "production/storages/StorageStaticData.h"
#include "upgrades/places/LockedPlacesService.h"

namespace zorez::production {

class StorageService {
public:
    using Views = engine::OrderedMap<resources::ResId, views::storages::StoragePlaceView*>;

    engine::Event<resources::ResId> EventStorageAdded;

    // Every argument outlives the service; the views live as long as the island's scene.
    StorageService(saves::StorageSaveData& save, const StorageStaticData& staticData,
                   std::shared_ptr<player::PlayerMoveController> playerController,
                   player::BagSizeController& playerBag, Views storageViews,
                   lockedplaces::LockedPlacesService& lockedPlacesService,
                   const resources::ResVisualData& resVisualData);
    StorageService(const StorageService&) = delete;
    StorageService& operator=(const StorageService&) = delete;

    bool TryGetController(resources::ResId id, std::shared_ptr<StorageClientsController>& controller) const;
    // The storage must be in play.
    StorageClientsController& GetController(resources::ResId id) const;
    std::vector<resources::ResId> StorageIds() const { return _controllers.Keys(); }
    std::vector<resources::ResId> GetEnabledControllers() const { return _controllers.Keys(); }
    bool TryGetPlayerManager(resources::ResId id, std::shared_ptr<StoragePlayerController>& controller) const;
    // Shows the storage's place, when it has one.
    engine::Task<> ShowStorage(resources::ResId id, engine::CancellationToken token);
    void RemoveController(resources::ResId id);
    void OnChangesInEditor();
    void Dispose();

private:
    void AddController(resources::ResId id);
    void OnBought(places::PlaceId placeId);

    saves::StorageSaveData* _save;
    const StorageStaticData* _staticData;
    std::shared_ptr<player::PlayerMoveController> _playerController;
    player::BagSizeController* _playerBag;
    Views _storageViews;
    engine::OrderedMap<resources::ResId, std::shared_ptr<StoragePlayerController>> _storageControllers;
    engine::OrderedMap<resources::ResId, std::shared_ptr<StorageClientsController>> _controllers;
    lockedplaces::LockedPlacesService* _lockedPlacesService;
    const resources::ResVisualData* _resVisualData;
    engine::ListenerId _editorListener = 0;
    engine::ListenerId _boughtListener = 0;
    bool _disposed = false;
};

}  // namespace zorez::production
