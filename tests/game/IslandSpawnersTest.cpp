// The island fixture first (see IslandHuntTest.cpp).
#include "tests/game/IslandFixture.h"

#include <chrono>
#include <memory>

#include "engine/navigation/NavMesh.h"
#include "hunt/player/BagSizeController.h"
#include "hunt/spawners/SavedUtcTime.h"

namespace {

using zorez::givers::GiverId;
using zorez::places::PlaceId;
using zorez::spawners::SavedUtcTime;
using GiverPtr = zorez::givers::GiversGenerationService::GiverPtr;
using namespace std::chrono_literals;

// The clock is pinned before a test runs, so times written to the save and times the spawners
// compute can be compared exactly. The tests edit the save first and call OpenIsland afterwards,
// because the spawners take their starting state from the save.
class IslandSpawnersTest : public zorez::testing::IslandTest {
protected:
    // Noon UTC on 14 March 2026. Saved kill times are counted back from here: 100 minutes ago is
    // 10:20 the same day.
    static constexpr auto kNow = SavedUtcTime::Time{std::chrono::sys_days{std::chrono::year{2026} / 3 / 14}} + 12h;

    IslandSpawnersTest() { engine().SetUtcNow(kNow); }

    // A boss record of the saved game, killed that long before now.
    void SaveBossKill(GiverId id, std::chrono::seconds ago) {
        EditSave([&](zorez::saves::SaveData& save) {
            auto record = std::make_shared<zorez::saves::BossSave>();
            record->Id = id;
            // One earlier kill, so that the next one must bring the count to 2.
            record->KilledCount = 1;
            record->LastKillTime = SavedUtcTime::Format(kNow - ago);
            save.BossesSaves().Saves().push_back(record);
        });
    }
    // A place counts as bought only with its pay state set as well. With the unlock state alone it
    // is still waiting for payment, which the test of buying during play relies on.
    void SaveBought(PlaceId id) {
        EditSave([id](zorez::saves::SaveData& save) {
            save.LockedPlacesSave().UnlockState().Set(id, true);
            save.LockedPlacesSave().PayState().State().Set(id, true);
        });
    }
    // Needs an open island that has a spawn point for this id, since the result of Find is
    // dereferenced unchecked.
    engine::Vector3 SpawnPointOf(GiverId id) { return Level().GiversSpawnPoints().Find(id)->get()->Position(); }
    // Height is dropped, so (0, 5, 0) and (3, 0, 4) are 5 apart and uneven ground does not count
    // against a range.
    static float FlatDistance(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Distance({a.x, 0.f, a.z}, {b.x, 0.f, b.z});
    }
};

// A cookie spawner bought before: the island builds it at start and it throws
// cookies that land beside it on the mesh, never more than 11 alive.
TEST_F(IslandSpawnersTest, ABoughtCookieSpawnerThrowsCookiesFromTheStart) {
    SaveBought(PlaceId::CookieSpawner);
    zorez::game::Game& game = OpenIsland(kIsland2);
    auto& givers = *game.Services().giversGenerationService;
    const auto& cookieSave = game.SaveData()->CookieSave();
    // One cookie is already taken from the stock while no cookie giver exists yet: the stock falls
    // before the cookie is counted as a giver.
    EXPECT_EQ(cookieSave.CountLeft, 19);
    EXPECT_EQ(cookieSave.LastSpawnTime, SavedUtcTime::Format(kNow));
    EXPECT_EQ(givers.Count(GiverId::Cookie), 0);

    engine().StepSeconds(2.2f);
    ASSERT_EQ(givers.Count(GiverId::Cookie), 1);
    GiverPtr cookie;
    ASSERT_TRUE(givers.TryGetFirstUnit(GiverId::Cookie, cookie));
    const auto* area = Level().GiversSpawnPoints().Find(GiverId::Cookie)->get();
    // One unit of slack beyond the area's range, as a cookie may land beside the area.
    EXPECT_LE(FlatDistance(cookie->Position(), area->Position()), area->Range() + 1.f);
    EXPECT_TRUE(engine::NavMesh::SamplePosition(cookie->Position(), 0.1f).hit);

    engine().StepSeconds(40.f);
    EXPECT_GE(givers.Count(GiverId::Cookie), 10);
    EXPECT_LE(givers.Count(GiverId::Cookie), 11);
    // Stock is still left, so it is the limit on living cookies that holds the count at 11 and not
    // an empty stock.
    EXPECT_GT(cookieSave.CountLeft, 0);
    ExpectNoError();
}

// The cookie spawner's place paid during play, by a player who walks into its
// zone: the spawner starts once the last coin has landed.
TEST_F(IslandSpawnersTest, ACookieSpawnerPaidDuringPlayStartsWhenBought) {
    EditSave([](zorez::saves::SaveData& save) {
        // Only the unlock state is set. The pay state stays unset, so the place still has to be
        // paid from the money added here.
        save.LockedPlacesSave().UnlockState().Set(PlaceId::CookieSpawner, true);
        save.Currency().Add(zorez::currencies::CurrencyId::Soft, zorez::numbers::BigValue::FromCompact("30a"));
    });
    zorez::game::Game& game = OpenIsland(kIsland2);
    auto& givers = *game.Services().giversGenerationService;
    auto& places = *game.Services().lockedPlacesService;
    ASSERT_TRUE(places.IsUnlocked(PlaceId::CookieSpawner));
    ASSERT_FALSE(places.IsBought(PlaceId::CookieSpawner));
    // Taken once the island is open, so the later difference shows only what the purchase adds.
    const std::size_t built = game.DisposablesCount();

    auto& place = *Level().CookieSpawnerPlaceView();
    const engine::Vector3 zone = place.transform()->Find("Pay/StopZone")->position();
    ASSERT_TRUE(WalkTo(zone, 0.3f, 30.f));
    engine().StepSeconds(3.f);
    EXPECT_TRUE(places.IsBought(PlaceId::CookieSpawner));
    EXPECT_TRUE(place.transform()->Find("Building")->gameObject()->activeSelf());
    EXPECT_EQ(game.DisposablesCount(), built + 1);
    // An upper bound rather than an exact number, because the moment of purchase within the wait
    // is not fixed.
    EXPECT_LT(game.SaveData()->CookieSave().CountLeft, 20);
    engine().StepSeconds(3.f);
    EXPECT_GE(givers.Count(GiverId::Cookie), 1);
    ExpectNoError();
}

// A boss killed longer ago than its cooldown is back on its cape at the
// island's start; killing it counts the kill in the save.
TEST_F(IslandSpawnersTest, ABossDueByTheWallClockIsBackAtStartAndItsKillIsCounted) {
    // Past the cooldown of about 90 minutes, which the next test brackets from both sides.
    SaveBossKill(GiverId::Boss1, 100min);
    zorez::game::Game& game = OpenIsland(kIsland2);
    auto& givers = *game.Services().giversGenerationService;
    auto& bosses = *game.Services().bossesSpawnService;
    ASSERT_EQ(givers.Count(GiverId::Boss1), 1);
    GiverPtr boss;
    ASSERT_TRUE(givers.TryGetFirstUnit(GiverId::Boss1, boss));
    EXPECT_LE(FlatDistance(boss->Position(), SpawnPointOf(GiverId::Boss1)), 4.01f);
    EXPECT_NE(bosses.GetBossTransform(GiverId::Boss1), nullptr);

    int killed = 0;
    bosses.EventBossKilled.Add([&killed](GiverId) { ++killed; });
    // TakeDamage needs a bag controller, so the test builds one on the player's own bag and view
    // and disposes it before the test ends.
    zorez::player::BagSizeController bag(*game.Services().playerBag, Player().BagView());
    const auto hitter = engine::SharedFrom(&Player());
    // TakeDamage returns true on the killing blow. No frames are stepped between blows, so the
    // kill is expected to be stamped with exactly kNow.
    while (!boss->TakeDamage(100, bag, hitter)) {
    }
    EXPECT_EQ(killed, 1);
    EXPECT_EQ(bosses.GetKillCount(GiverId::Boss1), 2);
    EXPECT_EQ(game.SaveData()->BossesSaves().Saves().at(0)->LastKillTime, SavedUtcTime::Format(kNow));
    EXPECT_EQ(givers.Count(GiverId::Boss1), 0);
    bag.Dispose();
    ExpectNoError();
}

// A boss killed within its cooldown waits out the rest in game time.
TEST_F(IslandSpawnersTest, ABossKilledRecentlyIsNotBackAtStart) {
    // 89 minutes leave about one minute to wait. After 59 s the boss is still away, and after 60.5
    // s in total it is back, which puts the cooldown at about 90 minutes.
    SaveBossKill(GiverId::Boss1, 89min);
    zorez::game::Game& game = OpenIsland(kIsland2);
    EXPECT_EQ(game.Services().giversGenerationService->Count(GiverId::Boss1), 0);
    engine().StepSeconds(59.f);
    EXPECT_EQ(game.Services().giversGenerationService->Count(GiverId::Boss1), 0);
    engine().StepSeconds(1.5f);
    EXPECT_EQ(game.Services().giversGenerationService->Count(GiverId::Boss1), 1);
    ExpectNoError();
}

}  // namespace
