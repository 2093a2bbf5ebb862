// The island fixture first (see IslandHuntTest.cpp).
#include "tests/game/IslandFixture.h"

namespace {

using zorez::currencies::CurrencyId;
using zorez::places::PlaceId;
using zorez::resources::ResId;

class IslandSalesTest : public zorez::testing::IslandTest {
protected:
    // Island 2 with its first converter, storage and the cashiers' grade place bought, the storage stocked.
    zorez::game::Game& OpenStockedIsland2(int stock) {
        EditSave([stock](zorez::saves::SaveData& save) {
            for (PlaceId id : {PlaceId::Converter1, PlaceId::Storage1, PlaceId::CashierGrades}) {
                save.LockedPlacesSave().UnlockState().Set(id, true);
                save.LockedPlacesSave().PayState().State().Set(id, true);
            }
            save.StorageSaveData().GetStorage(ResId::Converted_1)->Count = stock;
        });
        return OpenIsland(kIsland2);
    }
    zorez::views::cashiers::CashiersPlacesView& Desks() { return *Level().Cashiers(); }
    zorez::numbers::BigValue Earned(const zorez::game::Game& game) const {
        return game.SaveData()->Currency().Count(CurrencyId::Soft) +
               game.SaveData()->Cashiers().CashierStorage()->Money();
    }
};

// A client walks in, takes its order from the stocked shelf and pays at the
// player's desk while the player stands there.
TEST_F(IslandSalesTest, AClientBuysFromTheStockedStorageAndPaysAtThePlayersDesk) {
    zorez::game::Game& game = OpenStockedIsland2(10);
    auto& cashiers = *game.Services().cashiersService;
    ASSERT_NE(game.Services().clientsService, nullptr);
    EXPECT_TRUE(cashiers.Cashiers().empty()) << "no cashier hired on a new game";
    zorez::testing::VisitSpot(engine(), Player(), Desks().StopZoneView()->Position(), 0.2f);
    ASSERT_NE(cashiers.PlayerCashierController(), nullptr) << "the player took the desk";
    const zorez::numbers::BigValue before = Earned(game);
    int sold = 0;
    cashiers.EventSell.Add([&sold](const zorez::resources::ResCount& line) { sold += line.Count(); });

    game.Services().clientsService->StartGeneration();
    EXPECT_EQ(game.Services().clientsService->GetClientsCount(ResId::Converted_1), 1) << "the first spawns at once";
    for (int second = 0; second < 120 && sold == 0; ++second) engine().StepSeconds(1.f);
    EXPECT_EQ(sold, 2) << "the island's order of two juices";
    EXPECT_LT(game.SaveData()->StorageSaveData().GetStorage(ResId::Converted_1)->Count, 10);
    engine().StepSeconds(3.f);
    EXPECT_GT(Earned(game), before) << "the sale's money reached the player or the pile";
    ExpectNoError();
}

}  // namespace
