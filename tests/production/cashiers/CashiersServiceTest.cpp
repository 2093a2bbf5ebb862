/*
 * Drives the cashier desks of an island through their service on a stepped engine clock and checks
 * who is hired, which desk a client gets, how lines are ordered and what a finished serve pays. A
 * test writes saved levels or grade data first, then calls Open. After that it moves the player,
 * queues clients and steps time just short of or just past a serve. Money from a serve goes to the
 * service's money storage, while recorded view calls and event lists show the order of effects. A
 * serve cut short by the player leaving or by Dispose must pay nothing.
 */
#include "production/cashiers/CashiersService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "tests/production/cashiers/CashierTestSupport.h"

namespace zorez::production::testing {
namespace {

using currencies::CurrencyId;
using numbers::BigValue;
using resources::ResCount;
using resources::ResId;

class CashiersServiceTest : public CashiersWorld {
protected:
    // The check is an EXPECT because ASSERT macros need a function returning void. When no desk is
    // found the test fails but goes on, and the returned pointer may then be null.
    std::shared_ptr<CashierController> Best() {
        std::shared_ptr<CashierController> best;
        EXPECT_TRUE(service->TryGetBestCashier(best));
        return best;
    }
    // Clients stand at z = 5, 6, 7 and so on, restarting at 5 on each call. These tests compare
    // line lengths, so the shared spots do not matter.
    void Queue(CashierController& desk, int clients) {
        for (int i = 0; i < clients; ++i) desk.AddOrder(Client({0.f, 0.f, 5.f + static_cast<float>(i)}));
    }
};

TEST_F(CashiersServiceTest, TheSavedCountHiresDesksInOrderAndTheOthersStayHidden) {
    save->Employees()->Value = 1;
    Open();
    ASSERT_EQ(service->Cashiers().size(), 1u);
    EXPECT_EQ(&service->Cashiers()[0]->View(), places.desks[0].get());
    // The desk is first hidden and then shown, so the hired desk records two activations, while
    // the second desk and the player's desk record just the hiding.
    EXPECT_EQ(places.desks[0]->activations, (std::vector<bool>{false, true}));
    EXPECT_EQ(places.desks[1]->activations, (std::vector<bool>{false}));
    EXPECT_EQ(places.playerDesk->activations, (std::vector<bool>{false}));
    EXPECT_EQ(places.playerDesk->playerView, playerView.get());
    EXPECT_FLOAT_EQ(service->Cashiers()[0]->ServeDuration(), 4.f);
}

TEST_F(CashiersServiceTest, ADeskIsChosenByTheShortestLineHiredCashiersFirst) {
    save->Employees()->Value = 2;
    Open();
    std::shared_ptr<CashierController> none;
    CashierController& first = *service->Cashiers()[0];
    CashierController& second = *service->Cashiers()[1];
    EXPECT_EQ(Best().get(), &first) << "all lines empty: the first hired cashier";

    WalkTo({0.f, 0.f, 0.f});
    ASSERT_NE(service->PlayerCashierController(), nullptr);
    CashierController& player = *service->PlayerCashierController();
    EXPECT_EQ(Best().get(), &first) << "the player's empty line does not beat an empty hired line";

    // Lines are now 2, 1 and 1. The second desk ties with the player's at one client and wins
    // because hired cashiers come first.
    Queue(first, 2);
    Queue(second, 1);
    Queue(player, 1);
    EXPECT_EQ(Best().get(), &second) << "fewest clients, hired before the player on the tie";

    // Lines are now 2, 2 and 1, so the player's desk wins on length alone.
    Queue(second, 1);
    EXPECT_EQ(Best().get(), &player) << "the player's line is strictly shorter";
}

TEST_F(CashiersServiceTest, WithoutHiredCashiersAndThePlayerAwayNoDeskIsChosen) {
    Open();
    std::shared_ptr<CashierController> desk;
    EXPECT_FALSE(service->TryGetBestCashier(desk));
    // Client b stands nearer than a but asks second. Places here follow the order of asking, so a
    // gets z = 1 and b gets z = 2, unlike a desk's own line, which sorts by distance.
    const auto a = Client({0.f, 0.f, 9.f});
    const auto b = Client({0.f, 0.f, 8.f});
    EXPECT_TRUE(engine::Vector3::Approximately(service->PositionInPlayerWaitLine(a), {0.f, 0.f, 1.f}));
    EXPECT_TRUE(engine::Vector3::Approximately(service->PositionInPlayerWaitLine(b), {0.f, 0.f, 2.f}));
    EXPECT_EQ(service->PlayerWaitingClientsCount(), 2);
    // With nobody hired, the player standing at the desk is what makes a desk available at all.
    WalkTo({0.f, 0.f, 0.f});
    EXPECT_TRUE(service->TryGetBestCashier(desk));
    PressJoystick();
    EXPECT_EQ(service->PlayerWaitingClientsCount(), 0) << "leaving the desk empties the waiting line";
}

TEST_F(CashiersServiceTest, TheLineIsSortedNearestFirstAndSpacedOneUnitFromTheClientPoint) {
    save->Employees()->Value = 1;
    Open();
    CashierController& desk = *service->Cashiers()[0];
    const auto far = Client({-4.f, 0.f, 6.f});
    const auto near = Client({-4.f, 0.f, 2.f});
    // The far client joins first on purpose: if the line kept the order of joining, the near one
    // would end up at index 1 and the checks below would fail.
    desk.AddOrder(far);
    desk.AddOrder(near);
    EXPECT_TRUE(desk.IsThisOrderTurn(*near));
    EXPECT_EQ(desk.GetOrderIndex(*far), 1);
    EXPECT_TRUE(engine::Vector3::Approximately(desk.PositionByOrder(*near), {-4.f, 0.f, 0.f}));
    EXPECT_TRUE(engine::Vector3::Approximately(desk.PositionByOrder(*far), {-4.f, 0.f, 1.f}));
    // The client at index i stands i units from the client point at z = 0, so with two in line the
    // next free spot is z = 2.
    EXPECT_TRUE(engine::Vector3::Approximately(desk.LastPositionInLine(), {-4.f, 0.f, 2.f}));
    desk.RemoveOrder(*near);
    EXPECT_TRUE(desk.IsThisOrderTurn(*far));
}

TEST_F(CashiersServiceTest, ThePlayerServesInAFifthOfTheServeTime) {
    Open();
    WalkTo({0.f, 0.f, 0.f});
    CashierController& desk = *service->PlayerCashierController();
    // The base serve time is 4 seconds, and a fifth of that is 0.8. The steps below stop at 0.75,
    // still serving, and at 0.85, done.
    EXPECT_FLOAT_EQ(desk.ServeDuration(), 0.8f);
    const auto client = Client({0.f, 0.f, 1.f}, {ResCount(ResId::Converted_1, 2)});
    desk.AddOrder(client);
    const engine::Task<> serve = desk.ProcessOrder(client);
    EXPECT_EQ(places.playerDesk->sellsStarted, 1);
    engine().StepSeconds(0.75f);
    EXPECT_FALSE(serve.IsCompleted());
    engine().StepSeconds(0.1f);
    EXPECT_TRUE(serve.IsCompleted());
    EXPECT_EQ(places.playerDesk->sellsFinished, 1);
    EXPECT_TRUE(desk.IsEmpty());
    // Two items at 10 each give 20. The money stays in the storage because the player is at the
    // desk, out of reach of the pile.
    EXPECT_EQ(service->MoneyStorage().Money(), BigValue(20));
    ASSERT_EQ(places.money->froms.size(), 1u);
    EXPECT_TRUE(engine::Vector3::Approximately(places.money->froms[0], {0.f, 0.7f, 0.f}))
        << "the money flies from 0.7 above the client point";
}

TEST_F(CashiersServiceTest, PressingTheJoystickMidServePaysNothing) {
    Open();
    WalkTo({0.f, 0.f, 0.f});
    std::vector<std::string> events;
    service->EventPlayerRemoved.Add([&](CashierController&) { events.push_back("removed"); });
    service->EventCashiersCountChanged.Add([&] { events.push_back("count"); });
    service->EventSell.Add([&](const ResCount&) { events.push_back("sell"); });
    // This reference is used up to the press and not afterwards, since the service then gives up
    // the player's desk and returns null for it.
    CashierController& desk = *service->PlayerCashierController();
    const auto client = Client({0.f, 0.f, 1.f});
    desk.AddOrder(client);
    const engine::Task<> serve = desk.ProcessOrder(client);
    // Half of the 0.8 second serve has passed at this point, so the press falls inside it.
    engine().StepSeconds(0.4f);
    PressJoystick();
    EXPECT_EQ(events, (std::vector<std::string>{"removed", "count"}));
    EXPECT_EQ(service->PlayerCashierController(), nullptr);
    EXPECT_EQ(places.playerDesk->activations.back(), false);
    // Stepping to 1.4 seconds in total goes past the moment the serve would have ended, which
    // shows that the payment was dropped and not merely delayed.
    engine().StepSeconds(1.f);
    EXPECT_TRUE(serve.IsCanceled());
    EXPECT_TRUE(service->MoneyStorage().Money().IsZero());
    EXPECT_EQ(places.money->toPile, 0);
}

TEST_F(CashiersServiceTest, TakingTheDeskRaisesAddedThenPlayerAddedThenCountChanged) {
    Open();
    std::vector<std::string> events;
    service->EventCashierAdded.Add([&](CashierController&) { events.push_back("added"); });
    service->EventPlayerAdded.Add([&](CashierController&) { events.push_back("player"); });
    service->EventCashiersCountChanged.Add([&] { events.push_back("count"); });
    WalkTo({0.f, 0.f, 0.f});
    // The target is still close enough to take the desk again. Leaving shows up as a lone "count"
    // because this test does not listen to EventPlayerRemoved; the release then adds "added",
    // "player" and "count".
    WalkTo({0.5f, 0.f, 0.f});
    EXPECT_EQ(events,
              (std::vector<std::string>{"added", "player", "count", "count", "added", "player", "count"}))
        << "the press leaves the desk and the release takes it again";
    events.clear();

    Give(CurrencyId::Gems, 5);
    ASSERT_TRUE(service->CashCountLevelUpService().TryLevelUp());
    // A hired desk raises no "player" event, and the player's own desk is not taken anew, so the
    // hire adds two entries.
    EXPECT_EQ(events, (std::vector<std::string>{"added", "count"}));
    EXPECT_EQ(places.desks[0]->isActive, true);
}

// One price case: the two saved grade levels, the profit factor that level 1 stands for, the item
// count of the order line and the money expected on the pile.
struct PriceCase {
    int profitLevel;
    int storageProfitLevel;
    float profit;
    int count;
    int expected;
};

class UnitPriceTest : public CashiersServiceTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(UnitPriceTest, AnOrderLinePaysTheTruncatedUnitPriceTimesItsCountAsOneItem) {
    const PriceCase c = GetParam();
    // Level 0 has factor 1 and a price for the next step; level 1, the last, has the case's factor
    // and no price. A case with profitLevel 0 therefore ignores its profit value.
    data._profitPercentByLevel = grades::MultiCurrencyLevelDataList<float>(
        {{{currencies::Price(CurrencyId::Soft, BigValue(50))}, 1.f}, {{}, c.profit}});
    save->Employees()->Value = 1;
    save->Profit()->Value = c.profitLevel;
    save->StorageProfit()->Value = c.storageProfitLevel;
    Open();
    CashierController& desk = *service->Cashiers()[0];
    std::vector<int> sold;
    service->EventSell.Add([&](const ResCount& line) { sold.push_back(line.Count()); });
    const auto client = Client({-4.f, 0.f, 1.f}, {ResCount(ResId::Converted_1, c.count)});
    desk.AddOrder(client);
    engine::Forget(desk.ProcessOrder(client));
    // The serve takes 4 seconds at the base grade, so 4.1 is just enough to finish it.
    engine().StepSeconds(4.1f);
    EXPECT_EQ(places.money->toPile, 1);
    EXPECT_EQ(service->MoneyStorage().Money(), BigValue(c.expected));
    EXPECT_EQ(sold, (std::vector<int>{c.count}));
}

// First case: 10 × 1.5 = 15, 15 × 1.2 = 18, times 3 gives 54. Second: the factor is slightly under
// 0.7, so 10 times it is just below 7 and truncates to 6; rounding, or multiplying in float, would
// give 7. Third: level 0 keeps factor 1, so 2 × 10 = 20.
INSTANTIATE_TEST_SUITE_P(Prices, UnitPriceTest,
                         ::testing::Values(PriceCase{1, 1, 1.5f, 3, 54},  // 3 × ⌊⌊10 × 1.5⌋ × 1.2⌋
                                           PriceCase{1, 0, 0.7f, 1, 6},   // 0.7f widened is just below 0.7
                                           PriceCase{0, 0, 1.5f, 2, 20}),
                         [](const ::testing::TestParamInfo<PriceCase>& param) {
                             // The expected sum forms the test's name, so it must differ between
                             // cases, because GoogleTest rejects duplicate names. It must also not
                             // be negative, as a minus sign is not allowed there.
                             return "Pays" + std::to_string(param.param.expected);
                         });

TEST_F(CashiersServiceTest, AnOrderOfTwoLinesPaysTwoItemsAndAMissingConverterSellsAtZero) {
    save->Employees()->Value = 1;
    Open();
    CashierController& desk = *service->Cashiers()[0];
    const auto client =
        Client({-4.f, 0.f, 1.f}, {ResCount(ResId::Converted_2, 2), ResCount(ResId::Converted_3, 1)});
    desk.AddOrder(client);
    engine::Forget(desk.ProcessOrder(client));
    engine().StepSeconds(4.1f);
    // Each order line sends its own item to the pile, even the line worth zero. The 40 comes
    // wholly from two Converted_2 at 20 each.
    EXPECT_EQ(places.money->toPile, 2);
    EXPECT_EQ(service->MoneyStorage().Money(), BigValue(40));
    EXPECT_TRUE(log.Contains("CashierController: Converter not found for ResId Converted_3"));
}

TEST_F(CashiersServiceTest, GradesReachEveryDeskAndThePricePanels) {
    save->Employees()->Value = 1;
    Open();
    EXPECT_EQ(prices.multipliers.back(), 1.f);
    Give(CurrencyId::Soft, 200);
    ASSERT_TRUE(service->ProfitLevelUpService().TryLevelUp());
    ASSERT_TRUE(service->StorageProfitLevelUpService().TryLevelUp());
    // Both factors multiply into the one value the panels get, 1.8, and the unit price follows it:
    // 10 becomes 15, then 18.
    EXPECT_FLOAT_EQ(prices.multipliers.back(), 1.5f * 1.2f);
    EXPECT_EQ(service->Cashiers()[0]->GetPrice(ResId::Converted_1), BigValue(18));

    WalkTo({0.f, 0.f, 0.f});
    EXPECT_EQ(service->PlayerCashierController()->GetPrice(ResId::Converted_1), BigValue(18))
        << "a new desk sells at the current factors";
    // The upgrade halves the hired desk's time from 4 to 2 seconds. The player's desk was created
    // before it and stays at 0.8, not 0.4.
    ASSERT_TRUE(service->ServeTimeLevelUpService().TryLevelUp());
    EXPECT_FLOAT_EQ(service->Cashiers()[0]->ServeDuration(), 2.f);
    EXPECT_FLOAT_EQ(service->PlayerCashierController()->ServeDuration(), 0.8f)
        << "the player's desk keeps the time it got";
}

TEST_F(CashiersServiceTest, MoreHiredCashiersThanDesksStopsAtTheLastDesk) {
    // The single level hires three cashiers while the island has two desks, so the service must
    // stop at two and log the gap instead of indexing past the last desk.
    data._cashiersCountByLevel = grades::LevelDataList<int>({{BigValue(0), 3}});
    Open();
    EXPECT_EQ(service->Cashiers().size(), 2u);
    EXPECT_TRUE(log.Contains("CashiersService: 3 cashiers hired but the island has 2 cashier desks"));
}

TEST_F(CashiersServiceTest, TheGradePlaceIsShownForTwoSecondsOfRealTime) {
    Open();
    // Game time is frozen, so a wait measured in scaled time would never end here. The two steps
    // reach 1.9 and 2.1 seconds, on either side of the limit.
    engine().SetTimeScale(0.f);
    const engine::Task<> show = service->ShowCashiersGradePlace(engine::CancellationToken::None());
    EXPECT_EQ(places.gradePlace->camera, (std::vector<bool>{true}));
    engine().StepSeconds(1.9f);
    EXPECT_FALSE(show.IsCompleted());
    engine().StepSeconds(0.2f);
    EXPECT_TRUE(show.IsCompleted());
    EXPECT_EQ(places.gradePlace->camera, (std::vector<bool>{true, false}));
}

TEST_F(CashiersServiceTest, DisposingADeskMidServeEndsItUnpaid) {
    save->Employees()->Value = 1;
    Open();
    CashierController& desk = *service->Cashiers()[0];
    const auto client = Client({-4.f, 0.f, 1.f});
    desk.AddOrder(client);
    const engine::Task<> serve = desk.ProcessOrder(client);
    engine().StepSeconds(1.f);
    // Dispose comes one second into a four second serve. The step after it reaches five seconds,
    // past the time at which payment would have come, and the desk reference is not touched again.
    service->Dispose();
    engine().StepSeconds(4.f);
    EXPECT_TRUE(serve.IsCanceled());
    EXPECT_EQ(places.money->toPile, 0);
}

}  // namespace
}  // namespace zorez::production::testing
