#pragma once
// The island's clients: once started, a loop spawns one client every
// interval, for each storage in play in turn, while that storage has fewer
// than the most clients allowed; each spawned client carries the order of its
// storage (lines without a storage in play dropped) and is tracked until it
// has walked home.
#include <memory>
#include <vector>

#include "core/game/GameDataState.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "hunt/player/PlayerMoveController.h"
#include "hunt/units/IGetPosition.h"
#include "production/cashiers/CashiersService.h"
#include "production/clients/ClientController.h"
#include "production/clients/GenerationSettings.h"
#include "production/storages/StorageService.h"

namespace zorez::production {

class ClientsService : public std::enable_shared_from_this<ClientsService> {
public:
    engine::Event<ClientController&> EventClientAdded;
    engine::Event<ClientController&> EventClientRemoved;

    // The spawn view, the settings, the services and the move controller outlive the service.
    static std::shared_ptr<ClientsService> Create(interfaces::IGetPosition& view,
                                                  const GenerationSettings& generationSettings,
                                                  CashiersService& cashiersService, StorageService& storageService,
                                                  std::shared_ptr<game::GameDataState> gameDataState,
                                                  std::shared_ptr<player::PlayerMoveController> playerMoveController);
    ClientsService(const ClientsService&) = delete;
    ClientsService& operator=(const ClientsService&) = delete;

    // Starts one more generation loop; the first spawn attempt is at once.
    void StartGeneration();
    // At once a live client (picked at random from the first storage that has one), else the next one spawned.
    engine::Task<std::shared_ptr<ClientController>> GiverAsync(engine::CancellationToken token);
    int GetClientsCount(resources::ResId resId) const;
    // The interval from the next wait on; back to the authored one after `duration` seconds when above 0.
    void SetGenerationInterval(float interval, float duration);
    void ResetGenerationInterval();
    void Dispose();

private:
    ClientsService(interfaces::IGetPosition& view, const GenerationSettings& generationSettings,
                   CashiersService& cashiersService, StorageService& storageService,
                   std::shared_ptr<game::GameDataState> gameDataState,
                   std::shared_ptr<player::PlayerMoveController> playerMoveController);

    engine::Task<> Generation(engine::CancellationToken token);
    engine::Task<> ResetIntervalAfter(float duration, engine::CancellationToken token);
    void AddClient(resources::ResId id);
    void OnLifeCircleCompleted(ClientController& client);

    interfaces::IGetPosition* _view;
    const GenerationSettings* _generationSettings;
    CashiersService* _cashiersService;
    StorageService* _storageService;
    std::shared_ptr<game::GameDataState> _gameDataState;
    std::shared_ptr<player::PlayerMoveController> _playerMoveController;
    engine::CancellationTokenSource _tokenSource;
    std::unique_ptr<engine::CancellationTokenSource> _timedIntervalTokenSource;
    float _generationInterval;
    int _lastClientIndex = 0;
    engine::OrderedMap<resources::ResId, std::vector<std::shared_ptr<ClientController>>> _clients;
    bool _disposed = false;
};

}  // namespace zorez::production
