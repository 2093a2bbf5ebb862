#pragma once
// The island's miners: their four grades (number in Gems; speed, bag size and
// damage in Soft) and the hired miners, who appear at the miners' storage once
// Activate has run (when the Miners place is bought). A count grade hires the
// difference at once; the other grades reach every miner.
#include <memory>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/game/GameDataState.h"
#include "core/saves/MinersSave.h"
#include "engine/core/Event.h"
#include "hunt/givers/GiversGenerationService.h"
#include "production/miners/MinerController.h"
#include "production/miners/MinersStaticData.h"
#include "production/miners/MinersStorageService.h"
#include "upgrades/grades/LevelUpService.h"

namespace zorez::production {

class MinersService {
public:
    // A miner was hired.
    engine::Event<MinerController&> EventMinerAdded;

    // Every argument outlives the service.
    MinersService(const MinersStaticData& staticData, saves::MinersSave& save,
                  currencies::CurrencyService& currencyService,
                  givers::GiversGenerationService& giversGenerationService,
                  std::shared_ptr<MinersStorageService> minersStorageService, game::GameDataState& gameDataState);
    ~MinersService();
    MinersService(const MinersService&) = delete;
    MinersService& operator=(const MinersService&) = delete;

    // Applies the grades and hires the count level's number of miners; a
    // second call does not double the subscriptions.
    void Activate();

    upgrades::LevelUpService<int>& CountLevelUpService() const { return *_countLevelUpService; }
    upgrades::LevelUpService<float>& RunSpeedLevelUpService() const { return *_runSpeedLevelUpService; }
    upgrades::LevelUpService<int>& BagSizeLevelUpService() const { return *_bagSizeLevelUpService; }
    upgrades::LevelUpService<int>& DamageLevelUpService() const { return *_damageLevelUpService; }
    int WorkersCount() const { return static_cast<int>(_workers.size()); }
    const std::vector<std::shared_ptr<MinerController>>& Workers() const { return _workers; }

    void SetWorkersCount(const int& count);
    void UpdateWorkersSpeed(const float& speed);
    void UpdateWorkersBagSize(const int& bagSize);
    void UpdateWorkersDamage(const int& damage);
    // Hires one miner at the storage; none when the pool gives no view.
    void AddWorker();
    void OnDataChangedInEditor();

    void Dispose();

private:
    void Unsubscribe();

    const MinersStaticData* _staticData;
    saves::MinersSave* _save;
    currencies::CurrencyService* _currencyService;
    givers::GiversGenerationService* _giversGenerationService;
    std::shared_ptr<MinersStorageService> _minersStorageService;
    game::GameDataState* _gameDataState;
    std::unique_ptr<upgrades::LevelUpService<int>> _countLevelUpService;
    std::unique_ptr<upgrades::LevelUpService<float>> _runSpeedLevelUpService;
    std::unique_ptr<upgrades::LevelUpService<int>> _bagSizeLevelUpService;
    std::unique_ptr<upgrades::LevelUpService<int>> _damageLevelUpService;
    std::vector<std::shared_ptr<MinerController>> _workers;
};

}  // namespace zorez::production
