/*
 * Moves sale money either onto the pile or straight to the player's Soft, and turns the pile into
 * Soft when the player enters its range. Each transfer first awaits the view's flight and only
 * then changes the save or the currency. As the pile may change during a flight, amounts are read
 * again on landing, and a controller disposed meanwhile changes nothing. The amount itself is held
 * only by the save.
 */
#include "production/cashiers/MoneyStorageController.h"

#include <algorithm>
#include <limits>

#include "framework/numbers/FloatExtensions.h"

namespace zorez::production {

using currencies::CurrencyId;
using numbers::BigValue;

std::shared_ptr<MoneyStorageController> MoneyStorageController::Create(
    std::shared_ptr<saves::CashierStorageSave> save, IMoneyStorageView& view,
    std::shared_ptr<player::PlayerMoveController> playerMoveController, resources::IResBag& playerBag,
    currencies::CurrencyService& currencyService,
    std::shared_ptr<views::animations::AnimationsFactory> currencyAnimationsFactory) {
    std::shared_ptr<MoneyStorageController> controller(
        new MoneyStorageController(std::move(save), view, playerBag, currencyService));
    view.Initialize(std::move(currencyAnimationsFactory));
    view.UpdateCount(controller->Money());
    IMoneyStorageView* viewPtr = &view;
    // The position is passed as a function, so the trigger can ask the view for it again instead
    // of keeping a fixed point.
    controller->_takeMoneyPlayerTrigger = player::PlayerTrigger::Create(
        std::move(playerMoveController), [viewPtr] { return viewPtr->PlayerTriggerPosition(); },
        view.PlayerTriggerRadius(), kUpdateRate);
    controller->_takeMoneyPlayerTrigger->EventPlayerEnter.Add(controller.get(),
                                                              &MoneyStorageController::OnPlayerEnterTakeMoneyZone);
    controller->_editorListener = controller->_save->EventMoneyChangedInEditor.Add(
        controller.get(), &MoneyStorageController::OnMoneyChangeInEditor);
    // Activated last, once the enter listener is in place.
    controller->_takeMoneyPlayerTrigger->Activate();
    return controller;
}

MoneyStorageController::MoneyStorageController(std::shared_ptr<saves::CashierStorageSave> save,
                                               IMoneyStorageView& view, resources::IResBag& playerBag,
                                               currencies::CurrencyService& currencyService)
    : _save(std::move(save)), _view(&view), _playerBag(&playerBag), _currencyService(&currencyService) {}

engine::Task<> MoneyStorageController::Add(BigValue count, engine::Vector3 from) {
    auto self = shared_from_this();
    // Decided once, at the start: a player who leaves during the flight still gets the money
    // directly.
    if (_takeMoneyPlayerTrigger->IsInRange()) {
        co_await _view->GivePlayerDirectly(_playerBag->Transform(), from);
        // Money landing after the island closed belongs to no save.
        if (_disposed) co_return;
        _currencyService->Add(CurrencyId::Soft, count);
        co_return;
    }
    co_await _view->AddOne(from);
    if (_disposed) co_return;
    // Money() is read after landing, so changes during the flight are kept. If 20 flies to a pile
    // of 100 that is emptied meanwhile, the result is 20.
    Set(Money() + count);
}

void MoneyStorageController::InitializeStartStorage(const BigValue& onePayAmount) {
    if (onePayAmount.IsZero()) {
        _view->SetMoneyCount(0);
        return;
    }
    const std::int64_t price = numbers::FloatExtensions::ToLongClamped(onePayAmount);
    // Whole items only: 1050 on the pile at 100 per payment shows 10. The count is limited to the
    // int range before the cast.
    const std::int64_t count = numbers::FloatExtensions::ToLongClamped(Money()) / price;
    _view->SetMoneyCount(static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max())));
}

void MoneyStorageController::Set(const BigValue& amount) {
    // Copied by value, because Money() returns a reference into the save that SetMoney is about to
    // change.
    const BigValue previous = Money();
    _save->SetMoney(amount);
    _view->UpdateCount(Money());
    if (EventStoreCountChanged.HasListeners())
        EventStoreCountChanged.Invoke(saves::ChangeSaveDataEvent<>(Money(), previous));
}

void MoneyStorageController::OnPlayerEnterTakeMoneyZone() {
    // A take-over already flying keeps its amount; a second one would credit it again.
    if (_isTakingMoney) return;
    const BigValue amount = Money();
    if (amount <= BigValue(0)) return;
    // Not awaited; the coroutine keeps the controller alive through its own shared pointer.
    engine::Forget(TakeMoney(amount));
}

engine::Task<> MoneyStorageController::TakeMoney(BigValue amount) {
    auto self = shared_from_this();
    _isTakingMoney = true;
    // On disposal during this flight the pile stays in the save and no Soft is added.
    co_await _view->GivePlayer(_playerBag->Transform());
    _isTakingMoney = false;
    if (_disposed) co_return;
    // Subtracts the amount fixed on entry rather than setting zero. If 100 is taken and 20 lands
    // during the flight, 20 stays and 100 is credited. The clamp covers a pile that was lowered in
    // the meantime.
    Set((Money() - amount).ClampToZero());
    _currencyService->Add(CurrencyId::Soft, amount);
}

// The save has already changed here, so Set is not used; only the listeners and the label are
// brought up to date.
void MoneyStorageController::OnMoneyChangeInEditor(const saves::ChangeSaveDataEvent<>& change) {
    if (EventStoreCountChanged.HasListeners()) EventStoreCountChanged.Invoke(change);
    _view->UpdateCount(Money());
}

void MoneyStorageController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _save->EventMoneyChangedInEditor.Remove(_editorListener);
    _takeMoneyPlayerTrigger->EventPlayerEnter.Remove(this, &MoneyStorageController::OnPlayerEnterTakeMoneyZone);
    _takeMoneyPlayerTrigger->Dispose();
}

}  // namespace zorez::production
