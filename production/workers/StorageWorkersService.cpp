/*
 * Turns three purchasable grades into a crew of working storage workers. Activate subscribes to
 * level-ups and applies the current levels; from then on each level-up calls the matching setter.
 * SetWorkersCount is the one place that hires and dismisses, and AddWorker gives each newcomer the
 * current speed and bag size. The worker list and the bag list in GameDataState grow together and
 * are matched by index.
 */
#include "production/workers/StorageWorkersService.h"

#include "engine/core/Log.h"
#include "framework/pool/PoolManager.h"
#include "production/workers/StorageWorkerView.h"

namespace zorez::production {

using currencies::CurrencyId;

// Only builds the level-up services over the saved levels; no listener is added and nobody is
// hired until Activate.
StorageWorkersService::StorageWorkersService(saves::StorageWorkersSave& save,
                                             const StorageWorkersStaticData& staticData,
                                             StorageService& storageService, ConvertersService& convertersService,
                                             currencies::CurrencyService& currencyService,
                                             game::GameDataState& gameDataState, engine::Vector3 spawnPoint,
                                             std::shared_ptr<player::PlayerMoveController> playerMoveController)
    : _save(&save),
      _staticData(&staticData),
      _storageService(&storageService),
      _convertersService(&convertersService),
      _gameDataState(&gameDataState),
      _spawnPoint(spawnPoint),
      _playerMoveController(std::move(playerMoveController)),
      _countLevelUpService(std::make_unique<upgrades::LevelUpService<int>>(
          staticData.WorkersCountByLevel(), save.CountLevel(), currencyService, CurrencyId::Gems)),
      _runSpeedLevelUpService(std::make_unique<upgrades::LevelUpService<float>>(
          staticData.WorkersSpeedByLevel(), save.SpeedLevel(), currencyService, CurrencyId::Soft)),
      _bagSizeLevelUpService(std::make_unique<upgrades::LevelUpService<int>>(
          staticData.WorkersBagSizeByLevel(), save.BagSizeLevel(), currencyService, CurrencyId::Soft)) {}

StorageWorkersService::~StorageWorkersService() { Dispose(); }

// Also runs when nothing is subscribed, as at the start of the first Activate. Each removal must
// name the same object and method as its Add.
void StorageWorkersService::Unsubscribe() {
    _countLevelUpService->EventLevelUp.Remove(this, &StorageWorkersService::SetWorkersCount);
    _runSpeedLevelUpService->EventLevelUp.Remove(this, &StorageWorkersService::UpdateWorkersSpeed);
    _bagSizeLevelUpService->EventLevelUp.Remove(this, &StorageWorkersService::UpdateWorkersBagSize);
    _save->EventDataChangedInEditor.Remove(this, &StorageWorkersService::OnChangeInEditor);
}

void StorageWorkersService::Activate() {
    // Removing first keeps a repeated Activate from making one level-up call a setter twice.
    Unsubscribe();
    _countLevelUpService->EventLevelUp.Add(this, &StorageWorkersService::SetWorkersCount);
    _runSpeedLevelUpService->EventLevelUp.Add(this, &StorageWorkersService::UpdateWorkersSpeed);
    _bagSizeLevelUpService->EventLevelUp.Add(this, &StorageWorkersService::UpdateWorkersBagSize);
    _save->EventDataChangedInEditor.Add(this, &StorageWorkersService::OnChangeInEditor);
    // On a first call these two reach nobody, as new workers read both grades in AddWorker; on a
    // repeated call they refresh the workers already hired.
    UpdateWorkersSpeed(_runSpeedLevelUpService->GetLevelData());
    UpdateWorkersBagSize(_bagSizeLevelUpService->GetLevelData());
    SetWorkersCount(_countLevelUpService->GetLevelData());
}

void StorageWorkersService::SetWorkersCount(const int& count) {
    // Going from 5 workers to 3 gives -2 and removes indexes 4 and 3; going from 3 to 5 gives 2
    // and makes two hiring attempts. A failed attempt is not retried here, but the next call
    // counts the real workers again.
    int difference = count - WorkersCount();
    for (; difference < 0; ++difference) {
        const std::size_t last = _workers.size() - 1;
        _workers[last]->Dispose();
        _workers.pop_back();
        auto& bags = _gameDataState->StorageWorkers();
        // The bag sits at its worker's index because AddWorker appends to both lists together. The
        // size check avoids erasing past the end if the bag list is shorter.
        if (last < bags.size()) bags.erase(bags.begin() + static_cast<std::ptrdiff_t>(last));
    }
    for (; difference > 0; --difference) AddWorker();
}

void StorageWorkersService::AddWorker() {
    // Shared by the controller, which fills and empties it, and the run's state, which lists it.
    auto bagSave = std::make_shared<resources::ResSave>();
    StorageWorkerView* viewTemplate = _staticData->GetWorkerView();
    StorageWorkerView* view = nullptr;
    if (!pool::PoolManager::TryGetInstance(view, viewTemplate, _spawnPoint) || view == nullptr) {
        engine::Log::Error("Can't find worker view in pool with name " +
                           (viewTemplate != nullptr ? viewTemplate->name() : std::string()));
        // Leaves before either list is touched, so workers and bags stay paired.
        return;
    }
    auto worker = std::make_shared<StorageWorkerController>(engine::SharedFrom(view), bagSave, *_convertersService,
                                                            *_storageService, _playerMoveController->Transform());
    worker->SetSpeed(_runSpeedLevelUpService->GetLevelData());
    worker->SetBagSize(_bagSizeLevelUpService->GetLevelData());
    _workers.push_back(worker);
    _gameDataState->StorageWorkers().push_back(bagSave);
    // Comes last, so the cycle starts with speed and bag size already set.
    worker->StartWork();
}

void StorageWorkersService::UpdateWorkersSpeed(const float& speed) {
    for (const auto& worker : _workers) worker->SetSpeed(speed);
}

void StorageWorkersService::UpdateWorkersBagSize(const int& bagSize) {
    for (const auto& worker : _workers) worker->SetBagSize(bagSize);
}

void StorageWorkersService::OnChangeInEditor() {
    SetWorkersCount(_countLevelUpService->GetLevelData());
    UpdateWorkersSpeed(_runSpeedLevelUpService->GetLevelData());
    UpdateWorkersBagSize(_bagSizeLevelUpService->GetLevelData());
}

void StorageWorkersService::Dispose() {
    Unsubscribe();
    // Clearing the list alone would not stop the workers, because each running cycle holds a
    // reference to its own controller. A second call finds the list empty.
    for (const auto& worker : _workers) worker->Dispose();
    _workers.clear();
}

}  // namespace zorez::production
