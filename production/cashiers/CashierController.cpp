/*
 * Runs one desk from a client's arrival to its payment. A client joins through AddOrder, learns
 * its turn and standing point from its index in the line, and is served by ProcessOrder, which
 * waits, takes it out of the line and sends the money to the shared pile. Prices are read from the
 * converters at the moment of the sale, so changed factors apply to a serve already under way.
 * Dispose ends waiting serves and empties the line.
 */
#include "production/cashiers/CashierController.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"

namespace zorez::production {

using numbers::BigValue;

std::shared_ptr<CashierController> CashierController::Create(ICashierView& view,
                                                             std::shared_ptr<MoneyStorageController> moneyStorage,
                                                             float serveDuration,
                                                             IConverterPrices& convertersService) {
    // The constructor is private, so make_shared cannot reach it; the object must still be held by
    // a shared_ptr for shared_from_this in ProcessOrder.
    std::shared_ptr<CashierController> cashier(
        new CashierController(view, std::move(moneyStorage), serveDuration, convertersService));
    // Both profit factors are still 1 here, so the average uses the converters' plain prices.
    cashier->_moneyStorage->InitializeStartStorage(cashier->MiddlePrice());
    view.ActivateCashier(true);
    return cashier;
}

CashierController::CashierController(ICashierView& view, std::shared_ptr<MoneyStorageController> moneyStorage,
                                     float serveDuration, IConverterPrices& convertersService)
    : _view(&view),
      _moneyStorage(std::move(moneyStorage)),
      _serveDuration(serveDuration),
      _convertersService(&convertersService) {}

// The first free place: with three clients at indexes 0 to 2, it lies 3 × ServeDistance = 3 units
// from the client point.
engine::Vector3 CashierController::LastPositionInLine() const {
    return _view->Position() + _view->Direction() * (ServeDistance * static_cast<float>(OrdersCount()));
}

void CashierController::AddOrder(std::shared_ptr<ILineClient> client) {
    _orders.push_back(std::move(client));
    // A newcomer nearer to the desk can move ahead of those waiting, so indexes and turns may
    // change with every arrival.
    SortOrdersByDistance();
}

bool CashierController::IsThisOrderTurn(const ILineClient& client) const {
    return !_orders.empty() && _orders.front().get() == &client;
}

int CashierController::GetOrderIndex(const ILineClient& client) const {
    for (std::size_t i = 0; i < _orders.size(); ++i)
        if (_orders[i].get() == &client) return static_cast<int>(i);
    return -1;
}

engine::Vector3 CashierController::PositionByOrder(const ILineClient& client) const {
    return _view->Position() + _view->Direction() * (ServeDistance * static_cast<float>(GetOrderIndex(client)));
}

void CashierController::RemoveOrder(const ILineClient& client) {
    const auto found = std::find_if(_orders.begin(), _orders.end(),
                                    [&client](const std::shared_ptr<ILineClient>& entry) { return entry.get() == &client; });
    if (found != _orders.end()) _orders.erase(found);
}

void CashierController::SortOrdersByDistance() {
    const engine::Vector3 desk = _view->Position();
    std::sort(_orders.begin(), _orders.end(), [desk](const std::shared_ptr<ILineClient>& a, const std::shared_ptr<ILineClient>& b) {
        return engine::Vector3::SqrDistance(desk, a->View().Position()) <
               engine::Vector3::SqrDistance(desk, b->View().Position());
    });
}

engine::Task<> CashierController::ProcessOrder(std::shared_ptr<ILineClient> client) {
    // Holds the desk alive across the wait, even if its owner lets go of it meanwhile.
    auto self = shared_from_this();
    if (EventOrderStarted.HasListeners()) EventOrderStarted.Invoke(*client);
    _view->OnSellStart();
    const engine::CancellationToken token = _cts.Token();
    co_await engine::Delay(_serveDuration, token);
    // A serve cancelled during the wait pays nothing and raises no further events.
    if (token.IsCancellationRequested()) co_return;

    _view->OnSellFinish();
    // The client leaves the line before any money or event goes out, so listeners already see the
    // next client in front.
    RemoveOrder(*client);
    const engine::Vector3 from = _view->Position() + engine::Vector3::Up() * kMoneyHeight;
    for (const resources::ResCount& line : client->ClientDataController().Order()) {
        const BigValue money = GetPrice(line.Id()) * static_cast<std::int64_t>(line.Count());
        // The pile's task is not awaited, so the order lines are not held up by one another.
        engine::Forget(_moneyStorage->Add(money, from));
        if (EventSell.HasListeners()) EventSell.Invoke(line);
    }
    if (EventOrderCompleted.HasListeners()) EventOrderCompleted.Invoke(*client);
}

BigValue CashierController::GetPrice(resources::ResId resId) const {
    BigValue price;
    // An unknown converter is logged and priced at zero, so the rest of the order is still paid.
    if (!_convertersService->TryGetPrice(resId, price)) {
        engine::Log::ErrorF("CashierController: Converter not found for ResId {}", resources::ToString(resId));
        return BigValue::Zero();
    }
    // The order of the factors matters because of the truncation: price 5 with factors 1.5 and 1.5
    // gives 7, then 10, not the 11 of a single step.
    return price * _profitLevelMultiplier * _storageProfitLevelMultiplier;
}

BigValue CashierController::MiddlePrice() const {
    const std::vector<resources::ResId> ids = _convertersService->ConverterIds();
    BigValue sum = BigValue::Zero();
    for (resources::ResId id : ids) sum = sum + GetPrice(id);
    // The divisor is at least 1, so an empty converter list gives zero instead of a division by
    // zero.
    return sum / static_cast<std::int64_t>(ids.size() > 1 ? ids.size() : 1);
}

void CashierController::Dispose() {
    _cts.Cancel();
    _cts.Dispose();
    _orders.clear();
}

}  // namespace zorez::production
