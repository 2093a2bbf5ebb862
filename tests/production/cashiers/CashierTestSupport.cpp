/*
 * Fills the shared cashier fixture with desks, grade tables and prices, creates the service on
 * demand and moves the player. The constructor leaves the service unset, so a test can adjust the
 * save or data before calling Open.
 */
#include "tests/production/cashiers/CashierTestSupport.h"

namespace zorez::production::testing {

using currencies::CurrencyId;
using currencies::Price;
using numbers::BigValue;

CashiersWorld::CashiersWorld() {
    places.desks.push_back(std::make_unique<RecordingCashierView>(engine::Vector3{-4.f, 0.f, 0.f}));
    places.desks.push_back(std::make_unique<RecordingCashierView>(engine::Vector3{4.f, 0.f, 0.f}));
    places.playerDesk = std::make_unique<RecordingCashierView>(engine::Vector3{0.f, 0.f, 0.f});
    places.zone = Make("Zone")->AddComponent<views::player::StopZoneView>();

    // Rows are indexed by level and pair a price with the value at that level. The last row of
    // each table has a zero price or an empty price list.
    data._cashiersCountByLevel = grades::LevelDataList<int>(
        {{BigValue(5), 0}, {BigValue(5), 1}, {BigValue(0), 2}});
    data._cashiersServeTimeByLevel = grades::LevelDataList<float>({{BigValue(100), 4.f}, {BigValue(0), 2.f}});
    data._profitPercentByLevel = grades::MultiCurrencyLevelDataList<float>(
        {{{Price(CurrencyId::Soft, BigValue(50))}, 1.f}, {{}, 1.5f}});
    data._storageProfitPercentByLevel = grades::MultiCurrencyLevelDataList<float>(
        {{{Price(CurrencyId::Soft, BigValue(50))}, 1.f}, {{}, 1.2f}});

    prices.prices[resources::ResId::Converted_1] = BigValue(10);
    prices.prices[resources::ResId::Converted_2] = BigValue(20);
    moveController = player::PlayerMoveController::Create(playerView, input, nullptr);
}

CashiersWorld::~CashiersWorld() {
    // The service is null in a test that never called Open. It goes before the move controller,
    // which it was given at creation.
    if (service) service->Dispose();
    moveController->Dispose();
}

CashiersService& CashiersWorld::Open() {
    service = CashiersService::Create(*save, data, currencyService, prices, places, moveController, bag, nullptr);
    return *service;
}

void CashiersWorld::WalkTo(engine::Vector3 to) {
    input->OnMovePointerDown();
    // The player is placed at the target at once; the 0.15 s step then lets the engine run with
    // the pointer still down.
    playerView->position = to;
    engine().StepSeconds(0.15f);
    input->OnMovePointerUp();
}

}  // namespace zorez::production::testing
