/*
 * Keeps the miners' stock per kind in the save and mirrors it on the view and its panel. Miners
 * deliver through AddIn, which flies the items first and books them on landing; a click on the
 * panel goes the other way, through the player's bag and GetOut, which books first and flies
 * afterwards. A level-up service sets the one cap that applies to each kind separately. Create
 * wires all this up, but the panel only reacts to the player once Activate has run.
 */
#include "production/miners/MinersStorageService.h"

#include <algorithm>

namespace zorez::production {

std::shared_ptr<MinersStorageService> MinersStorageService::Create(
    saves::MinersStorageSave& save, const MinersStorageStaticData& staticData, IMinersStorageView& view,
    currencies::CurrencyService& currencyService, std::shared_ptr<player::PlayerMoveController> playerController,
    player::BagSizeController& playerBag, ConverterInputs converterInputs, views::hud::MinersStorageUiView& uiView,
    const resources::ResVisualData& visualData) {
    std::shared_ptr<MinersStorageService> service(new MinersStorageService(
        save, view, std::move(playerController), playerBag, std::move(converterInputs), visualData));
    service->Initialize(staticData, currencyService, uiView);
    return service;
}

MinersStorageService::MinersStorageService(saves::MinersStorageSave& save, IMinersStorageView& view,
                                           std::shared_ptr<player::PlayerMoveController> playerController,
                                           player::BagSizeController& playerBag, ConverterInputs converterInputs,
                                           const resources::ResVisualData& visualData)
    : _save(&save),
      _view(&view),
      _playerController(std::move(playerController)),
      _playerBag(&playerBag),
      _converterInputs(std::move(converterInputs)),
      _visualData(&visualData) {}

// Handlers are added with a plain this pointer, so each Add here needs its matching Remove in
// Dispose.
void MinersStorageService::Initialize(const MinersStorageStaticData& staticData,
                                      currencies::CurrencyService& currencyService,
                                      views::hud::MinersStorageUiView& uiView) {
    _view->Initialize(&uiView, *_visualData);
    // The panel is read back from the view and may be null, hence the checks wherever it is used.
    _uiView = _view->UiView();
    if (_uiView != nullptr) {
        _uiView->SetActive(false);
        _uiView->EventResourceClicked.Add(this, &MinersStorageService::OnResourceClicked);
    }
    IMinersStorageView* view = _view;
    _playerTrigger = player::PlayerTrigger::Create(
        _playerController, [view] { return view->Position(); }, kPlayerRange, kPlayerPollInterval);

    _maxSizeLevelUpService = std::make_unique<upgrades::MultiCurrencyLevelUpService<int>>(
        staticData.MaxCapacityByLevel(), _save->SizeLevel(), currencyService);
    _maxSizeLevelUpService->EventLevelUp.Add(this, &MinersStorageService::SetMaxSize);
    // The event only reports later level-ups, so the current level's cap is applied by hand,
    // before the counts are shown.
    SetMaxSize(_maxSizeLevelUpService->GetLevelData());

    // Zeroes go first so that each enabled input shows even when nothing is stored; in the reverse
    // order they would overwrite the saved counts.
    for (ResId id : EnabledConverters()) _view->SetCount(id, 0);
    for (ResId id : _save->Storage().GetIds()) _view->SetCount(id, Count(id));

    _save->EventDataChangedInEditor.Add(this, &MinersStorageService::OnMaxSizeEditorChange);
    _save->Storage().EventChangedInEditor.Add(this, &MinersStorageService::OnCountChangedInEditor);
}

void MinersStorageService::Activate() {
    if (_isDisposed) return;
    // Removing before adding keeps a repeated call from handling one entry or exit twice.
    _playerTrigger->EventPlayerEnter.Remove(this, &MinersStorageService::OnPlayerEnter);
    _playerTrigger->EventPlayerExit.Remove(this, &MinersStorageService::OnPlayerExit);
    _playerTrigger->EventPlayerEnter.Add(this, &MinersStorageService::OnPlayerEnter);
    _playerTrigger->EventPlayerExit.Add(this, &MinersStorageService::OnPlayerExit);
    _playerTrigger->Activate();
}

// The cap is per kind, not for the whole storage: with a cap of 20, 15 stored leaves 5. A stock
// above a lowered cap gives 0, not a negative number.
int MinersStorageService::CountFree(ResId id) const { return std::max(0, _maxSize - Count(id)); }

resources::ResId MinersStorageService::MinResourceId() const {
    const std::vector<ResId> inputs = EnabledConverters();
    if (inputs.empty()) return ResId::Res_1;
    ResId least = inputs.front();
    for (ResId id : inputs)
        if (Count(id) < Count(least)) least = id;
    return least;
}

engine::Task<> MinersStorageService::AddIn(ResId id, int amount, tools::Delegates::GetVector fromPosition) {
    // With a cap of 20, 18 stored and 5 offered, only 2 are accepted and the flight shows 18 to
    // 20.
    const int actual = std::min(amount, CountFree(id));
    if (actual <= 0) co_return;
    // Keeps the service alive until the flight lands, since the lines after the await use its
    // members.
    auto self = shared_from_this();
    const int from = Count(id);
    co_await _view->MoveFromUnit(id, std::move(fromPosition), from, from + actual);
    _save->Storage().Add(id, actual);
    RaiseResChanged(id, from);
    // Items that land after Dispose are still saved and announced, but the view is left alone.
    if (!_isDisposed) _view->UpdateCount(id, Count(id));
}

void MinersStorageService::GetOut(ResId id, int amount, engine::Transform* toTransform) {
    // Limits the request to the stock, and a zero or negative amount ends the call without an
    // event.
    amount = std::min(amount, Count(id));
    if (amount <= 0) return;
    const int previous = Count(id);
    // Stock and event change before the flight starts: taking 3 of 7 stores 4, reports 7 to 4 and
    // then flies the 3. The flight is not awaited, so the caller goes on at once.
    _save->Storage().Add(id, -amount);
    RaiseResChanged(id, previous);
    engine::Forget(_view->MoveToUnit(id, previous, Count(id), toTransform));
}

void MinersStorageService::RaiseResChanged(ResId id, int previous) {
    if (EventResChanged.HasListeners()) EventResChanged.Invoke(resources::ResChangeEvent(id, Count(id), previous));
}

void MinersStorageService::OnPlayerEnter() {
    if (_uiView != nullptr) _uiView->SetActive(true);
}

void MinersStorageService::OnPlayerExit() {
    if (_uiView != nullptr) _uiView->SetActive(false);
}

void MinersStorageService::OnResourceClicked(ResId id) {
    const int max = Count(id);
    if (max <= 0) return;
    // The bag decides first how many it takes, and only that number leaves the storage: with 12
    // stored and 5 taken, 7 remain. A bag that takes none leaves the stock untouched.
    const int amount = _playerBag->PlayerBag().Put(id, max);
    if (amount <= 0) return;
    GetOut(id, amount, _playerBag->Transform());
}

// Lowering the cap discards nothing; the surplus stays and CountFree reports no room until enough
// is taken out.
void MinersStorageService::SetMaxSize(const int& maxSize) {
    _maxSize = maxSize;
    _view->SetMaxCount(maxSize);
    if (EventMaxSizeChanged.HasListeners()) EventMaxSizeChanged.Invoke(maxSize);
}

// The save already holds the edited count, so only the view is refreshed; EventResChanged is not
// raised for it.
void MinersStorageService::OnCountChangedInEditor(const saves::IntChangeSaveDataEvent<ResId>& changeEvent) {
    _view->UpdateCount(changeEvent.Id(), Count(changeEvent.Id()));
}

void MinersStorageService::OnMaxSizeEditorChange() { SetMaxSize(_maxSizeLevelUpService->GetLevelData()); }

void MinersStorageService::Dispose() {
    if (_isDisposed) return;
    // Set before the teardown, so flights still under way see it on landing, and a second Dispose
    // or a later Activate returns at once.
    _isDisposed = true;
    _playerTrigger->EventPlayerEnter.Remove(this, &MinersStorageService::OnPlayerEnter);
    _playerTrigger->EventPlayerExit.Remove(this, &MinersStorageService::OnPlayerExit);
    _playerTrigger->Dispose();
    if (_uiView != nullptr) _uiView->EventResourceClicked.Remove(this, &MinersStorageService::OnResourceClicked);
    _maxSizeLevelUpService->EventLevelUp.Remove(this, &MinersStorageService::SetMaxSize);
    _save->EventDataChangedInEditor.Remove(this, &MinersStorageService::OnMaxSizeEditorChange);
    _save->Storage().EventChangedInEditor.Remove(this, &MinersStorageService::OnCountChangedInEditor);
}

}  // namespace zorez::production
