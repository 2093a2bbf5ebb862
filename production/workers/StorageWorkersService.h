#pragma once
// The island's storage workers: their three grades (number in Gems; speed and
// bag size in Soft) and the hired workers, who appear at the servers' spawn
// point once Activate has run (when the Servers place is bought). A count
// grade hires the difference at once; the other grades reach every worker.
#include <memory>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/game/GameDataState.h"
#include "core/saves/StorageWorkersSave.h"
#include "hunt/player/PlayerMoveController.h"
#include "production/converters/ConvertersService.h"
#include "production/storages/StorageService.h"
#include "production/workers/StorageWorkerController.h"
#include "production/workers/StorageWorkersStaticData.h"
#include "upgrades/grades/LevelUpService.h"

namespace zorez::production {

class StorageWorkersService {
public:
    // Every argument but the move controller outlives the service.
    StorageWorkersService(saves::StorageWorkersSave& save, const StorageWorkersStaticData& staticData,
                          StorageService& storageService, ConvertersService& convertersService,
                          currencies::CurrencyService& currencyService, game::GameDataState& gameDataState,
                          engine::Vector3 spawnPoint, std::shared_ptr<player::PlayerMoveController> playerMoveController);
    ~StorageWorkersService();
    StorageWorkersService(const StorageWorkersService&) = delete;
    StorageWorkersService& operator=(const StorageWorkersService&) = delete;

    // Applies the grades and hires the count level's number of workers; a
    // second call does not double the subscriptions.
    void Activate();

    int WorkersCount() const { return static_cast<int>(_workers.size()); }
    const std::vector<std::shared_ptr<StorageWorkerController>>& Workers() const { return _workers; }
    upgrades::LevelUpService<int>& CountLevelUpService() const { return *_countLevelUpService; }
    upgrades::LevelUpService<float>& RunSpeedLevelUpService() const { return *_runSpeedLevelUpService; }
    upgrades::LevelUpService<int>& BagSizeLevelUpService() const { return *_bagSizeLevelUpService; }

    void SetWorkersCount(const int& count);
    void UpdateWorkersSpeed(const float& speed);
    void UpdateWorkersBagSize(const int& bagSize);
    void OnChangeInEditor();

    void Dispose();

private:
    void Unsubscribe();
    void AddWorker();

    saves::StorageWorkersSave* _save;
    const StorageWorkersStaticData* _staticData;
    StorageService* _storageService;
    ConvertersService* _convertersService;
    game::GameDataState* _gameDataState;
    engine::Vector3 _spawnPoint;
    std::shared_ptr<player::PlayerMoveController> _playerMoveController;
    std::unique_ptr<upgrades::LevelUpService<int>> _countLevelUpService;
    std::unique_ptr<upgrades::LevelUpService<float>> _runSpeedLevelUpService;
    std::unique_ptr<upgrades::LevelUpService<int>> _bagSizeLevelUpService;
    std::vector<std::shared_ptr<StorageWorkerController>> _workers;
};

}  // namespace zorez::production
