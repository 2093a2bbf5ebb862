/*
 * Hits givers through TakeDamage and checks what follows: the pay-out into currency, bag or
 * ground, the removal event, the healing after a rest and the panic passed to other givers. Givers
 * of a kind share a list, which is both what panic spreads through and what the fixture disposes
 * at the end. Healing and panic depend on the game clock, so the order of hits and clock steps
 * matters.
 */
#include "hunt/givers/GiverController.h"

#include <gtest/gtest.h>

#include "tests/hunt/givers/GiverTestSupport.h"

namespace zorez::givers {
namespace {

using resources::PickUpId;
using resources::ResId;

class GiverControllerTest : public testing::GiverWorld {
protected:
    // Dispose must leave the list itself unchanged while this loop walks it, and it runs a second
    // time here on givers a test has already disposed.
    ~GiverControllerTest() override {
        for (auto& giver : *givers)
            giver->Dispose();
    }
    // MakeGiver enters the giver in the list it is handed. Each call replaces view, so a test with
    // two givers has to keep the first one's view itself.
    std::shared_ptr<GiverController> Giver(engine::Vector3 position = {}) {
        view = NewView(position);
        auto giver = MakeGiver(view, givers);
        giver->EventRemoved.Add([this](const std::shared_ptr<GiverController>& g) { removed.push_back(g); });
        return giver;
    }
    std::vector<std::string> Ground() const {
        std::vector<std::string> ids;
        for (const auto& pickUp : factory.PickUps())
            ids.push_back(resources::ToString(pickUp->ID()));
        return ids;
    }

    std::shared_ptr<PanicDispatcher::GiverList> givers = std::make_shared<PanicDispatcher::GiverList>();
    std::shared_ptr<testing::RecordingGiverView> view;
    std::vector<std::shared_ptr<GiverController>> removed;
};

TEST_F(GiverControllerTest, TheControllerSetsUpHealthAndSpeedFromItsData) {
    auto giver = Giver({1.f, 0.f, 2.f});
    EXPECT_EQ(giver->HealthController().Health(), 30);
    EXPECT_EQ(giver->HealthController().MaxHealth(), 30);
    EXPECT_FLOAT_EQ(view->MoveSpeed(), 2.f);
    EXPECT_EQ(giver->Position(), engine::Vector3(1.f, 0.f, 2.f));
    EXPECT_FLOAT_EQ(giver->Range(), 0.f);
    EXPECT_EQ(giver->Behaviour(), nullptr) << "a kind without a provider runs no machine";
}

TEST_F(GiverControllerTest, AKillPaysEveryEntryInOrderMoneyAtOnceResourcesIntoTheBag) {
    data._pickUpId = {PickUpId::Res1_5, PickUpId::Cookie, PickUpId::Res2_1, PickUpId::Cookie,
                      PickUpId::Res5_5};
    auto giver = Giver();
    // The first hit takes the health from 30 to 20 and pays nothing; the second, of 25, is more
    // than what is left and kills.
    EXPECT_FALSE(giver->TakeDamage(10, bagController, attacker));
    EXPECT_TRUE(view->shown.empty());
    EXPECT_TRUE(giver->TakeDamage(25, bagController, attacker));

    EXPECT_EQ(view->shown,
              (std::vector<std::string>{"res Res_1 5", "money Soft 10", "res Res_2 1", "money Soft 10"}))
        << "an id with neither money nor resource pays nothing";
    EXPECT_EQ(currencyService.Count(currencies::CurrencyId::Soft), numbers::BigValue(20));
    EXPECT_EQ(bag.Count(ResId::Res_1), 5);
    EXPECT_EQ(bag.Count(ResId::Res_2), 1);
    EXPECT_TRUE(Ground().empty());
    EXPECT_EQ(view->deaths, 1);
    EXPECT_EQ(removed, (std::vector<std::shared_ptr<GiverController>>{giver}));
}

TEST_F(GiverControllerTest, APickUpThatDoesNotFitWholeLiesOnTheGroundWhole) {
    data._pickUpId = {PickUpId::Res1_5, PickUpId::Res1_1, PickUpId::Cookie};
    // Seven of the ten places are taken. Res1_5 needs five and is dropped, yet the pay-out goes
    // on: Res1_1 still fits into the three left, which brings the bag to eight, and Cookie pays
    // its 10.
    bag.Put(ResId::Res_2, 7);
    auto giver = Giver({3.f, 0.f, 1.f});
    EXPECT_TRUE(giver->TakeDamage(100, bagController, attacker));

    EXPECT_EQ(Ground(), (std::vector<std::string>{"Res1_5"})) << "three places left cannot take five";
    EXPECT_EQ(factory.PickUps().front()->Position(), engine::Vector3(3.f, 0.f, 1.f));
    EXPECT_EQ(bag.Count(ResId::Res_1), 1) << "nothing of the dropped pick-up goes into the bag";
    EXPECT_EQ(view->shown, (std::vector<std::string>{"res Res_1 1", "money Soft 10"}));
    EXPECT_EQ(currencyService.Count(currencies::CurrencyId::Soft), numbers::BigValue(10));
}

TEST_F(GiverControllerTest, WithAFullBagMoneyIsStillPaidAndEveryResourceDrops) {
    data._pickUpId = {PickUpId::Res1_1, PickUpId::Cookie, PickUpId::Res2_1};
    bag.Put(ResId::Res_3, 10);
    auto giver = Giver();
    EXPECT_TRUE(giver->TakeDamage(30, bagController, attacker));
    EXPECT_EQ(Ground(), (std::vector<std::string>{"Res1_1", "Res2_1"}));
    EXPECT_EQ(view->shown, (std::vector<std::string>{"money Soft 10"}));
    EXPECT_EQ(bag.TotalCount(), 10);
}

TEST_F(GiverControllerTest, AnEmptyPayOutStillKillsAndRemoves) {
    auto giver = Giver();
    EXPECT_TRUE(giver->TakeDamage(30, bagController, attacker));
    EXPECT_TRUE(view->shown.empty());
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(GiverControllerTest, HittingADeadOrDisposedGiverDoesNothing) {
    data._pickUpId = {PickUpId::Cookie};
    auto dead = Giver();
    auto deadView = view;
    EXPECT_TRUE(dead->TakeDamage(30, bagController, attacker));
    // Counted after the kill, so that the second hit can be shown to send nothing further to the
    // health bar.
    const std::size_t barCalls = deadView->healthView->calls.size();
    EXPECT_FALSE(dead->TakeDamage(30, bagController, attacker));
    EXPECT_EQ(deadView->healthView->calls.size(), barCalls)
        << "the pooled bar may belong to another giver now";
    EXPECT_EQ(deadView->deaths, 1);
    EXPECT_EQ(removed.size(), 1u);

    // Replaces view with the new giver's, which is why deadView was kept above; the balance stays
    // at the 10 the dead one paid.
    auto disposed = Giver();
    disposed->Dispose();
    EXPECT_FALSE(disposed->TakeDamage(30, bagController, attacker));
    EXPECT_TRUE(view->healthView->calls.empty());
    EXPECT_EQ(currencyService.Count(currencies::CurrencyId::Soft), numbers::BigValue(10))
        << "one pay-out only";
}

TEST_F(GiverControllerTest, AKillMadeInsideAHitsOwnDamageEventPaysOnce) {
    data._pickUpId = {PickUpId::Cookie};
    auto giver = Giver();
    // Lets the listener strike once, as its own hit can raise the same damage event again while it
    // is still running.
    bool hitAgain = false;
    bool killed = false;
    giver->HealthController().EventDamage().Add([&](health::IDamageAble&) {
        if (hitAgain)
            return;
        hitAgain = true;
        // Runs inside the outer TakeDamage. The inner hit kills and returns true, after which the
        // outer one has to return false and must not pay out, show a death or report a removal
        // again.
        killed = giver->TakeDamage(100, bagController, attacker);
    });
    EXPECT_FALSE(giver->TakeDamage(1, bagController, attacker)) << "the outer hit did not kill";
    EXPECT_TRUE(killed);
    EXPECT_EQ(view->shown.size(), 1u);
    EXPECT_EQ(view->deaths, 1);
    EXPECT_EQ(removed.size(), 1u);
}

TEST_F(GiverControllerTest, ALeftAloneGiverHealsFullyAfterTwentySeconds) {
    auto giver = Giver();
    giver->TakeDamage(10, bagController, attacker);
    // Stops just short of 20 s with the health still at 30 - 10 = 20; the next 0.2 s cross the
    // limit and bring back the full 30 in one go.
    engine().StepSeconds(19.9f);
    EXPECT_EQ(giver->HealthController().Health(), 20);
    engine().StepSeconds(0.2f);
    EXPECT_EQ(giver->HealthController().Health(), 30);
}

class PanicTest : public GiverControllerTest {
protected:
    // Moves the clock past its first half second, in which no panic spreads.
    void SetUp() override { engine().StepSeconds(1.f); }
    // Makes a giver that writes its name down when panic reaches it. Unlike Giver it neither sets
    // view nor reports to removed, and the list keeps the giver alive if the caller drops the
    // result.
    std::shared_ptr<GiverController> Listening(engine::Vector3 position, const std::string& name,
                                               const std::shared_ptr<PanicDispatcher::GiverList>& list) {
        auto giver = MakeGiver(NewView(position), list);
        giver->PanicDispatcher().EventPanic.Add(
            [this, name](const std::shared_ptr<interfaces::IGetPosition>& from) {
                panicked.push_back(name);
                EXPECT_EQ(from, attacker);
            });
        return giver;
    }
    std::vector<std::string> panicked;
};

TEST_F(PanicTest, AHitPanicsTheGiversOfItsKindWithinFiveUnits) {
    auto hit = Listening({0.f, 0.f, 0.f}, "hit", givers);
    Listening({5.f, 0.f, 0.f}, "at 5", givers);
    // The distance is sqrt(9 + 16) = 5, so height counts and exactly 5 is still in reach, while
    // 5.01 is not.
    Listening({0.f, 3.f, 4.f}, "at 5 in 3D", givers);
    Listening({5.01f, 0.f, 0.f}, "beyond", givers);
    // A second list stands for another kind: its giver is 1 unit away but hears nothing.
    auto others = std::make_shared<PanicDispatcher::GiverList>();
    auto otherKind = Listening({1.f, 0.f, 0.f}, "other kind", others);

    hit->TakeDamage(1, bagController, attacker);
    EXPECT_EQ(panicked, (std::vector<std::string>{"hit", "at 5", "at 5 in 3D"}));
    EXPECT_EQ((*givers)[1]->PanicDispatcher().Attacker(), attacker);
    // The fixture's destructor walks only givers, so this one is disposed here.
    otherKind->Dispose();
}

TEST_F(PanicTest, EachGiverSpreadsAtMostOncePerHalfSecond) {
    auto first = Listening({0.f, 0.f, 0.f}, "first", givers);
    auto second = Listening({1.f, 0.f, 0.f}, "second", givers);
    first->TakeDamage(1, bagController, attacker);
    engine().StepSeconds(0.3f);
    first->TakeDamage(1, bagController, attacker);
    EXPECT_EQ(panicked.size(), 2u) << "a second hit 0.3 s later spreads nothing";
    second->TakeDamage(1, bagController, attacker);
    EXPECT_EQ(panicked.size(), 4u) << "another giver spreads its own panic at the same moment";
    // Now 0.55 s have passed since first spread its own panic, which is enough, although the panic
    // from second reached it only 0.25 s ago: being scared does not restart a giver's own
    // interval.
    engine().StepSeconds(0.25f);
    first->TakeDamage(1, bagController, attacker);
    EXPECT_EQ(panicked.size(), 6u);
}

TEST_F(PanicTest, TheKillingHitSpreadsTooAndDisposalStopsListening) {
    auto hit = Listening({0.f, 0.f, 0.f}, "hit", givers);
    auto near = Listening({1.f, 0.f, 0.f}, "near", givers);
    hit->TakeDamage(30, bagController, attacker);
    EXPECT_EQ(panicked, (std::vector<std::string>{"hit", "near"}));
    near->Dispose();
    // Rules out the half-second limit as the reason for the silence that follows.
    engine().StepSeconds(1.f);
    panicked.clear();
    EXPECT_FALSE(near->TakeDamage(1, bagController, attacker));
    EXPECT_TRUE(panicked.empty());
}

// Derives from GiverControllerTest and not from PanicTest, whose SetUp would already have moved
// the clock past the moment tested here.
class EarlyPanicTest : public GiverControllerTest {};

TEST_F(EarlyPanicTest, NothingSpreadsInTheFirstHalfSecondOfTheGameClock) {
    auto giver = MakeGiver(NewView({}), givers);
    int panics = 0;
    giver->PanicDispatcher().EventPanic.Add(
        [&](const std::shared_ptr<interfaces::IGetPosition>&) { ++panics; });
    giver->TakeDamage(1, bagController, attacker);
    EXPECT_EQ(panics, 0);
    engine().StepSeconds(0.5f);
    giver->TakeDamage(1, bagController, attacker);
    EXPECT_EQ(panics, 1);
}

}  // namespace
}  // namespace zorez::givers
