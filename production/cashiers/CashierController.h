#pragma once
// One desk in use (a hired cashier or the player): its line of clients, sorted
// nearest first on every arrival, and the serve that pays each order line's
// unit price × count onto the cash pile.
#include <memory>
#include <vector>

#include "core/resources/ResCount.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "production/cashiers/ICashierView.h"
#include "production/cashiers/IConverterPrices.h"
#include "production/cashiers/MoneyStorageController.h"
#include "production/clients/ILineClient.h"

namespace zorez::production {

class CashierController : public std::enable_shared_from_this<CashierController> {
public:
    static constexpr float ServeDistance = 1.f;
    // Height above the client point from which a sale's money flies.
    static constexpr float kMoneyHeight = 0.7f;

    engine::Event<ILineClient&> EventOrderStarted;
    engine::Event<ILineClient&> EventOrderCompleted;
    engine::Event<const resources::ResCount&> EventSell;

    // Sets the pile's visible stack from the average price and shows the desk.
    // The view and the prices outlive the desk.
    static std::shared_ptr<CashierController> Create(ICashierView& view,
                                                     std::shared_ptr<MoneyStorageController> moneyStorage,
                                                     float serveDuration, IConverterPrices& convertersService);
    CashierController(const CashierController&) = delete;
    CashierController& operator=(const CashierController&) = delete;

    ICashierView& View() const { return *_view; }
    int OrdersCount() const { return static_cast<int>(_orders.size()); }
    bool IsEmpty() const { return _orders.empty(); }
    engine::Vector3 LastPositionInLine() const;
    float ServeDuration() const { return _serveDuration; }

    void AddOrder(std::shared_ptr<ILineClient> client);
    bool IsThisOrderTurn(const ILineClient& client) const;
    int GetOrderIndex(const ILineClient& client) const;
    engine::Vector3 PositionByOrder(const ILineClient& client) const;
    void RemoveOrder(const ILineClient& client);
    // Serves the client for the serve time and pays its order; cancelled when the desk is disposed.
    engine::Task<> ProcessOrder(std::shared_ptr<ILineClient> client);

    // The price of one unit: the converter's price × profit, then × storage profit, each truncated.
    numbers::BigValue GetPrice(resources::ResId resId) const;

    void UpdateServeDuration(float seconds) { _serveDuration = seconds; }
    void UpdateProfitLevel(float factor) { _profitLevelMultiplier = factor; }
    void UpdateStorageProfitLevel(float factor) { _storageProfitLevelMultiplier = factor; }
    void HideView() { _view->ActivateCashier(false); }
    void Dispose();

private:
    CashierController(ICashierView& view, std::shared_ptr<MoneyStorageController> moneyStorage, float serveDuration,
                      IConverterPrices& convertersService);

    numbers::BigValue MiddlePrice() const;
    void SortOrdersByDistance();

    ICashierView* _view;
    std::shared_ptr<MoneyStorageController> _moneyStorage;
    std::vector<std::shared_ptr<ILineClient>> _orders;
    float _serveDuration;
    IConverterPrices* _convertersService;
    float _profitLevelMultiplier = 1.f;
    float _storageProfitLevelMultiplier = 1.f;
    engine::CancellationTokenSource _cts;
};

}  // namespace zorez::production
