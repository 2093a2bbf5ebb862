/*
 * Keeps the hired workers in line with three upgrade levels: their number, speed and bag size.
 * Activate subscribes to the level-up events and applies the current levels; from then on each
 * event leads to SetWorkersCount or to an update of the workers already there. _workers and _bags
 * run in parallel, one bag save per worker, and each save is also listed in the game state while
 * its worker is employed. Dispose takes all of this back.
 */
#include "production/storageworkers/StorageWorkersService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/pool/PoolManager.h"
#include "production/storageworkers/StorageWorkerView.h"

namespace zorez::production {

StorageWorkersService::StorageWorkersService(saves::StorageWorkersSave& save,
                                             const StorageWorkersStaticData& staticData,
                                             const StorageService& storageService,
                                             const ConvertersService& convertersService,
                                             currencies::CurrencyService& currencyService,
                                             game::GameDataState& gameDataState, engine::Vector3 spawnPoint,
                                             std::shared_ptr<player::PlayerMoveController> playerMoveController)
    : _save(&save),
      _staticData(&staticData),
      _storageService(&storageService),
      _convertersService(&convertersService),
      _gameDataState(&gameDataState),
      _spawnPoint(spawnPoint),
      _playerMoveController(std::move(playerMoveController)) {
    // The number of workers is upgraded for Gems, speed and bag size for Soft. Nobody is hired
    // yet: that waits for Activate.
    _countLevelUpService = std::make_unique<upgrades::LevelUpService<int>>(
        _staticData->WorkersCountByLevel(), _save->CountLevel(), currencyService, currencies::CurrencyId::Gems);
    _runSpeedLevelUpService = std::make_unique<upgrades::LevelUpService<float>>(
        _staticData->WorkersSpeedByLevel(), _save->SpeedLevel(), currencyService, currencies::CurrencyId::Soft);
    _bagSizeLevelUpService = std::make_unique<upgrades::LevelUpService<int>>(
        _staticData->WorkersBagSizeByLevel(), _save->BagSizeLevel(), currencyService, currencies::CurrencyId::Soft);
}

void StorageWorkersService::RemoveListeners() {
    _countLevelUpService->EventLevelUp.Remove(_countListener);
    _runSpeedLevelUpService->EventLevelUp.Remove(_speedListener);
    _bagSizeLevelUpService->EventLevelUp.Remove(_bagListener);
    _save->EventDataChangedInEditor.Remove(_editorListener);
    // Cleared so that a later call does not use ids that were already given back.
    _countListener = _speedListener = _bagListener = _editorListener = 0;
}

void StorageWorkersService::Activate() {
    // Makes a repeated Activate replace the subscriptions instead of doubling them, which would
    // handle each level-up twice.
    RemoveListeners();
    _countListener = _countLevelUpService->EventLevelUp.Add([this](const int& count) { SetWorkersCount(count); });
    _speedListener =
        _runSpeedLevelUpService->EventLevelUp.Add([this](const float& speed) { UpdateWorkersSpeed(speed); });
    _bagListener = _bagSizeLevelUpService->EventLevelUp.Add([this](const int& size) { UpdateWorkersBagSize(size); });
    _editorListener = _save->EventDataChangedInEditor.Add([this] { OnChangeInEditor(); });
    // On the first run there are no workers for these two calls to reach, and Hire reads both
    // levels itself. On a repeated run they refresh the workers already there.
    UpdateWorkersSpeed(_runSpeedLevelUpService->GetLevelData());
    UpdateWorkersBagSize(_bagSizeLevelUpService->GetLevelData());
    SetWorkersCount(_countLevelUpService->GetLevelData());
}

void StorageWorkersService::SetWorkersCount(int count) {
    // With 2 workers, a count of 5 gives 3 and hires three; with 5 workers, a count of 3 gives -2
    // and lets the last two go. An equal count changes nothing.
    int change = count - WorkersCount();
    for (; change < 0; ++change) {
        // Removing the pointer would not stop the worker, since its running loop holds another
        // one.
        _workers.back()->Dispose();
        _workers.pop_back();
        // Comes before the pop because ForgetBag takes a reference to this very element.
        ForgetBag(_bags.back());
        _bags.pop_back();
    }
    for (; change > 0; --change) Hire();
}

void StorageWorkersService::Hire() {
    auto bagSave = std::make_shared<resources::ResSave>();
    auto bag = std::make_shared<resources::ResReceiver>(*bagSave);
    engine::GameObject* workerTemplate = _staticData->WorkerView();
    // The pool is asked by the view component of the template, so a template without one cannot be
    // hired from.
    auto* key = workerTemplate ? workerTemplate->GetComponent<StorageWorkerView>() : nullptr;
    StorageWorkerView* view = nullptr;
    if (key == nullptr || !pool::PoolManager::TryGetInstance(view, key, _spawnPoint)) {
        engine::Log::Error("Can't find worker view in pool with name " +
                           (workerTemplate ? workerTemplate->name() : std::string()));
        // Nothing has been added to the lists at this point, so workers and bags still match.
        return;
    }
    auto worker = std::make_shared<StorageWorkerController>(*view, bag, *_convertersService, *_storageService,
                                                            *_playerMoveController);
    // Level-up events reach only workers already in the list, so a new one takes the current
    // levels here.
    worker->SetSpeed(_runSpeedLevelUpService->GetLevelData());
    worker->SetBagSize(_bagSizeLevelUpService->GetLevelData());
    _workers.push_back(worker);
    _bags.push_back(bagSave);
    // The same save object is shared with the game state, which is how ForgetBag can find it
    // again.
    _gameDataState->StorageWorkers().push_back(bagSave);
    // Comes last, when the worker has its speed, bag size and places in the lists. The loop also
    // needs the controller to be owned by a shared pointer.
    worker->StartWork();
}

void StorageWorkersService::ForgetBag(const std::shared_ptr<resources::ResSave>& bag) {
    auto& bags = _gameDataState->StorageWorkers();
    // Compared by pointer, not by contents, so two bags with equal goods are not confused. A bag
    // no longer listed is passed over.
    if (auto found = std::find(bags.begin(), bags.end(), bag); found != bags.end()) bags.erase(found);
}

void StorageWorkersService::UpdateWorkersSpeed(float speed) {
    for (auto& worker : _workers) worker->SetSpeed(speed);
}

void StorageWorkersService::UpdateWorkersBagSize(int bagSize) {
    for (auto& worker : _workers) worker->SetBagSize(bagSize);
}

void StorageWorkersService::OnChangeInEditor() {
    // Hiring already applies the current speed and bag size; the two updates after it are for the
    // workers who stayed.
    SetWorkersCount(_countLevelUpService->GetLevelData());
    UpdateWorkersSpeed(_runSpeedLevelUpService->GetLevelData());
    UpdateWorkersBagSize(_bagSizeLevelUpService->GetLevelData());
}

void StorageWorkersService::Dispose() {
    // Done first, so that no level-up can hire again while the workers are being let go.
    RemoveListeners();
    for (auto& worker : _workers) worker->Dispose();
    _workers.clear();
    // Takes out this service's own bags one by one and leaves other entries of the game state's
    // list in place.
    for (const auto& bag : _bags) ForgetBag(bag);
    _bags.clear();
}

}  // namespace zorez::production
