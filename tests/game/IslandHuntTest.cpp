#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

// The island fixture first: core/hud/PlayerGradeUIView.h names player::PlayerParameterId
// from inside views::, which a views::player namespace declared before it hides.
#include "tests/game/IslandFixture.h"

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Ref.h"
#include "hunt/player/BagSizeController.h"
#include "hunt/views/trees/TreesView.h"

namespace {

using zorez::currencies::CurrencyId;
using zorez::givers::GiverId;
using zorez::resources::ResId;
using GiverPtr = zorez::givers::GiversGenerationService::GiverPtr;

class IslandHuntTest : public zorez::testing::IslandTest {
protected:
    static engine::Vector3 Flat(engine::Vector3 v) { return {v.x, 0.f, v.z}; }
    static bool OnMesh(engine::Vector3 position) {
        const engine::NavMeshHit hit = engine::NavMesh::SamplePosition(position, 0.5f);
        return hit.hit && engine::Vector3::Distance(Flat(hit.position), Flat(position)) < 0.05f;
    }
};

// Every island's generation fills each kind at once inside its spawn point's
// area, on the mesh.
TEST_F(IslandHuntTest, EveryIslandsGiversSpawnInsideTheirAreasOnTheMesh) {
    for (int island : {kIsland1, kIsland2, kIsland3}) {
        SCOPED_TRACE(island);
        zorez::game::Game& game = OpenIsland(island);
        auto& givers = *game.Services().giversGenerationService;
        const auto& data = *game.StaticData().giversStaticData;
        givers.StartGeneration();
        for (GiverId id : data.GenerateIds()) {
            SCOPED_TRACE(zorez::givers::ToString(id));
            EXPECT_EQ(givers.Count(id), data.GetGiverData(id)->MaxCount());
            const auto* point = Level().GiversSpawnPoints().Find(id)->get();
            ASSERT_NE(point, nullptr);
            for (const GiverPtr& giver : *givers.GetGivers(id)) {
                EXPECT_LE(engine::Vector3::Distance(Flat(giver->Position()), Flat(point->Position())),
                          point->Range() + 0.01f);
                EXPECT_TRUE(OnMesh(giver->Position()));
            }
        }
    }
    ExpectNoError();
}

// Island 2: the givers walk on the mesh, and the ones a hit kills pay
// resources into the bag and money into the currencies, which the next save
// writes; the generation refills the kind.
TEST_F(IslandHuntTest, GiversWalkOnTheMeshAndPayOutIntoTheSave) {
    zorez::game::Game& game = OpenIsland(kIsland2);
    const auto& services = game.Services();
    auto& givers = *services.giversGenerationService;
    const auto& data = *game.StaticData().giversStaticData;
    givers.StartGeneration();
    std::map<const zorez::givers::GiverController*, engine::Vector3> start;
    for (GiverId id : data.GenerateIds())
        for (const GiverPtr& giver : *givers.GetGivers(id)) start[giver.get()] = giver->Position();

    engine().StepSeconds(12.f);
    int walked = 0;
    for (GiverId id : data.GenerateIds())
        for (const GiverPtr& giver : *givers.GetGivers(id)) {
            EXPECT_TRUE(OnMesh(giver->Position())) << zorez::givers::ToString(id);
            walked += engine::Vector3::Distance(giver->Position(), start[giver.get()]) > 0.5f;
        }
    EXPECT_GE(walked, static_cast<int>(start.size()) / 2);

    zorez::player::BagSizeController bag(*services.playerBag, Player().BagView());
    const auto hitter = engine::SharedFrom(&Player());
    auto kill = [&](GiverId id) {
        GiverPtr giver;
        ASSERT_TRUE(givers.TryGetFirstUnit(id, giver));
        int hits = 0;
        while (!giver->TakeDamage(10, bag, hitter)) ASSERT_LT(++hits, 100);
        EXPECT_FALSE(giver->TakeDamage(10, bag, hitter));
    };
    const auto& save = *game.SaveData();
    kill(GiverId::Giver1);
    kill(GiverId::Giver3);
    EXPECT_EQ(save.PlayerSave().Bag().Count(ResId::Res_1), 3);
    EXPECT_EQ(save.PlayerSave().Bag().Count(ResId::Res_3), 3);
    EXPECT_EQ(save.Currency().Count(CurrencyId::Cookie), zorez::numbers::BigValue(1));
    EXPECT_EQ(givers.Count(GiverId::Giver1), 3);

    // The next pass refills the kind.
    engine().StepSeconds(3.5f);
    EXPECT_EQ(givers.Count(GiverId::Giver1), 4);

    game.SaveData()->Save();
    zorez::saves::SaveData reread(store);
    reread.Load();
    EXPECT_EQ(reread.PlayerSave().Bag().Count(ResId::Res_1), 3);
    EXPECT_EQ(reread.PlayerSave().Bag().Count(ResId::Res_3), 3);
    EXPECT_EQ(reread.Currency().Count(CurrencyId::Cookie), zorez::numbers::BigValue(1));
    bag.Dispose();
    ExpectNoError();
}

// Island 1: the joystick walks the player from the start to the grove, the saw
// fells a tree, its fruit lands as a giver, and the player chases and saws it
// and carries its resources.
TEST_F(IslandHuntTest, TheJoystickWalksThePlayerToATreeWhichTheSawFells) {
    zorez::game::Game& game = OpenIsland(kIsland1);
    auto& givers = *game.Services().giversGenerationService;
    engine::GameObject* treeObject = engine().ActiveScene()->FindRoot("Trees")->transform()->Find("Tree2")->gameObject();
    auto& tree = *treeObject->GetComponent<zorez::views::trees::TreesView>();
    int felled = 0;
    tree.OnDeathActions().Add([&felled] { ++felled; });
    std::vector<GiverPtr> fruits;
    givers.EventUnitCreated.Add([&fruits](const GiverPtr& giver) { fruits.push_back(giver); });

    const engine::Vector3 from = Player().Position();
    ASSERT_TRUE(WalkTo(tree.Position(), 1.5f, 20.f));
    EXPECT_GT(engine::Vector3::Distance(Player().Position(), from), 30.f);
    EXPECT_EQ(felled, 0);

    engine().StepSeconds(4.5f);
    EXPECT_EQ(felled, 1);
    ASSERT_EQ(fruits.size(), 1u);
    const GiverPtr fruit = fruits[0];
    EXPECT_EQ(fruit->Id(), GiverId::Giver1);

    const auto& bag = game.SaveData()->PlayerSave().Bag();
    auto dead = [&fruit] { return fruit->HealthController().IsDead(); };
    for (const float end = engine().time() + 30.f; !dead() && engine().time() < end;)
        if (WalkTo([&fruit] { return fruit->Position(); }, 1.2f, 0.5f)) engine().StepSeconds(0.2f);
    EXPECT_TRUE(dead());
    EXPECT_EQ(bag.Count(ResId::Res_1), 3);
    ExpectNoError();
}

}  // namespace
