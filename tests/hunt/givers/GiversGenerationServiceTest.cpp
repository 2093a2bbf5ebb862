/*
 * Checks the service that creates givers, lists them by kind, refills those lists over game time
 * and drops the dead. A test first adjusts spawn points or static data, then calls Start, which
 * builds the service and attaches two listeners, and after that creates, kills or steps the clock.
 * The created vector gives the givers in order of creation, and removedWhileListed gives the
 * length of a kind's list at the moment of each removal event. Nothing moves in time unless a test
 * steps the engine.
 */
#include "hunt/givers/GiversGenerationService.h"

#include <gtest/gtest.h>

#include "hunt/givers/GiverChecker.h"
#include "tests/hunt/givers/GenerationTestSupport.h"

namespace zorez::givers {
namespace {

using GiverPtr = GiversGenerationService::GiverPtr;

class GiversGenerationServiceTest : public testing::GenerationWorld {
protected:
    GiversGenerationServiceTest() {
        // Both kinds have data, but only Giver1 is in _generateIds. Generation therefore fills
        // Giver1 up to four, while a Giver2 appears in these tests only through CreateNewGiver.
        AddKind(GiverId::Giver1, 4, {0.f, 0.f, 0.f});
        AddKind(GiverId::Giver2, 2, {20.f, 0.f, 0.f});
        staticData._generateIds = {GiverId::Giver1};
    }
    GiversGenerationService& Start() {
        GiversGenerationService& givers = StartService();
        givers.EventUnitCreated.Add([this](const GiverPtr& g) { created.push_back(g); });
        // The list is measured inside the event, not after it, so the recorded number shows
        // whether the giver was still registered while listeners ran.
        givers.EventUnitRemoved.Add(
            [this](const GiverPtr& g) { removedWhileListed.push_back(service->GetGivers(g->Id())->size()); });
        return givers;
    }

    // These shared pointers keep killed givers alive, so a test can still ask them for their state
    // after the service has let go.
    std::vector<GiverPtr> created;
    std::vector<std::size_t> removedWhileListed;
};

TEST_F(GiversGenerationServiceTest, GenerationFillsAtOnceAndRefillsOneGiverPerPass) {
    GiversGenerationService& givers = Start();
    EXPECT_EQ(givers.Count(GiverId::Giver1), 0) << "nothing appears before generation starts";
    givers.StartGeneration();
    EXPECT_EQ(givers.Count(GiverId::Giver1), 4) << "the fill runs inside the call";
    EXPECT_EQ(created.size(), 4u);

    // Passes come every 3 s from the start. The two deaths at 1 s leave 2 givers; the step to 3.1
    // s crosses the pass at 3 s and gives 3; 5.8 s is still before the next pass; 6.2 s is past
    // the one at 6 s and gives 4.
    engine().StepSeconds(1.f);
    Kill(created[0]);
    Kill(created[1]);
    EXPECT_EQ(givers.Count(GiverId::Giver1), 2);
    engine().StepSeconds(2.1f);
    EXPECT_EQ(givers.Count(GiverId::Giver1), 3) << "one giver at the next pass";
    engine().StepSeconds(2.7f);
    EXPECT_EQ(givers.Count(GiverId::Giver1), 3);
    engine().StepSeconds(0.4f);
    EXPECT_EQ(givers.Count(GiverId::Giver1), 4) << "and one more a pass (3 s) later";
    // Three more passes, at 9, 12 and 15 s, add nothing because the kind is already at its
    // maximum.
    engine().StepSeconds(9.f);
    EXPECT_EQ(givers.Count(GiverId::Giver1), 4);
    EXPECT_EQ(givers.Count(GiverId::Giver2), 0) << "a kind outside the generated ones never appears";
}

TEST_F(GiversGenerationServiceTest, AKindOutsideTheGeneratedOnesIsNeverToppedUp) {
    GiversGenerationService& givers = Start();
    const GiverPtr made = givers.CreateNewGiver(GiverId::Giver2);
    ASSERT_NE(made, nullptr);
    givers.StartGeneration();
    Kill(made);
    // Ten seconds cover the passes at 3, 6 and 9 s, so a refill of Giver2 would have had three
    // chances to show.
    engine().StepSeconds(10.f);
    EXPECT_EQ(givers.Count(GiverId::Giver2), 0);
}

TEST_F(GiversGenerationServiceTest, KindsOutsideTheDataHaveNoList) {
    GiversGenerationService& givers = Start();
    EXPECT_EQ(givers.Count(GiverId::Giver5), 0);
    // An unknown kind yields an empty list, not a null pointer. The same list is looked at again
    // after the failed creation, to show that the failure added nothing to it.
    const auto none = givers.GetGivers(GiverId::Giver5);
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(givers.CreateNewGiver(GiverId::Giver5, {}), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Giver data with id Giver5 was not found"));
    EXPECT_TRUE(none->empty());
    EXPECT_TRUE(created.empty());
}

TEST_F(GiversGenerationServiceTest, ANewGiverStandsInItsHomeAreaOrAtTheGivenPoint) {
    spawnPoints.Find(GiverId::Giver1)->get()->transform()->SetPosition({5.f, 2.f, 5.f});
    GiversGenerationService& givers = Start();
    // Thirty givers are made although generation stops at four: the maximum limits the fill, not
    // direct calls to CreateNewGiver.
    for (int i = 0; i < 30; ++i) {
        const GiverPtr giver = givers.CreateNewGiver(GiverId::Giver1);
        const engine::Vector3 p = giver->Position();
        EXPECT_FLOAT_EQ(p.y, 2.f);
        // The bound is the squared radius of the home area, 3 * 3 = 9, with a little room for
        // float rounding. Height is checked apart, since it must equal that of the spawn point.
        EXPECT_LE(engine::Vector3::SqrDistance(p, {5.f, 2.f, 5.f}), 9.f + 1e-4f);
    }
    const GiverPtr byTree = givers.CreateNewGiver(GiverId::Giver1, {40.f, 0.f, 1.f});
    EXPECT_EQ(byTree->Position(), engine::Vector3(40.f, 0.f, 1.f));
    EXPECT_EQ(byTree->SpawnPoint(), spawnPoints.Find(GiverId::Giver1)->get())
        << "home is still the kind's area";
    EXPECT_FLOAT_EQ(byTree->View().MoveSpeed(), 1.5f);
}

TEST_F(GiversGenerationServiceTest, WithoutAViewOrASpawnPointNoGiverIsMade) {
    // Each kind lacks exactly one thing: Giver2 keeps its spawn point but gets a template without
    // a view, and Giver1 keeps its view but loses its spawn point. Each logged error thus has a
    // single cause.
    staticData._data.Find(GiverId::Giver2)->_view = engine::Engine::CreateTemplate("Plain");
    spawnPoints.Remove(GiverId::Giver1);
    GiversGenerationService& givers = Start();
    EXPECT_EQ(givers.CreateNewGiver(GiverId::Giver2), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Can't find giver view in pool with name Plain"));
    EXPECT_EQ(givers.CreateNewGiver(GiverId::Giver1), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Spawn point with id Giver1 not found"));
    // The fill happens inside this call, and the count can never reach four here. A loop that only
    // stopped at the maximum would not return.
    givers.StartGeneration();
    EXPECT_EQ(givers.Count(GiverId::Giver1), 0) << "the fill gives up on a kind it cannot make";
    EXPECT_TRUE(created.empty());
}

TEST_F(GiversGenerationServiceTest, ADeadGiverLeavesTheRegistryAfterItsRemovalEvent) {
    GiversGenerationService& givers = Start();
    const GiverPtr older = givers.CreateNewGiver(GiverId::Giver1);
    const GiverPtr newer = givers.CreateNewGiver(GiverId::Giver1);
    GiverPtr first;
    ASSERT_TRUE(givers.TryGetFirstUnit(GiverId::Giver1, first));
    EXPECT_EQ(first, older);

    EXPECT_TRUE(Kill(older));
    EXPECT_EQ(removedWhileListed, (std::vector<std::size_t>{2})) << "still listed while listeners run";
    EXPECT_TRUE(older->IsDisposed());
    EXPECT_EQ(*givers.GetGivers(GiverId::Giver1), (std::vector<GiverPtr>{newer}));
    // One death pays 10 Soft. The test of nested kills below counts in the same unit.
    EXPECT_EQ(currencyService.Count(currencies::CurrencyId::Soft), numbers::BigValue(10));
    EXPECT_FALSE(givers.TryGetFirstUnit(GiverId::Giver2, first));
}

TEST_F(GiversGenerationServiceTest, RangeQueriesCoverEveryKindAndIncludeTheEdge) {
    GiversGenerationService& givers = Start();
    // From the origin, a lies at exactly 5 (3, 0, 4), b at 5, c at 1 and the last giver at 5.01,
    // just outside. The result is ordered by kind and then by creation: a was made first but comes
    // last as a Giver2, and c is nearest but follows b.
    const GiverPtr a = givers.CreateNewGiver(GiverId::Giver2, {3.f, 0.f, 4.f});
    const GiverPtr b = givers.CreateNewGiver(GiverId::Giver1, {0.f, 5.f, 0.f});
    const GiverPtr c = givers.CreateNewGiver(GiverId::Giver1, {1.f, 0.f, 0.f});
    givers.CreateNewGiver(GiverId::Giver1, {0.f, 0.f, 5.01f});
    EXPECT_EQ(givers.InRange({}, 5.f), (std::vector<GiverPtr>{b, c, a})) << "kinds in registry order";
}

TEST_F(GiversGenerationServiceTest, AWaitForAGiverTakesTheOldestOrTheNextOfItsKind) {
    GiversGenerationService& givers = Start();
    const GiverPtr older = givers.CreateNewGiver(GiverId::Giver1);
    givers.CreateNewGiver(GiverId::Giver1);
    engine::Task<GiverPtr> atOnce = givers.GiverAsync(GiverId::Giver1, {});
    ASSERT_TRUE(atOnce.IsCompleted());
    EXPECT_EQ(atOnce.Result(), older);

    // Start has already attached a listener of its own, so the count is compared with this
    // baseline and not with zero. A wait adds its own listener and must remove it both when it
    // completes and when it is cancelled.
    const std::size_t listeners = givers.EventUnitCreated.ListenerCount();
    engine::Task<GiverPtr> next = givers.GiverAsync(GiverId::Giver2, {});
    givers.CreateNewGiver(GiverId::Giver1);
    EXPECT_FALSE(next.IsCompleted()) << "givers of other kinds are ignored";
    const GiverPtr made = givers.CreateNewGiver(GiverId::Giver2, {1.f, 0.f, 1.f});
    ASSERT_TRUE(next.IsCompleted());
    EXPECT_EQ(next.Result(), made);
    EXPECT_EQ(givers.EventUnitCreated.ListenerCount(), listeners);

    engine::CancellationTokenSource source;
    engine::Task<GiverPtr> cancelled = givers.GiverAsync(GiverId::Giver5, source.Token());
    // The wait is for a kind without data, so no giver could end it. Cancelling finishes it inside
    // the call, without an engine step.
    source.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_EQ(givers.EventUnitCreated.ListenerCount(), listeners) << "no listener left behind";
}

TEST_F(GiversGenerationServiceTest, DisposalDisposesEveryGiverQuietlyAndStopsGeneration) {
    GiversGenerationService& givers = Start();
    givers.StartGeneration();
    const std::vector<GiverPtr> alive = created;
    engine::CancellationTokenSource source;
    // This wait is still open when the service is disposed, and its own token must be able to end
    // it afterwards.
    engine::Task<GiverPtr> waiting = givers.GiverAsync(GiverId::Giver2, source.Token());
    givers.Dispose();
    for (const GiverPtr& giver : alive)
        EXPECT_TRUE(giver->IsDisposed());
    EXPECT_TRUE(removedWhileListed.empty());
    EXPECT_EQ(givers.Count(GiverId::Giver1), 0);
    // Long enough for three passes, so a refill that outlived disposal would make created grow
    // beyond four.
    engine().StepSeconds(10.f);
    EXPECT_EQ(created.size(), 4u);
    source.Cancel();
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_FALSE(Kill(alive[0]));
}

// Kills made from inside damage, death and removal events, with controllers
// kept by a checker's list after death: the asan build proves no freed
// controller is touched.
TEST_F(GiversGenerationServiceTest, GiversKilledFromInsideTheirOwnEventsStayValid) {
    GiversGenerationService& givers = Start();
    givers.StartGeneration();
    const std::vector<GiverPtr> four = created;
    class Scanner final : public interfaces::IGetDirection {
    public:
        engine::Vector3 Position() const override { return {}; }
        engine::Vector3 Direction() const override { return engine::Vector3::Forward(); }
    } scanner;
    GiverChecker checker(50.f, scanner, givers, 0.2f);
    // The range of 50 takes in the whole home area, and the checker has its list filled as soon as
    // it is built, before any step.
    ASSERT_EQ(checker.InRange().size(), 4u);

    // One hit sets off a chain: damage to four[0] kills four[0], its death kills four[1], and the
    // removal of four[1] kills four[2]. All of this runs before the outer TakeDamage returns. Only
    // four[3] is left alive.
    four[0]->HealthController().EventDamage().Add([&](health::IDamageAble&) { Kill(four[0]); });
    four[0]->HealthController().EventDeath().Add([&](health::IDamageAble&) { Kill(four[1]); });
    givers.EventUnitRemoved.Add([&](const GiverPtr& g) {
        if (g == four[1])
            Kill(four[2]);
    });
    EXPECT_FALSE(four[0]->TakeDamage(1, bagController, attacker)) << "the nested hit made the kill";
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(four[i]->IsDisposed()) << i;
    EXPECT_EQ(currencyService.Count(currencies::CurrencyId::Soft), numbers::BigValue(30))
        << "one pay-out each";

    // No time has passed since the scan, so the checker's list still holds the three dead givers.
    // Killing them again pays nothing and only four[3] adds its 10, which takes the total from 30
    // to 40.
    for (const GiverPtr& held : checker.InRange())
        Kill(held);
    EXPECT_EQ(givers.Count(GiverId::Giver1), 0);
    EXPECT_EQ(currencyService.Count(currencies::CurrencyId::Soft), numbers::BigValue(40));
    // Runs past the refill pass at 3 s with the checker still active, so that later work also
    // meets the dead givers.
    engine().StepSeconds(3.5f);
    checker.Dispose();
}

}  // namespace
}  // namespace zorez::givers
