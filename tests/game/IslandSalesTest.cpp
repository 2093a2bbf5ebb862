// The island fixture first (see IslandHuntTest.cpp).
#include "tests/game/IslandFixture.h"

namespace {

using zorez::currencies::CurrencyId;
using zorez::places::PlaceId;
using zorez::resources::ResId;

class IslandSalesTest : public zorez::testing::IslandTest {
protected:
    // The island with its first converter, storage and the cashiers' grade place bought, the storage stocked.
    zorez::game::Game& OpenStockedIsland(int buildIndex, int stock) {
        EditSave([buildIndex, stock](zorez::saves::SaveData& save) {
            save.LevelsSave().Level = buildIndex - kIsland1;
            for (PlaceId id : {PlaceId::Converter1, PlaceId::Storage1, PlaceId::CashierGrades}) {
                save.LockedPlacesSave().UnlockState().Set(id, true);
                save.LockedPlacesSave().PayState().State().Set(id, true);
            }
            save.StorageSaveData().GetStorage(ResId::Converted_1)->Count = stock;
        });
        return OpenIsland(buildIndex);
    }
    zorez::views::cashiers::CashiersPlacesView& Desks() { return *Level().Cashiers(); }
    zorez::numbers::BigValue Earned(const zorez::game::Game& game) const {
        return game.SaveData()->Currency().Count(CurrencyId::Soft) +
               game.SaveData()->Cashiers().CashierStorage()->Money();
    }
};

// On islands 2 and 3 a client walks in, takes its order from the stocked shelf
// and pays at the player's desk while the player stands there.
TEST_F(IslandSalesTest, AClientBuysFromTheStockedStorageAndPaysAtThePlayersDesk) {
    for (int island : {kIsland2, kIsland3}) {
        SCOPED_TRACE(island);
        store = std::make_shared<engine::MemoryPreferenceStore>();
        log.Clear();
        zorez::game::Game& game = OpenStockedIsland(island, 10);
        auto& cashiers = *game.Services().cashiersService;
        ASSERT_NE(game.Services().clientsService, nullptr);
        EXPECT_TRUE(cashiers.Cashiers().empty()) << "no cashier hired on a new game";
        zorez::testing::VisitSpot(engine(), Player(), Desks().StopZoneView()->Position(), 0.2f);
        ASSERT_NE(cashiers.PlayerCashierController(), nullptr) << "the player took the desk";
        const zorez::numbers::BigValue before = Earned(game);
        int sold = 0;
        cashiers.EventSell.Add([&sold](const zorez::resources::ResCount& line) { sold += line.Count(); });

        game.Services().clientsService->StartGeneration();
        EXPECT_EQ(game.Services().clientsService->GetClientsCount(ResId::Converted_1), 1)
            << "the first spawns at once";
        for (int second = 0; second < 120 && sold == 0; ++second)
            engine().StepSeconds(1.f);
        EXPECT_EQ(sold, 2) << "the island's order of two juices";
        EXPECT_LT(game.SaveData()->StorageSaveData().GetStorage(ResId::Converted_1)->Count, 10);
        engine().StepSeconds(3.f);
        EXPECT_GT(Earned(game), before) << "the sale's money reached the player or the pile";
        ExpectNoError();
    }
}

// Bought in play, the cashiers' grade place opens the cashiers' grade menu in
// its zone: the rows hire a cashier and shorten the serve, the main grade
// raises the profit. The servers' menu's main grade is the cashiers' storage profit.
TEST_F(IslandSalesTest, TheCashiersGradesAreBoughtInTheirMenusOnceTheirPlaceIsBought) {
    EditSave([](zorez::saves::SaveData& save) {
        for (PlaceId id : {PlaceId::Converter1, PlaceId::Storage1, PlaceId::Servers}) {
            save.LockedPlacesSave().UnlockState().Set(id, true);
            save.LockedPlacesSave().PayState().State().Set(id, true);
        }
        save.LockedPlacesSave().UnlockState().Set(PlaceId::CashierGrades, true);
        save.Currency().Add(CurrencyId::Soft, zorez::numbers::BigValue::FromCompact("20a"));
        save.Currency().Add(CurrencyId::Gems, zorez::numbers::BigValue(10));
    });
    zorez::game::Game& game = OpenIsland(kIsland2);
    auto& cashiers = *game.Services().cashiersService;
    const zorez::saves::CashiersSaveData& levels = game.SaveData()->Cashiers();
    zorez::views::hud::GradeMenuView& menu = *Level().UIContainer()->CashiersGradeUIView();
    engine::Transform* place = engine().ActiveScene()->FindRoot("Places")->transform()->Find("CashierGrades");
    const engine::Vector3 gradeZone = place->Find("Building/GradeZone")->position();

    zorez::testing::VisitSpot(engine(), Player(), gradeZone, 1.f);
    EXPECT_TRUE(menu.IsClosed()) << "the place is not bought yet";
    zorez::testing::VisitSpot(engine(), Player(), place->Find("Pay/StopZone")->position(), 3.f);
    ASSERT_TRUE(game.Services().lockedPlacesService->IsBought(PlaceId::CashierGrades));
    zorez::testing::VisitSpot(engine(), Player(), Desks().StopZoneView()->Position(), 0.5f);
    zorez::testing::VisitSpot(engine(), Player(), gradeZone, 1.f);
    ASSERT_FALSE(menu.IsClosed());

    menu.GradeUIViews(0)->UpgradeButton()->Press();
    EXPECT_EQ(cashiers.Cashiers().size(), 1u) << "the first row hires";
    EXPECT_TRUE(game.SaveData()->Currency().Count(CurrencyId::Gems).IsZero());
    menu.GradeUIViews(1)->UpgradeButton()->Press();
    EXPECT_EQ(levels.Level()->Value, 1) << "the second row is the serve time";
    menu.MainGradeUIView()->UpgradeButton()->Press();
    menu.MainDescriptionView()->UpgradeButton()->Press();
    EXPECT_EQ(levels.Profit()->Value, 1);
    EXPECT_EQ(levels.StorageProfit()->Value, 0);

    zorez::views::hud::GradeMenuView& servers = *Level().UIContainer()->ServersGradeUIView();
    zorez::testing::VisitSpot(engine(), Player(), Desks().StopZoneView()->Position(), 0.5f);
    zorez::testing::VisitSpot(engine(), Player(),
                              Level().ServersPlaceView()->ServersView()->StopZoneView()->Position(), 1.f);
    ASSERT_FALSE(servers.IsClosed());
    servers.MainGradeUIView()->UpgradeButton()->Press();
    servers.MainDescriptionView()->UpgradeButton()->Press();
    EXPECT_EQ(levels.StorageProfit()->Value, 1);
    EXPECT_EQ(servers.MainGradeUIView()->LevelText()->text(), "1");
    ExpectNoError();
}

// Thirty game minutes on island 2 with one cashier hired: the player serves at
// the desk four minutes in five and walks off for the fifth, when the hired
// cashier's sales land on the pile, collected on the way back. The shelf sells
// out, every juice sold is paid once, and the money is in the saved game
// written when the window loses focus.
TEST_F(IslandSalesTest, ThirtyMinutesOfSalesAtThePlayersAndAHiredDeskReachTheSave) {
    constexpr int kStock = 400;
    EditSave([](zorez::saves::SaveData& save) { save.Cashiers().Employees()->Value = 1; });
    zorez::game::Game& game = OpenStockedIsland(kIsland2, kStock);
    auto& cashiers = *game.Services().cashiersService;
    ASSERT_EQ(cashiers.Cashiers().size(), 1u);
    zorez::production::CashierController& hired = *cashiers.Cashiers()[0];
    const zorez::numbers::BigValue unitPrice = hired.GetPrice(ResId::Converted_1);
    ASSERT_GT(unitPrice, zorez::numbers::BigValue(0));
    int sold = 0;
    int soldByHired = 0;
    cashiers.EventSell.Add([&sold](const zorez::resources::ResCount& line) { sold += line.Count(); });
    hired.EventSell.Add(
        [&soldByHired](const zorez::resources::ResCount& line) { soldByHired += line.Count(); });
    const zorez::numbers::BigValue before = Earned(game);
    const engine::Vector3 desk = Desks().StopZoneView()->Position();
    const engine::Vector3 away = Player().Position();
    ASSERT_GT((away - Desks().MoneyStorage()->PlayerTriggerPosition()).Magnitude(),
              Desks().MoneyStorage()->PlayerTriggerRadius())
        << "away from the pile's range";

    game.Services().clientsService->StartGeneration();
    int pileFilled = 0;
    for (int cycle = 0; cycle < 6; ++cycle) {
        zorez::testing::VisitSpot(engine(), Player(), desk, 240.f);
        zorez::testing::VisitSpot(engine(), Player(), away, 60.f);
        pileFilled += game.SaveData()->Cashiers().CashierStorage()->Money() > zorez::numbers::BigValue(0);
    }
    // Closing: the player serves the clients still in line, and the last flights land.
    zorez::testing::VisitSpot(engine(), Player(), desk, 0.f);
    for (int second = 0; second < 120 && sold < kStock; ++second)
        engine().StepSeconds(1.f);
    engine().StepSeconds(5.f);
    EXPECT_EQ(game.SaveData()->StorageSaveData().GetStorage(ResId::Converted_1)->Count, 0) << "sold out";
    // A client of this storage orders two juices and queues at a desk only once it holds both.
    const zorez::production::CashierController* playerDesk = cashiers.PlayerCashierController();
    const int inLine = hired.OrdersCount() + (playerDesk != nullptr ? playerDesk->OrdersCount() : 0);
    EXPECT_EQ(sold + 2 * inLine, kStock) << "every juice off the shelf is paid or held by a client in line";
    EXPECT_GT(sold, kStock * 9 / 10);
    EXPECT_GT(soldByHired, 0);
    EXPECT_GT(sold - soldByHired, 0) << "the player's desk takes the clients the busy hired desk leaves";
    EXPECT_GT(pileFilled, 0) << "the hired cashier's sales lay on the pile while the player was away";
    EXPECT_EQ(Earned(game) - before, unitPrice * static_cast<std::int64_t>(sold)) << "each juice paid once";

    engine().NotifyApplicationFocus(false);
    zorez::saves::SaveData saved(store);
    saved.Load();
    EXPECT_EQ(saved.Currency().Count(CurrencyId::Soft), game.SaveData()->Currency().Count(CurrencyId::Soft));
    EXPECT_EQ(saved.Cashiers().CashierStorage()->Money(),
              game.SaveData()->Cashiers().CashierStorage()->Money());
    EXPECT_EQ(saved.Currency().Count(CurrencyId::Soft) + saved.Cashiers().CashierStorage()->Money(),
              Earned(game));
    ExpectNoError();
}

}  // namespace
