/*
 * Builds a small scene from an in-memory JSON description and checks what LevelView makes of its
 * serialized fields. The fixture's helper carries the description through the two phases of
 * SceneReader, build and then reference resolution, and hands back the component from the first
 * root. Two tests feed it a list of ids and a list of spawn point paths that are paired by index.
 * The last test skips the reader and wires a ServersView by hand.
 */
#include "hunt/views/level/LevelView.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/EngineComponents.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneReader.h"
#include "engine/scene/Transform.h"
#include "hunt/givers/GiverComponents.h"
#include "hunt/views/servers/ServersView.h"
#include "tests/support/EngineFixture.h"

namespace zorez::views::level {
namespace {

class LevelViewTest : public testing::EngineTest {
protected:
    // The description names components by strings such as "SpawnPoint", so the types have to be
    // registered before the reader builds it.
    LevelViewTest() {
        engine::RegisterEngineComponents();
        givers::RegisterGiverComponents();
        engine::ComponentRegistry::Register<LevelView>("LevelView");
    }
    // The returned pointer belongs to an object held in roots, so it stays usable after the call
    // and until the next Read replaces roots.
    LevelView* Read(const nlohmann::json& levelFields) {
        nlohmann::json description = {
            {"objects",
             {{{"name", "Level"}, {"components", {{{"type", "LevelView"}, {"fields", levelFields}}}}},
              {{"name", "Givers"},
               {"children",
                {{{"name", "A"}, {"position", {1, 0, 2}}, {"components", {{{"type", "SpawnPoint"}}}}},
                 {{"name", "B"},
                  {"components", {{{"type", "SpawnPoint"}, {"fields", {{"range", 5}}}}}}}}}}}}};
        engine::SceneReader reader("island.json");
        roots = reader.Build(description);
        // "Givers/A" points into the second root, so references can be resolved once both roots
        // exist.
        reader.ResolveReferences(roots);
        return roots[0]->GetComponent<LevelView>();
    }
    std::vector<std::shared_ptr<engine::GameObject>> roots;
};

TEST_F(LevelViewTest, TheSpawnPointsAreKeyedByTheirKindsInOrder) {
    LevelView* level = Read(
        {{"_giversSpawnPointsIds", {"Giver2", "Boss1"}}, {"_giversSpawnPoints", {"Givers/A", "Givers/B"}}});
    const auto& points = level->GiversSpawnPoints();
    ASSERT_EQ(points.Keys(), (std::vector<givers::GiverId>{givers::GiverId::Giver2, givers::GiverId::Boss1}));
    EXPECT_EQ(points.Find(givers::GiverId::Giver2)->get()->Position(), engine::Vector3(1.f, 0.f, 2.f));
    EXPECT_FLOAT_EQ(points.Find(givers::GiverId::Boss1)->get()->Range(), 5.f);
    EXPECT_EQ(level->ServersPlaceView(), nullptr);
    EXPECT_EQ(level->CookieSpawnerPlaceView(), nullptr);
}

TEST_F(LevelViewTest, AnUnknownKindIsNamedInTheLog) {
    Read({{"_giversSpawnPointsIds", {"Giver9", "Giver1"}}, {"_giversSpawnPoints", {"Givers/A"}}});
    EXPECT_TRUE(log.Contains("_giversSpawnPointsIds"));
    EXPECT_TRUE(log.Contains("Giver9"));
}

TEST_F(LevelViewTest, TheServersCornerStandsAtItsSpawnPoint) {
    engine::GameObject* corner = Make("Servers");
    engine::GameObject* spawn = Make("Spawn", corner->transform());
    // The corner itself stays at the origin, so (3, 0, -4) can come from the spawn transform
    // alone.
    spawn->transform()->SetPosition({3.f, 0.f, -4.f});
    auto* view = corner->AddComponent<servers::ServersView>();
    EXPECT_EQ(view->Position(), engine::Vector3::Zero());
    view->SetParts(nullptr, spawn->transform());
    EXPECT_EQ(view->Position(), engine::Vector3(3.f, 0.f, -4.f));
}

}  // namespace
}  // namespace zorez::views::level
