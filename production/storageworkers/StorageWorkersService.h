#pragma once
// The island's storage workers: their number, walking speed and bag size are
// three grades over the workers' tables. Built on every island, it hires
// nobody until Activate (when the Servers place is bought); then it hires the
// count level's number of workers at the spawn point and each count level-up
// hires the difference at once. The workers' bags are listed in the run's
// GameDataState while the workers live; the service takes its own out again
// when it is disposed, so a finished island leaves none behind.
#include <memory>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/game/GameDataState.h"
#include "core/saves/StorageWorkersSave.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "hunt/player/PlayerMoveController.h"
#include "production/converters/ConvertersService.h"
#include "production/storages/StorageService.h"
#include "production/storageworkers/StorageWorkerController.h"
#include "production/storageworkers/StorageWorkersStaticData.h"
#include "upgrades/grades/LevelUpService.h"

namespace zorez::production {

class StorageWorkersService {
public:
    // Every argument outlives the service.
    StorageWorkersService(saves::StorageWorkersSave& save, const StorageWorkersStaticData& staticData,
                          const StorageService& storageService, const ConvertersService& convertersService,
                          currencies::CurrencyService& currencyService, game::GameDataState& gameDataState,
                          engine::Vector3 spawnPoint, std::shared_ptr<player::PlayerMoveController> playerMoveController);
    StorageWorkersService(const StorageWorkersService&) = delete;
    StorageWorkersService& operator=(const StorageWorkersService&) = delete;

    // Listens to the three grades (never twice) and hires the current number of workers.
    void Activate();
    int WorkersCount() const { return static_cast<int>(_workers.size()); }
    const std::vector<std::shared_ptr<StorageWorkerController>>& Workers() const { return _workers; }
    upgrades::LevelUpService<int>& CountLevelUpService() { return *_countLevelUpService; }
    upgrades::LevelUpService<float>& RunSpeedLevelUpService() { return *_runSpeedLevelUpService; }
    upgrades::LevelUpService<int>& BagSizeLevelUpService() { return *_bagSizeLevelUpService; }

    // Hires or dismisses (the last hired first) to reach the count.
    void SetWorkersCount(int count);
    void UpdateWorkersSpeed(float speed);
    void UpdateWorkersBagSize(int bagSize);
    void OnChangeInEditor();
    void Dispose();

private:
    void RemoveListeners();
    void Hire();
    // Takes the bag out of the run's list of workers' bags.
    void ForgetBag(const std::shared_ptr<resources::ResSave>& bag);

    saves::StorageWorkersSave* _save;
    const StorageWorkersStaticData* _staticData;
    const StorageService* _storageService;
    const ConvertersService* _convertersService;
    game::GameDataState* _gameDataState;
    engine::Vector3 _spawnPoint;
    std::shared_ptr<player::PlayerMoveController> _playerMoveController;
    std::unique_ptr<upgrades::LevelUpService<int>> _countLevelUpService;
    std::unique_ptr<upgrades::LevelUpService<float>> _runSpeedLevelUpService;
    std::unique_ptr<upgrades::LevelUpService<int>> _bagSizeLevelUpService;
    std::vector<std::shared_ptr<StorageWorkerController>> _workers;
    // The bags this service put into the run's list, in hiring order.
    std::vector<std::shared_ptr<resources::ResSave>> _bags;
    engine::ListenerId _countListener = 0;
    engine::ListenerId _speedListener = 0;
    engine::ListenerId _bagListener = 0;
    engine::ListenerId _editorListener = 0;
};

}  // namespace zorez::production
