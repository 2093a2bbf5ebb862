/*
 * Follows one client at a time from the shelf through the desk to home, with cashiers, storages
 * and money pile working together. Shelves and the saved cashier count are set before OpenShop,
 * then Spawn starts the client and time steps carry it along. The view records walks, moods and
 * sadness values, and the completed list shows who got home. Interruptions are the main concern:
 * an empty shelf, a player leaving mid-serve, a client ended early and a cashiers service released
 * under a live client.
 */
#include "production/clients/ClientController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/production/clients/ClientsWorld.h"

namespace zorez::production::testing {
namespace {

using numbers::BigValue;
using resources::ResCount;
using resources::ResId;

class ClientControllerTest : public ClientsWorld {
protected:
    // Searches the whole walk history, not just the latest target, so it still holds after the
    // client has moved on.
    static bool Walked(const MoodClientView& view, engine::Vector3 point) {
        return std::any_of(view.walks.begin(), view.walks.end(),
                           [point](engine::Vector3 p) { return engine::Vector3::Approximately(p, point); });
    }
};

TEST_F(ClientControllerTest, AtAnEmptyShelfTheClientLeavesAngryAfter350TicksAndPaysNothing) {
    Shelf(ResId::Converted_1, 0.f, 0);
    OpenShop();
    MoodClientView* view = nullptr;
    Spawn({ResCount(ResId::Converted_1, 1)}, view);
    EXPECT_TRUE(Walked(*view, {0.f, 0.f, 1.f})) << "the first place is one unit in front of the shelf";
    // Patience runs in ticks of 0.1 seconds, so 350 ticks are 35 seconds. The steps stop at 34.95,
    // after 349 ticks, and at 35.05, when the last tick brings sadness to 1.
    engine().StepSeconds(34.95f);
    EXPECT_EQ(view->angry, 0);
    EXPECT_EQ(view->sadness.size(), 349u);
    engine().StepSeconds(0.1f);
    EXPECT_EQ(view->angry, 1);
    EXPECT_EQ(view->sadness.size(), 350u);
    EXPECT_FLOAT_EQ(view->sadness.back(), 1.f);
    EXPECT_TRUE(engine::Vector3::Approximately(view->walks.back(), {0.f, 0.f, 20.f})) << "it walks home";
    EXPECT_EQ(completed, (std::vector<std::string>{"home"}));
    EXPECT_EQ(view->disabled, 1);
    EXPECT_TRUE(Pile().IsZero());
    EXPECT_EQ(storages->GetController(ResId::Converted_1).Count(), 0);
}

TEST_F(ClientControllerTest, OneItemReceivedAndTheClientNeverLeaves) {
    Shelf(ResId::Converted_1, 0.f, 1);
    OpenShop();
    MoodClientView* view = nullptr;
    const auto client = Spawn({ResCount(ResId::Converted_1, 2)}, view);
    // The client wants two, gets the one on the shelf and keeps waiting for the other. 100 seconds
    // is far beyond the 35 after which an empty-handed client leaves.
    engine().StepSeconds(100.f);
    EXPECT_EQ(view->angry, 0);
    EXPECT_EQ(client->ClientDataController().Data().State()[0].Count(), 1);
    EXPECT_TRUE(std::all_of(view->sadness.begin(), view->sadness.end(), [](float s) { return s == 0.f; }))
        << "patience stays at 0 once anything was handed over";
    EXPECT_TRUE(completed.empty());
}

TEST_F(ClientControllerTest, WithNoDeskTheServedClientWaitsInFrontOfThePlayersDeskUntilThePlayerServes) {
    Shelf(ResId::Converted_1, 0.f, 5);
    OpenShop();
    MoodClientView* view = nullptr;
    Spawn({ResCount(ResId::Converted_1, 1)}, view);
    engine().StepSeconds(2.f);
    EXPECT_EQ(view->happy, 1);
    EXPECT_TRUE(Walked(*view, {0.f, 0.f, -9.f})) << "one unit in front of the player's desk";
    EXPECT_TRUE(engine::Vector3::Approximately(view->Direction(), {0.f, 0.f, -1.f})) << "facing the desk";
    EXPECT_EQ(cashiers->PlayerWaitingClientsCount(), 1);
    // The line does not move without a cashier: ten more seconds bring neither a serve nor a walk
    // home.
    engine().StepSeconds(10.f);
    EXPECT_TRUE(completed.empty());

    WalkTo({0.f, 0.f, -10.f});
    engine().StepSeconds(1.f);
    ASSERT_NE(cashiers->PlayerCashierController(), nullptr);
    EXPECT_EQ(cashiers->PlayerCashierController()->OrdersCount(), 1) << "the next poll finds the player's desk";
    engine().StepSeconds(2.f);
    EXPECT_EQ(Pile(), BigValue(10));
    EXPECT_EQ(completed, (std::vector<std::string>{"home"}));
}

TEST_F(ClientControllerTest, PressingTheJoystickMidServePaysNothingAndTheClientQueuesAgain) {
    Shelf(ResId::Converted_1, 0.f, 5);
    OpenShop();
    WalkTo({0.f, 0.f, -10.f});
    MoodClientView* view = nullptr;
    Spawn({ResCount(ResId::Converted_1, 1)}, view);
    engine().StepSeconds(0.3f);
    // These two asserts make sure the press below falls inside the 0.8 second serve; otherwise the
    // test would prove nothing about interrupting it.
    ASSERT_EQ(places.playerDesk->sellsStarted, 1) << "the serve has begun";
    ASSERT_EQ(places.playerDesk->sellsFinished, 0);
    input->OnMovePointerDown();
    engine().StepSeconds(3.f);
    EXPECT_TRUE(Pile().IsZero());
    EXPECT_EQ(cashiers->PlayerWaitingClientsCount(), 1) << "back in the waiting line";
    EXPECT_TRUE(completed.empty());

    // The position is set before the release because letting go of the joystick is what takes the
    // desk again.
    playerView->position = {0.f, 0.f, -10.f};
    input->OnMovePointerUp();
    engine().StepSeconds(3.f);
    EXPECT_EQ(Pile(), BigValue(10)) << "paid once";
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(ClientControllerTest, AHireSendsWaitingClientsToTheNewDesk) {
    Shelf(ResId::Converted_1, 0.f, 5);
    OpenShop();
    MoodClientView* view = nullptr;
    Spawn({ResCount(ResId::Converted_1, 1)}, view);
    engine().StepSeconds(2.f);
    currencyService.Add(currencies::CurrencyId::Gems, BigValue(5));
    ASSERT_TRUE(cashiers->CashCountLevelUpService().TryLevelUp());
    // One second is enough for the waiting client to look at the desks again and join the new one,
    // but not for the 4 second serve to end, so its order still counts.
    engine().StepSeconds(1.f);
    ASSERT_EQ(cashiers->Cashiers().size(), 1u);
    EXPECT_EQ(cashiers->Cashiers()[0]->OrdersCount(), 1);
    engine().StepSeconds(5.f);
    EXPECT_EQ(Pile(), BigValue(10));
    EXPECT_EQ(places.desks[0]->sellsFinished, 1);
}

TEST_F(ClientControllerTest, EndingAClientMidServeStillPaysButItDoesNotWalkHome) {
    cashierSave->Employees()->Value = 1;
    Shelf(ResId::Converted_1, 0.f, 5);
    OpenShop();
    MoodClientView* view = nullptr;
    const auto client = Spawn({ResCount(ResId::Converted_1, 3)}, view);
    engine().StepSeconds(3.f);
    ASSERT_EQ(places.desks[0]->sellsStarted, 1);
    // The serve belongs to the desk, not to the client, so it runs to its end and pays 3 × 10 =
    // 30. What stops is the client's own course, hence no walk home.
    client->Dispose();
    engine().StepSeconds(5.f);
    EXPECT_EQ(Pile(), BigValue(30));
    EXPECT_TRUE(completed.empty());
}

TEST_F(ClientControllerTest, AnOrderLineWithoutAStorageSendsTheClientHomeAngry) {
    Shelf(ResId::Converted_1, 0.f, 5);
    OpenShop();
    MoodClientView* view = nullptr;
    Spawn({ResCount(ResId::Converted_3, 1)}, view);
    // No time step comes before these checks: the missing storage is found during Spawn, and the
    // client is angry and home at once instead of using up its patience.
    EXPECT_EQ(view->angry, 1);
    EXPECT_TRUE(log.Contains("DoStorageInteraction: No storage found for ResId Converted_3"));
    EXPECT_EQ(completed.size(), 1u);
}

// Waiting in front of the player's desk or in the middle of a hired cashier's
// serve, a client holds no share of the cashiers service: released with the
// island, the service is freed, and the client's next look at the desks ends it.
TEST_F(ClientControllerTest, AClientInLineLetsTheCashiersServiceGoAndEndsWithIt) {
    const struct {
        const char* name;
        int hired;
    } cases[] = {{"waiting in front of the player's desk", 0}, {"mid-serve at a hired desk", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new save for each case keeps the hired count of one from reaching the next.
        cashierSave = std::make_shared<saves::CashiersSaveData>();
        cashierSave->Employees()->Value = c.hired;
        Shelf(ResId::Converted_1, 0.f, 5);
        OpenShop();
        MoodClientView* view = nullptr;
        const auto client = Spawn({ResCount(ResId::Converted_1, 1)}, view);
        // Three seconds put the first case in the waiting line and the second inside its 4 second
        // serve.
        engine().StepSeconds(3.f);
        ASSERT_EQ(c.hired == 0 ? cashiers->PlayerWaitingClientsCount() : cashiers->Cashiers()[0]->OrdersCount(), 1);
        // The weak pointer shows whether anything still shares the service once the test lets go
        // of its own share. The client is alive at that moment, so a strong reference held by it
        // or its waiting task would show here.
        const std::weak_ptr<CashiersService> watch = cashiers;
        cashiers->Dispose();
        cashiers.reset();
        EXPECT_TRUE(watch.expired());
        const std::size_t walks = view->walks.size();
        engine().StepSeconds(10.f);
        EXPECT_EQ(view->walks.size(), walks) << "the client walks nowhere after its desks are gone";
        EXPECT_TRUE(completed.empty());
        storages->Dispose();
        storages.reset();
    }
}

}  // namespace
}  // namespace zorez::production::testing
