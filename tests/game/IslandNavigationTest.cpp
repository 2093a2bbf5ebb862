/*
 * Loads three island scenes in turn and asks the navigation mesh for a complete path from the
 * player's start to both sides and to the beach, with saves kept in memory for the length of the
 * test.
 */
#include <gtest/gtest.h>

#include "core/saves/SaveAssets.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/ComponentTypes.h"
#include "tests/support/EngineFixture.h"

namespace {

class IslandNavigationTest : public zorez::testing::EngineTest {
protected:
    IslandNavigationTest() { zorez::saves::SaveAssets::SetStore(std::make_shared<engine::MemoryPreferenceStore>()); }
    // Drops the in-memory store so that nothing saved here carries over into the next test.
    ~IslandNavigationTest() override { zorez::saves::SaveAssets::SetStore(nullptr); }
};

// Every island walks from the player's start over the whole plateau and onto the beach.
TEST_F(IslandNavigationTest, EveryIslandHasAMeshFromThePlayersStartToItsEdges) {
    zorez::game::RegisterAllComponentTypes();
    const struct {
        int buildIndex;
        float halfWidth;
        float beachZ;
    } islands[] = {{2, 18.f, -26.f}, {3, 24.f, -30.f}, {4, 28.f, -34.f}};
    for (const auto& island : islands) {
        SCOPED_TRACE(island.buildIndex);
        ASSERT_TRUE(engine().Scenes().LoadScene(island.buildIndex));
        engine().Step();
        engine::GameObject* start = engine().ActiveScene()->FindRoot("PlayerStart");
        ASSERT_NE(start, nullptr);
        // Paths begin at the sampled point, not at the raw transform, so the start object may sit
        // up to 0.5 off the mesh.
        engine::NavMeshHit onMesh = engine::NavMesh::SamplePosition(start->transform()->position(), 0.5f);
        ASSERT_TRUE(onMesh.hit);
        // The side targets lie one unit inside the half-width: 18 gives x = -17 and x = 17, while
        // the beach target for that island is x = 0, z = -26.
        for (engine::Vector3 to : {engine::Vector3{-island.halfWidth + 1.f, 0.f, 0.f},
                                   engine::Vector3{island.halfWidth - 1.f, 0.f, 0.f},
                                   engine::Vector3{0.f, -0.1f, island.beachZ}}) {
            engine::NavMeshPath path = engine::NavMesh::CalculatePath(onMesh.position, to);
            EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete) << to.x << "," << to.z;
        }
    }
}

}  // namespace
