#pragma once
// The cash pile: sales land on it, or fly straight to the player while the
// player stands in its range; walking into the range turns the whole pile into
// Soft. The amount lives in the cashiers' save.
#include <memory>

#include "core/currencies/CurrencyService.h"
#include "core/resources/IResBag.h"
#include "core/saves/CashierStorageSave.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "hunt/player/PlayerMoveController.h"
#include "hunt/player/PlayerTrigger.h"
#include "production/cashiers/IMoneyStorageView.h"

namespace zorez::production {

class MoneyStorageController : public std::enable_shared_from_this<MoneyStorageController> {
public:
    static constexpr float kUpdateRate = 0.5f;

    engine::Event<const saves::ChangeSaveDataEvent<>&> EventStoreCountChanged;

    // The view, the bag and the currency service outlive the controller.
    static std::shared_ptr<MoneyStorageController> Create(
        std::shared_ptr<saves::CashierStorageSave> save, IMoneyStorageView& view,
        std::shared_ptr<player::PlayerMoveController> playerMoveController, resources::IResBag& playerBag,
        currencies::CurrencyService& currencyService,
        std::shared_ptr<views::animations::AnimationsFactory> currencyAnimationsFactory);
    MoneyStorageController(const MoneyStorageController&) = delete;
    MoneyStorageController& operator=(const MoneyStorageController&) = delete;

    const numbers::BigValue& Money() const { return _save->Money(); }
    // A sale's money flying from `from`: to the player in range, else onto the pile.
    engine::Task<> Add(numbers::BigValue count, engine::Vector3 from);
    // Shows the pile as Money ÷ onePayAmount items (none for a zero price).
    void InitializeStartStorage(const numbers::BigValue& onePayAmount);
    void Set(const numbers::BigValue& amount);
    void Dispose();

private:
    MoneyStorageController(std::shared_ptr<saves::CashierStorageSave> save, IMoneyStorageView& view,
                           resources::IResBag& playerBag, currencies::CurrencyService& currencyService);

    void OnPlayerEnterTakeMoneyZone();
    engine::Task<> TakeMoney(numbers::BigValue amount);
    void OnMoneyChangeInEditor(const saves::ChangeSaveDataEvent<>& change);

    std::shared_ptr<saves::CashierStorageSave> _save;
    IMoneyStorageView* _view;
    resources::IResBag* _playerBag;
    currencies::CurrencyService* _currencyService;
    std::shared_ptr<player::PlayerTrigger> _takeMoneyPlayerTrigger;
    engine::ListenerId _editorListener{};
    bool _isTakingMoney = false;
    bool _disposed = false;
};

}  // namespace zorez::production
