/*
 * Runs the cashier desks: it creates and removes a controller per desk, passes grade levels on to
 * them and picks a desk for a client. Create builds the money storage, the stop zone and the
 * level-up services before ApplyLevels, since the desks made there are handed the storage and read
 * the profit levels. From then on events drive it: a level-up resizes or updates the desks, and
 * the player stopping or moving opens or closes the player's desk. Sales from each desk are
 * relayed through one event. Dispose detaches the listeners that Create added.
 */
#include "production/cashiers/CashiersService.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"
#include "hunt/views/player/StopZoneView.h"
#include "upgrades/places/ILockedPlaceView.h"

namespace zorez::production {

using currencies::CurrencyId;

std::shared_ptr<CashiersService> CashiersService::Create(
    saves::CashiersSaveData& cashiersSaveData, const CashierStaticData& staticData,
    currencies::CurrencyService& currencyService, IConverterPrices& convertersService,
    ICashiersPlacesView& cashierViews, std::shared_ptr<player::PlayerMoveController> playerMoveController,
    resources::IResBag& bagSizeController,
    std::shared_ptr<views::animations::AnimationsFactory> currencyAnimationsFactory) {
    // Plain new is needed because the constructor is private. The object must be owned by a
    // shared_ptr before shared_from_this is called on it in ShowCashiersGradePlace.
    std::shared_ptr<CashiersService> service(
        new CashiersService(cashiersSaveData, staticData, currencyService, convertersService, cashierViews));
    CashiersService& self = *service;
    for (ICashierView* view : cashierViews.Cashiers()) view->ActivateCashier(false);
    cashierViews.PlayerCashier()->SetPlayerView(&playerMoveController->View());
    cashierViews.PlayerCashier()->ActivateCashier(false);

    // Must exist before the first desk is made, because GetNewCashier hands this storage to each
    // controller.
    self._moneyStorage = MoneyStorageController::Create(cashiersSaveData.CashierStorage(),
                                                        *cashierViews.MoneyStorage(), playerMoveController,
                                                        bagSizeController, currencyService,
                                                        std::move(currencyAnimationsFactory));

    self._stopZone = player::PlayerStopZone::Create(playerMoveController,
                                                    engine::SharedFrom(cashierViews.StopZoneView()), true);
    self._stopZone->EventPlayerStopped.Add(&self, &CashiersService::OnPlayerStopped);
    self._stopZone->EventMove.Add(&self, &CashiersService::OnPlayerMove);

    self._cashCountLevelUpService = std::make_unique<upgrades::LevelUpService<int>>(
        staticData.CashiersCountByLevel(), cashiersSaveData.Employees(), currencyService, CurrencyId::Gems);
    self._serveTimeLevelUpService = std::make_unique<upgrades::LevelUpService<float>>(
        staticData.CashiersServeTimeByLevel(), cashiersSaveData.Level(), currencyService, CurrencyId::Soft);
    self._profitLevelUpService = std::make_unique<upgrades::MultiCurrencyLevelUpService<float>>(
        staticData.ProfitPercentByLevel(), cashiersSaveData.Profit(), currencyService);
    self._storageProfitLevelUpService = std::make_unique<upgrades::MultiCurrencyLevelUpService<float>>(
        staticData.StorageProfitPercentByLevel(), cashiersSaveData.StorageProfit(), currencyService);
    // Listeners are bound by raw pointer, so Dispose has to remove each of them with the same
    // method. Add a matching Remove there for any new one.
    self._cashCountLevelUpService->EventLevelUp.Add(&self, &CashiersService::SetCashiersCount);
    self._serveTimeLevelUpService->EventLevelUp.Add(&self, &CashiersService::UpdateServeDuration);
    self._profitLevelUpService->EventLevelUp.Add(&self, &CashiersService::UpdateProfitLevel);
    self._storageProfitLevelUpService->EventLevelUp.Add(&self, &CashiersService::UpdateStorageProfitLevel);

    // Brings the desks in line with the saved levels. This needs all four level-up services:
    // GetNewCashier reads both profit levels, and so does UpdatePriceMultiplier.
    self.ApplyLevels();
    cashiersSaveData.EventDataChangedInEditor.Add(&self, &CashiersService::ApplyLevels);
    return service;
}

CashiersService::CashiersService(saves::CashiersSaveData& cashiersSaveData,
                                 const CashierStaticData& staticData, currencies::CurrencyService& currencyService,
                                 IConverterPrices& convertersService, ICashiersPlacesView& cashierViews)
    : _cashiersSaveData(&cashiersSaveData),
      _staticData(&staticData),
      _currencyService(&currencyService),
      _convertersService(&convertersService),
      _cashierViews(&cashierViews) {}

// Safe to repeat: the desk count only changes by the difference, and the other three overwrite
// values. On the first run the desks are created while the serve duration is still 0, and the
// UpdateServeDuration call right after gives them the real one, so it must follow
// SetCashiersCount.
void CashiersService::ApplyLevels() {
    SetCashiersCount(_cashCountLevelUpService->GetLevelData());
    UpdateServeDuration(_serveTimeLevelUpService->GetLevelData());
    UpdateProfitLevel(_profitLevelUpService->GetLevelData());
    UpdateStorageProfitLevel(_storageProfitLevelUpService->GetLevelData());
}

engine::Vector3 CashiersService::PlayerStopZonePosition() const { return _cashierViews->StopZoneView()->Position(); }

// Adds the clients in the waiting line to those the player's desk already holds: 3 waiting and 2
// at the desk give 5. With no player desk only the waiting line counts.
int CashiersService::PlayerWaitingClientsCount() const {
    const int waiting = static_cast<int>(_orders.size());
    return _playerCashierController ? waiting + _playerCashierController->OrdersCount() : waiting;
}

// Works on a copy, so sorting leaves the desk order of _cashiers intact. On false the output
// argument is left untouched.
bool CashiersService::TryGetBestCashier(std::shared_ptr<CashierController>& cashier) const {
    std::vector<std::shared_ptr<CashierController>> candidates = _cashiers;
    if (_playerCashierController) candidates.push_back(_playerCashierController);
    if (candidates.empty()) return false;
    // The sort must be stable, because the player's desk was appended last and so loses a tie.
    // With hired lines of 2 and 1 and a player line of 1, the second hired cashier comes first.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const std::shared_ptr<CashierController>& a, const std::shared_ptr<CashierController>& b) {
                         return a->OrdersCount() < b->OrdersCount();
                     });
    cashier = candidates.front();
    return true;
}

engine::Vector3 CashiersService::PositionInPlayerWaitLine(std::shared_ptr<ILineClient> client) {
    // The raw pointer is taken before the move, which leaves client empty.
    const ILineClient* key = client.get();
    _orders.push_back(std::move(client));
    // Finds the first entry for this client, so one that is entered again gets the place of its
    // earlier entry.
    const auto first = std::find_if(_orders.begin(), _orders.end(),
                                    [key](const std::shared_ptr<ILineClient>& entry) { return entry.get() == key; });
    const float index = static_cast<float>(first - _orders.begin());
    const ICashierView& desk = PlayerCashierView();
    // The + 1 keeps the line clear of the desk's own position, where the client being served
    // stands. The third client has index 2 and stands 3 × kWaitLineDistance = 3 units along the
    // desk's direction.
    return desk.Position() + desk.Direction() * (kWaitLineDistance * (index + 1.f));
}

engine::Task<> CashiersService::ShowCashiersGradePlace(engine::CancellationToken token) {
    // Keeps the service alive while the coroutine is suspended.
    auto self = shared_from_this();
    views::buildableplace::ILockedPlaceView* place = _cashierViews->CashiersGradePlaceView();
    place->SetCameraActive(true);
    bool cancelled = false;
    // Cancellation is caught only so that the camera is switched off on that path too; the
    // exception is thrown again afterwards for the caller. A service disposed during the delay
    // leaves the place alone.
    try {
        co_await engine::Delay(kShowPlaceTime, engine::DelayType::UnscaledDeltaTime, token);
    } catch (const engine::OperationCanceledException&) {
        cancelled = true;
    }
    if (!_disposed) place->SetCameraActive(false);
    if (cancelled) throw engine::OperationCanceledException();
}

// Adds or removes desks at the end of _cashiers until the count matches, so the controller at
// index i keeps the desk at index i. A count above the number of desks is logged and cut: 5 hired
// with 4 desks gives 4.
void CashiersService::SetCashiersCount(const int& count) {
    const std::vector<ICashierView*> desks = _cashierViews->Cashiers();
    int target = count;
    if (target > static_cast<int>(desks.size())) {
        engine::Log::ErrorF("CashiersService: {} cashiers hired but the island has {} cashier desks", count,
                            desks.size());
        target = static_cast<int>(desks.size());
    }
    if (target == static_cast<int>(_cashiers.size())) return;
    while (static_cast<int>(_cashiers.size()) < target) {
        // The current size is the index of the next free desk, so it has to be read before
        // push_back.
        auto cashier = GetNewCashier(*desks[_cashiers.size()], _serveClientDuration);
        _cashiers.push_back(cashier);
        // Raised after the push, so listeners already find the new cashier in Cashiers(). Both
        // events fire once per added cashier, not once per call.
        if (EventCashierAdded.HasListeners()) EventCashierAdded.Invoke(*cashier);
        if (EventCashiersCountChanged.HasListeners()) EventCashiersCountChanged.Invoke();
    }
    while (static_cast<int>(_cashiers.size()) > target) {
        // The local copy keeps the controller alive after pop_back, until its view is hidden and
        // it is disposed.
        auto cashier = _cashiers.back();
        _cashiers.pop_back();
        cashier->HideView();
        RemoveCashier(cashier);
    }
}

// Used for hired desks and the player's desk alike. A new controller has missed earlier level-ups,
// so both profit factors are set here before it can report a sale. Undo with RemoveCashier, which
// drops the EventSell listener.
std::shared_ptr<CashierController> CashiersService::GetNewCashier(ICashierView& view, float serveDuration) {
    auto cashier = CashierController::Create(view, _moneyStorage, serveDuration, *_convertersService);
    cashier->UpdateProfitLevel(_profitLevelUpService->GetLevelData());
    cashier->UpdateStorageProfitLevel(_storageProfitLevelUpService->GetLevelData());
    cashier->EventSell.Add(this, &CashiersService::OnSell);
    return cashier;
}

// Does not hide the desk's view. Callers that close a desk during play call HideView first, while
// Dispose of the service skips that.
void CashiersService::RemoveCashier(const std::shared_ptr<CashierController>& cashier) {
    cashier->EventSell.Remove(this, &CashiersService::OnSell);
    cashier->Dispose();
}

// Opens the player's desk. Its serve duration is the hired one times a multiplier: 4 s with a
// multiplier of 0.5 would give 2 s. The controller is stored before the events, so listeners can
// already reach it through PlayerCashierController() and TryGetBestCashier.
void CashiersService::OnPlayerStopped() {
    if (_playerCashierController) {
        engine::Log::Warning("Player cashier already exists");
        return;
    }
    _playerCashierController =
        GetNewCashier(PlayerCashierView(), _serveClientDuration * _staticData->PlayerCashierServeMultiplier());
    // A second owner, so the controller outlives the events even if a listener causes the player's
    // desk to be closed.
    const auto desk = _playerCashierController;
    if (EventCashierAdded.HasListeners()) EventCashierAdded.Invoke(*desk);
    if (EventPlayerAdded.HasListeners()) EventPlayerAdded.Invoke(*desk);
    if (EventCashiersCountChanged.HasListeners()) EventCashiersCountChanged.Invoke();
}

// Closes the player's desk and empties its waiting line; with no such desk the line is kept.
// EventPlayerRemoved comes before Dispose so listeners get a working controller, and the count
// event comes after the reset so they no longer find the desk.
void CashiersService::OnPlayerMove() {
    if (!_playerCashierController) return;
    _orders.clear();
    const auto desk = _playerCashierController;
    if (EventPlayerRemoved.HasListeners()) EventPlayerRemoved.Invoke(*desk);
    desk->HideView();
    RemoveCashier(desk);
    _playerCashierController.reset();
    if (EventCashiersCountChanged.HasListeners()) EventCashiersCountChanged.Invoke();
}

void CashiersService::UpdateServeDuration(const float& seconds) {
    // Remembered for desks created later: hired ones take it as it is, the player's desk scales
    // it.
    _serveClientDuration = seconds;
    for (const auto& cashier : _cashiers) cashier->UpdateServeDuration(seconds);
}

// Multiplies both profit levels, so factors of 1.2 and 1.5 give 1.8. It reads them from the
// services because each caller is passed only one of the two.
void CashiersService::UpdatePriceMultiplier() {
    _convertersService->SetPriceMultiplier(_profitLevelUpService->GetLevelData() *
                                           _storageProfitLevelUpService->GetLevelData());
}

void CashiersService::UpdateProfitLevel(const float& factor) {
    UpdatePriceMultiplier();
    for (const auto& cashier : _cashiers) cashier->UpdateProfitLevel(factor);
    if (_playerCashierController) _playerCashierController->UpdateProfitLevel(factor);
}

void CashiersService::UpdateStorageProfitLevel(const float& factor) {
    UpdatePriceMultiplier();
    for (const auto& cashier : _cashiers) cashier->UpdateStorageProfitLevel(factor);
    if (_playerCashierController) _playerCashierController->UpdateStorageProfitLevel(factor);
}

void CashiersService::OnSell(const resources::ResCount& line) {
    if (EventSell.HasListeners()) EventSell.Invoke(line);
}

void CashiersService::Dispose() {
    if (_disposed) return;
    // Set first, so a repeated call does nothing and a pending ShowCashiersGradePlace leaves the
    // camera alone.
    _disposed = true;
    _moneyStorage->Dispose();
    _stopZone->EventPlayerStopped.Remove(this, &CashiersService::OnPlayerStopped);
    _stopZone->EventMove.Remove(this, &CashiersService::OnPlayerMove);
    _stopZone->Dispose();
    _cashCountLevelUpService->EventLevelUp.Remove(this, &CashiersService::SetCashiersCount);
    _serveTimeLevelUpService->EventLevelUp.Remove(this, &CashiersService::UpdateServeDuration);
    _profitLevelUpService->EventLevelUp.Remove(this, &CashiersService::UpdateProfitLevel);
    _storageProfitLevelUpService->EventLevelUp.Remove(this, &CashiersService::UpdateStorageProfitLevel);
    // The save outlives this service, so a listener left on it would be called on a destroyed
    // object.
    _cashiersSaveData->EventDataChangedInEditor.Remove(this, &CashiersService::ApplyLevels);
    for (const auto& cashier : _cashiers) RemoveCashier(cashier);
    if (_playerCashierController) {
        RemoveCashier(_playerCashierController);
        _playerCashierController.reset();
    }
    // Cleared only after the loop, which walks this same vector.
    _cashiers.clear();
}

}  // namespace zorez::production
