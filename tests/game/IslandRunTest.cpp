// The island fixture first (see IslandHuntTest.cpp).
#include "tests/game/IslandFixture.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/navigation/NavMesh.h"
#include "hunt/spawners/SavedUtcTime.h"

namespace {

using zorez::givers::GiverId;
using zorez::places::PlaceId;
using GiverPtr = zorez::givers::GiversGenerationService::GiverPtr;
using namespace std::chrono_literals;

class IslandRunTest : public zorez::testing::IslandTest {};

// Ten minutes of game time on islands 2 and 3 with the generation on, the
// cookie spawner bought and, on island 2, a boss due: the player walks a round
// through the hunting grounds while the givers patrol, flee, chase and bite
// and the saw kills them. Nothing is logged as an error (and the asan build
// sees no access to a freed object and no leak).
TEST_F(IslandRunTest, TenGameMinutesOfHuntingRunWithoutAnError) {
    const struct {
        int buildIndex;
        bool boss;
        std::vector<engine::Vector3> round;
    } islands[] = {
        {kIsland2, true, {{-16.f, 0.f, -2.f}, {0.f, 0.f, 20.f}, {16.f, 0.f, -2.f}, {30.f, 0.f, 0.f}, {16.f, 0.f, -16.f}}},
        {kIsland3, false, {{-14.f, 0.f, -12.f}, {18.f, 0.f, -8.f}, {12.f, 0.f, 8.f}, {16.f, 0.f, -18.f}}},
    };
    for (const auto& island : islands) {
        SCOPED_TRACE(island.buildIndex);
        store = std::make_shared<engine::MemoryPreferenceStore>();
        const auto now = zorez::spawners::SavedUtcTime::Now();
        EditSave([&](zorez::saves::SaveData& save) {
            save.LevelsSave().Level = island.buildIndex - kIsland1;
            save.LockedPlacesSave().UnlockState().Set(PlaceId::CookieSpawner, true);
            save.LockedPlacesSave().PayState().State().Set(PlaceId::CookieSpawner, true);
            if (!island.boss) return;
            auto record = std::make_shared<zorez::saves::BossSave>();
            record->Id = GiverId::Boss1;
            record->KilledCount = 1;
            record->LastKillTime = zorez::spawners::SavedUtcTime::Format(now - 2h);
            save.BossesSaves().Saves().push_back(record);
        });
        log.Clear();
        zorez::game::Game& game = OpenIsland(island.buildIndex);
        auto& givers = *game.Services().giversGenerationService;
        const auto& data = *game.StaticData().giversStaticData;
        givers.StartGeneration();
        EXPECT_EQ(givers.Count(GiverId::Boss1), island.boss ? 1 : 0);

        int killed = 0;
        int cookies = 0;
        givers.EventUnitRemoved.Add([&killed](const GiverPtr&) { ++killed; });
        givers.EventUnitCreated.Add([&cookies](const GiverPtr& giver) { cookies += giver->Id() == GiverId::Cookie; });
        int bitten = 0;
        GiverPtr any;
        ASSERT_TRUE(givers.TryGetFirstUnit(GiverId::Giver1, any));
        any->Player().HealthController().EventDamage().Add([&bitten](zorez::health::IDamageAble&) { ++bitten; });
        int fleeing = 0;
        int offMesh = 0;
        auto look = [&] {
            for (GiverId id : data.AllGivers())
                for (const GiverPtr& giver : *givers.GetGivers(id)) {
                    // Airborne jumpers are measured above the ground.
                    fleeing += id == GiverId::Giver1 && giver->View().MoveSpeed() >= data.GetGiverData(id)->RunSpeed();
                    const engine::Vector3 at = giver->Position();
                    offMesh += !engine::NavMesh::SamplePosition({at.x, 0.f, at.z}, 0.5f).hit;
                }
        };

        const float end = engine().time() + 600.f;
        for (std::size_t leg = 0; engine().time() < end; ++leg) {
            WalkTo(island.round[leg % island.round.size()], 1.f, 25.f);
            for (int i = 0; i < 4 && engine().time() < end; ++i) {
                engine().StepSeconds(1.f);
                look();
            }
        }
        EXPECT_GT(killed, 10);
        EXPECT_GT(bitten, 0);
        EXPECT_GT(fleeing, 0);
        EXPECT_EQ(offMesh, 0);
        EXPECT_GE(cookies, 10);
        ExpectNoError();
    }
}

}  // namespace
