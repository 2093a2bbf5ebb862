/*
 * Checks where sale money goes: onto a pile that is kept in the save, or straight to the player
 * when he stands in range. Sales are added directly to the storage, without a client or a serve.
 * The player is moved by setting his position, and a time step then lets the pile react. Flights
 * can be held in the air and landed later, which exposes what happens between the start of a
 * transfer and its credit.
 */
#include "production/cashiers/MoneyStorageController.h"

#include <gtest/gtest.h>

#include "tests/production/cashiers/CashierTestSupport.h"

namespace zorez::production::testing {
namespace {

using currencies::CurrencyId;
using numbers::BigValue;
using resources::ResCount;
using resources::ResId;

// One hired cashier at x = -4; the pile's collection point at z = -20, range 3.
class CashPileTest : public CashiersWorld {
protected:
    CashPileTest() { save->Employees()->Value = 1; }
    MoneyStorageController& Pile() { return service->MoneyStorage(); }
    // The task is dropped, so a test sees the result through the pile, the labels and the save.
    // With flights held, the sale stays in the air until Land.
    void Sell(int price) { engine::Forget(Pile().Add(BigValue(price), {0.f, 0.7f, 0.f})); }
    void StandAtPile() { playerView->position = places.money->point; }
    void WalkAway() { playerView->position = {30.f, 0.f, 30.f}; }
};

TEST_F(CashPileTest, SalesAwayFromThePileStackUpAndAreCollectedAsTheirSum) {
    Open();
    Sell(10);
    Sell(20);
    Sell(30);
    EXPECT_EQ(Pile().Money(), BigValue(60));
    EXPECT_EQ(places.money->toPile, 3);
    EXPECT_EQ(places.money->labels.back(), BigValue(60));
    EXPECT_EQ(save->CashierStorage()->Money(), BigValue(60)) << "the pile is the save's";

    StandAtPile();
    engine().StepSeconds(0.55f);
    EXPECT_EQ(places.money->takeOvers, 1);
    EXPECT_EQ(Soft(), BigValue(60));
    EXPECT_TRUE(Pile().Money().IsZero());
    EXPECT_TRUE(places.money->labels.back().IsZero());
}

TEST_F(CashPileTest, InRangeASaleFliesStraightToThePlayer) {
    // The player is in place before the shop opens, so the sale finds him in range without any
    // time step.
    StandAtPile();
    Open();
    Sell(54);
    EXPECT_EQ(places.money->direct, 1);
    EXPECT_EQ(Soft(), BigValue(54));
    EXPECT_TRUE(Pile().Money().IsZero());
    EXPECT_EQ(places.money->toPile, 0);
}

TEST_F(CashPileTest, AnEmptyPileGivesNothing) {
    Open();
    StandAtPile();
    engine().StepSeconds(1.f);
    EXPECT_EQ(places.money->takeOvers, 0);
    EXPECT_TRUE(Soft().IsZero());
}

TEST_F(CashPileTest, AfterARestartTheStackIsRebuiltFromTheAveragePrice) {
    save->CashierStorage()->SetMoney(BigValue(500));
    prices.prices[ResId::Converted_1] = BigValue(20);
    prices.prices[ResId::Converted_2] = BigValue(40);
    Open();
    EXPECT_EQ(places.money->initialized, 1);
    EXPECT_EQ(places.money->labels.front(), BigValue(500));
    // The average of 20 and 40 is 30, and 500 / 30 = 16.67 is cut to 16 items.
    EXPECT_EQ(places.money->stack, (std::vector<int>{16}));
}

TEST_F(CashPileTest, WithoutPricesTheStackIsEmpty) {
    save->CashierStorage()->SetMoney(BigValue(500));
    // Without prices there is no average to divide by, so the stack must come out as 0 although
    // the save holds 500.
    prices.prices.clear();
    Open();
    EXPECT_EQ(places.money->stack, (std::vector<int>{0}));
}

TEST_F(CashPileTest, ReenteringDuringATakeOverCreditsTheMoneyOnce) {
    Open();
    Sell(60);
    places.money->holdFlights = true;
    StandAtPile();
    engine().StepSeconds(0.55f);
    // Leaving and coming back while the money is in the air would start a second take-over if the
    // pile did not remember the first, and 60 would be paid twice.
    WalkAway();
    engine().StepSeconds(0.55f);
    StandAtPile();
    engine().StepSeconds(0.55f);
    EXPECT_EQ(places.money->takeOvers, 1) << "no second take-over while one flies";
    places.money->Land();
    EXPECT_EQ(Soft(), BigValue(60));
    EXPECT_TRUE(Pile().Money().IsZero());
}

TEST_F(CashPileTest, ASaleLandingDuringATakeOverStaysOnThePile) {
    Open();
    Sell(60);
    places.money->holdFlights = true;
    StandAtPile();
    engine().StepSeconds(0.55f);
    WalkAway();
    engine().StepSeconds(0.55f);
    // The take-over already flying stays held, but the new sale lands at once. The pile shows 75
    // because the 60 leaves it on landing, not at take-off; landing then subtracts just those 60
    // and keeps the 15.
    places.money->holdFlights = false;
    Sell(15);
    EXPECT_EQ(Pile().Money(), BigValue(75));
    places.money->Land();
    EXPECT_EQ(Soft(), BigValue(60));
    EXPECT_EQ(Pile().Money(), BigValue(15));
}

TEST_F(CashPileTest, MoneyLandingAfterTheIslandClosedReachesNoSave) {
    Open();
    places.money->holdFlights = true;
    Sell(25);
    StandAtPile();
    engine().StepSeconds(0.55f);
    // The player is in range by now, so this sale heads for him while the earlier 25 was sent to
    // the pile. Both land after Dispose and the reset, and neither may touch the fresh save.
    Sell(40);
    service->Dispose();
    save->ResetLevelSaves();
    places.money->Land();
    EXPECT_TRUE(Soft().IsZero());
    EXPECT_TRUE(save->CashierStorage()->Money().IsZero());
}

}  // namespace
}  // namespace zorez::production::testing
