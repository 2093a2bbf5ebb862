/*
 * Turns the four grade levels into hired miners and their settings. Each grade has a level-up
 * service over its table and saved level, and its event leads to the method that applies the new
 * value. Activate subscribes these and applies the current levels; SetWorkersCount then hires or
 * dismisses to match the count. The miner list and the bag saves in the game data run in parallel,
 * a miner and its bag sharing an index, so both must change together.
 */
#include "production/miners/MinersService.h"

#include "engine/core/Log.h"
#include "framework/pool/PoolManager.h"
#include "production/miners/MinerView.h"

namespace zorez::production {

using currencies::CurrencyId;

MinersService::MinersService(const MinersStaticData& staticData, saves::MinersSave& save,
                             currencies::CurrencyService& currencyService,
                             givers::GiversGenerationService& giversGenerationService,
                             std::shared_ptr<MinersStorageService> minersStorageService,
                             game::GameDataState& gameDataState)
    : _staticData(&staticData),
      _save(&save),
      _currencyService(&currencyService),
      _giversGenerationService(&giversGenerationService),
      _minersStorageService(std::move(minersStorageService)),
      _gameDataState(&gameDataState),
      _countLevelUpService(std::make_unique<upgrades::LevelUpService<int>>(
          staticData.WorkersCountByLevel(), save.CountLevel(), currencyService, CurrencyId::Gems)),
      _runSpeedLevelUpService(std::make_unique<upgrades::LevelUpService<float>>(
          staticData.WorkersSpeedByLevel(), save.SpeedLevel(), currencyService, CurrencyId::Soft)),
      _bagSizeLevelUpService(std::make_unique<upgrades::LevelUpService<int>>(
          staticData.WorkersBagSizeByLevel(), save.BagSizeLevel(), currencyService, CurrencyId::Soft)),
      _damageLevelUpService(std::make_unique<upgrades::LevelUpService<int>>(
          staticData.WorkersDamageByLevel(), save.DamageLevel(), currencyService, CurrencyId::Soft)) {}

MinersService::~MinersService() { Dispose(); }

// Also runs before the first subscription, so it relies on Remove accepting a handler that was not
// added.
void MinersService::Unsubscribe() {
    _countLevelUpService->EventLevelUp.Remove(this, &MinersService::SetWorkersCount);
    _runSpeedLevelUpService->EventLevelUp.Remove(this, &MinersService::UpdateWorkersSpeed);
    _bagSizeLevelUpService->EventLevelUp.Remove(this, &MinersService::UpdateWorkersBagSize);
    _damageLevelUpService->EventLevelUp.Remove(this, &MinersService::UpdateWorkersDamage);
    _save->EventDataChangedInEditor.Remove(this, &MinersService::OnDataChangedInEditor);
}

void MinersService::Activate() {
    Unsubscribe();
    _countLevelUpService->EventLevelUp.Add(this, &MinersService::SetWorkersCount);
    _runSpeedLevelUpService->EventLevelUp.Add(this, &MinersService::UpdateWorkersSpeed);
    _bagSizeLevelUpService->EventLevelUp.Add(this, &MinersService::UpdateWorkersBagSize);
    _damageLevelUpService->EventLevelUp.Add(this, &MinersService::UpdateWorkersDamage);
    // Settings come before the count: they reach the miners already hired, while newly hired ones
    // read their grades in AddWorker.
    UpdateWorkersSpeed(_runSpeedLevelUpService->GetLevelData());
    UpdateWorkersBagSize(_bagSizeLevelUpService->GetLevelData());
    UpdateWorkersDamage(_damageLevelUpService->GetLevelData());
    SetWorkersCount(_countLevelUpService->GetLevelData());
    _save->EventDataChangedInEditor.Add(this, &MinersService::OnDataChangedInEditor);
}

// Compares with the miners actually hired, so the same count again changes nothing, and an earlier
// hire that failed is tried again.
void MinersService::SetWorkersCount(const int& count) {
    int difference = count - WorkersCount();
    for (; difference < 0; ++difference) {
        // Dismisses from the end so the remaining indexes still match their bags. Going from 3
        // miners to 1 removes index 2, then index 1.
        const std::size_t last = _workers.size() - 1;
        _workers[last]->Dispose();
        _workers.pop_back();
        auto& bags = _gameDataState->Miners();
        // The bag list belongs to the game data and may be shorter than the miner list, so the
        // index is checked before erasing.
        if (last < bags.size()) bags.erase(bags.begin() + static_cast<std::ptrdiff_t>(last));
    }
    // The loop counts attempts, not successes: when AddWorker gives up, it still ends, with fewer
    // miners than asked for.
    for (; difference > 0; --difference) AddWorker();
}

void MinersService::AddWorker() {
    // Each hire gets a new save, shared by the miner and the game data, so its bag starts from a
    // fresh record.
    auto bagSave = std::make_shared<resources::ResSave>();
    MinerView* viewTemplate = _staticData->GetMinerView();
    MinerView* view = nullptr;
    if (!pool::PoolManager::TryGetInstance(view, viewTemplate, _minersStorageService->View().ServerPoint()) ||
        view == nullptr) {
        engine::Log::Error("Could not find miner view in pool with name " +
                           (viewTemplate != nullptr ? viewTemplate->name() : std::string()));
        return;
    }
    // MinerController's constructor dereferences the bag view, so a view without one must be
    // refused here. It is switched off so that it does not stand about without a controller.
    if (view->BagView() == nullptr) {
        engine::Log::Error("Miner view " + view->name() + " has no bag view; the miner is not hired");
        view->gameObject()->SetActive(false);
        return;
    }
    auto miner = MinerController::Create(bagSave, engine::SharedFrom(view), _minersStorageService,
                                         *_giversGenerationService);
    // The loop is already started by Create, but it waits out kStartDelay (1 second) before its
    // first move, so these settings are in place by then. Until SetDamage runs the damage is 0.
    miner->SetSpeed(_runSpeedLevelUpService->GetLevelData());
    miner->SetBagSize(_bagSizeLevelUpService->GetLevelData());
    miner->SetDamage(_damageLevelUpService->GetLevelData());
    // Both lists grow at the same step, which keeps the shared index that SetWorkersCount relies
    // on when dismissing.
    _workers.push_back(miner);
    _gameDataState->Miners().push_back(bagSave);
    // Raised last, so a listener already finds the miner in Workers() with its grades applied.
    if (EventMinerAdded.HasListeners()) EventMinerAdded.Invoke(*miner);
}

void MinersService::UpdateWorkersSpeed(const float& speed) {
    for (const auto& miner : _workers) miner->SetSpeed(speed);
}

void MinersService::UpdateWorkersBagSize(const int& bagSize) {
    for (const auto& miner : _workers) miner->SetBagSize(bagSize);
}

void MinersService::UpdateWorkersDamage(const int& damage) {
    for (const auto& miner : _workers) miner->SetDamage(damage);
}

// An edit can lower a level as well as raise it, so this may dismiss miners; it reapplies all four
// values since the event does not say which one changed.
void MinersService::OnDataChangedInEditor() {
    UpdateWorkersSpeed(_runSpeedLevelUpService->GetLevelData());
    UpdateWorkersBagSize(_bagSizeLevelUpService->GetLevelData());
    UpdateWorkersDamage(_damageLevelUpService->GetLevelData());
    SetWorkersCount(_countLevelUpService->GetLevelData());
}

// Cancels the loops before letting go of the miners; a controller whose loop is still unwinding
// lives on through its own reference. The bag saves stay in the game data, unlike when the count
// shrinks.
void MinersService::Dispose() {
    Unsubscribe();
    for (const auto& miner : _workers) miner->Dispose();
    _workers.clear();
}

}  // namespace zorez::production
