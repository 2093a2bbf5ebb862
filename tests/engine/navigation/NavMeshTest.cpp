/*
 * Queries the mesh directly, without agents: nearest points, paths, raycasts and distances on
 * small generated surfaces. Each of these tests builds its surface first, since the static NavMesh
 * calls work on the navigation system's current mesh and report failure when there is none. The
 * second fixture takes the longer way: it writes scene files to a temporary directory and lets an
 * engine load them, which checks how surface fields are parsed and how faulty ones are reported.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationComponents.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/NavMeshFixtures.h"

namespace {
using namespace engine;
using zorez::testing::BuildFlatRectangle;
using zorez::testing::BuildLCorridor;
using zorez::testing::BuildNavMeshSurface;
using zorez::testing::BuildTwoFloors;

class NavMeshTest : public zorez::testing::EngineTest {};

TEST_F(NavMeshTest, SamplePositionFindsTheNearestPointWithinTheSphere) {
    BuildFlatRectangle();
    struct Case {
        Vector3 p;
        float maxDistance;
        bool found;
        Vector3 expected;
    };
    // The first two points lie 0.5 and 1.5 above the floor with a reach of 1, so only the first is
    // found. Of the last two, 10.2 is 0.7 from the walkable edge at 9.5 and 12 is 2.5 from it.
    const Case cases[] = {
        {{1.f, 0.5f, 2.f}, 1.f, true, {1.f, 0.f, 2.f}},
        {{1.f, 1.5f, 2.f}, 1.f, false, {}},
        // The walkable area ends 0.5 inside the floor's edge at x = 10.
        {{10.2f, 0.f, 0.f}, 1.f, true, {9.5f, 0.f, 0.f}},
        {{12.f, 0.f, 0.f}, 1.f, false, {}},
    };
    for (const Case& c : cases) {
        NavMeshHit hit = NavMesh::SamplePosition(c.p, c.maxDistance);
        EXPECT_EQ(hit.hit, c.found) << c.p.x << "," << c.p.y;
        if (c.found) {
            EXPECT_NEAR(hit.position.x, c.expected.x, 0.11f);
            EXPECT_NEAR(hit.position.y, c.expected.y, 0.01f);
            EXPECT_NEAR(hit.position.z, c.expected.z, 0.11f);
            EXPECT_NEAR(hit.distance, Vector3::Distance(c.p, hit.position), 1e-4f);
        }
    }
}

TEST_F(NavMeshTest, PathsTurnTheCornerOfTheCorridorAndStopShortOfAnotherFloor) {
    BuildLCorridor();
    NavMeshPath around = NavMesh::CalculatePath({1.f, 0.f, 1.f}, {9.f, 0.f, 9.f});
    EXPECT_EQ(around.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(around.corners.size(), 3u);
    EXPECT_NEAR(around.corners.back().x, 9.f, 0.05f);
    EXPECT_NEAR(around.corners.back().z, 9.f, 0.05f);
    // It bends inside the corner, never through the missing quarter.
    for (Vector3 c : around.corners) EXPECT_TRUE(c.z <= 2.f || c.x >= 8.f) << c.x << "," << c.z;
    // A route touching the corner point (8, 2) would measure 7.07 + 7.07 = 14.14, so more than
    // 14.5 shows that the bend keeps its distance from the edge.
    EXPECT_GT(around.Length(), 14.5f);
}

TEST_F(NavMeshTest, PathToADisconnectedFloorIsPartialToTheNearestEdge) {
    BuildTwoFloors();
    NavMeshPath path = NavMesh::CalculatePath({-8.f, 0.f, 0.f}, {8.f, 0.f, 0.f});
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_NEAR(path.corners.back().x, -2.5f, 0.15f);
}

TEST_F(NavMeshTest, RaycastStopsAtTheEdgeOfABlockingPiece) {
    BuildFlatRectangle({NavMeshPiece::Box({0.f, 1.f, 0.f}, {2.f, 2.f, 2.f})});
    NavMeshHit blocked = NavMesh::Raycast({-5.f, 0.f, 0.f}, {5.f, 0.f, 0.f});
    EXPECT_TRUE(blocked.hit);
    // The block's face is at x = -1, and the walkable area ends an agent's margin before it.
    EXPECT_NEAR(blocked.position.x, -1.4f, 0.15f);
    // The block reaches only to z = 1, so a ray at z = 3 runs free. It then reports no hit and
    // gives its end point and full length.
    NavMeshHit clear = NavMesh::Raycast({-5.f, 0.f, 3.f}, {5.f, 0.f, 3.f});
    EXPECT_FALSE(clear.hit);
    EXPECT_NEAR(clear.position.x, 5.f, 1e-3f);
    EXPECT_NEAR(clear.distance, 10.f, 1e-3f);
}

TEST_F(NavMeshTest, DistanceToMeshIsZeroOnItAndGrowsOffIt) {
    BuildFlatRectangle({NavMeshPiece::Box({0.f, 1.f, 0.f}, {2.f, 2.f, 2.f})});
    EXPECT_NEAR(NavMesh::DistanceToMesh({5.f, 0.f, 5.f}), 0.f, 1e-3f);
    EXPECT_NEAR(NavMesh::DistanceToMesh({5.f, 3.f, 5.f}), 3.f, 0.01f);
    // Inside the block the nearest walkable point is 1.4 away.
    EXPECT_NEAR(NavMesh::DistanceToMesh({0.f, 0.f, 0.f}), 1.4f, 0.15f);
    // The mesh is about 40 units away and the search reaches only 5, which gives infinity instead
    // of a distance.
    EXPECT_TRUE(std::isinf(NavMesh::DistanceToMesh({50.f, 0.f, 0.f}, 5.f)));
}

TEST_F(NavMeshTest, AOneUnitGapBetweenTwoBlocksStaysWalkable) {
    // The blocks cover x from -5 to -1 and from 0 to 4, leaving a gap one unit wide centred on x =
    // -0.5.
    BuildFlatRectangle({NavMeshPiece::Box({-3.f, 1.f, 0.f}, {4.f, 2.f, 4.f}),
                        NavMeshPiece::Box({2.f, 1.f, 0.f}, {4.f, 2.f, 4.f})});
    NavMeshPath through = NavMesh::CalculatePath({-0.5f, 0.f, -5.f}, {-0.5f, 0.f, 5.f});
    EXPECT_EQ(through.status, NavMeshPathStatus::PathComplete);
    // Straight through the gap is 10 long; a way around either block would be clearly longer than
    // 10.5.
    EXPECT_LT(through.Length(), 10.5f);
}

TEST_F(NavMeshTest, WithoutAMeshNothingIsFound) {
    EXPECT_FALSE(NavMesh::SamplePosition({0.f, 0.f, 0.f}, 10.f).hit);
    EXPECT_EQ(NavMesh::CalculatePath({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}).status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(std::isinf(NavMesh::DistanceToMesh({0.f, 0.f, 0.f})));
    // Without a mesh a raycast counts as blocked, so a caller does not take the way for clear.
    EXPECT_TRUE(NavMesh::Raycast({0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}).hit);
}

TEST_F(NavMeshTest, AnEmptySurfaceIsLoggedAndLeavesNoMesh) {
    BuildNavMeshSurface({});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NavMeshSurface of scene 'Test' object 'NavMesh': no ground pieces"));
    EXPECT_EQ(NavigationSystem::Current().mesh(), nullptr);
}

TEST_F(NavMeshTest, NonFiniteQueriesFindNothing) {
    BuildFlatRectangle();
    float nan = std::nanf("");
    EXPECT_FALSE(NavMesh::SamplePosition({nan, 0.f, 0.f}, 1.f).hit);
    EXPECT_EQ(NavMesh::CalculatePath({0.f, 0.f, 0.f}, {INFINITY, 0.f, 0.f}).status, NavMeshPathStatus::PathInvalid);
}

// Creates its own engine instead of using the shared fixture, because the scene files must exist
// before the engine loads them. A test writes Island.json first and then calls Load.
class NavMeshSceneTest : public ::testing::Test {
protected:
    NavMeshSceneTest()
        : dir(std::filesystem::temp_directory_path() / ("zorez-nav-" + std::to_string(::getpid()))) {
        Log::SetConsoleEnabled(false);
        RegisterNavigationComponents();
        std::filesystem::create_directories(dir / "scenes");
        // This list gives the scene order, so LoadScene(0) picks Island.json.
        Write("build.json", R"(["Island.json"])");
    }
    ~NavMeshSceneTest() override {
        // The engine goes first, so nothing still uses the directory when it is removed.
        host.reset();
        std::filesystem::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / "scenes" / name) << text; }
    void Load() {
        EngineOptions o;
        o.dataDir = dir.string();
        host = std::make_unique<Engine>(o);
        host->Scenes().LoadScene(0);
    }

    // Declared before the engine, so it already captures while the engine loads and is destroyed
    // after it.
    LogCapture log;
    std::filesystem::path dir;
    std::unique_ptr<Engine> host;
};

TEST_F(NavMeshSceneTest, ASceneBuildsItsSurfaceAtLoadAndSkipsBadPieces) {
    // The second ground piece has a corner at (1, 1) that bends inward and the third has text as a
    // size; the box alone must still give a mesh.
    Write("Island.json", R"({"name": "Island", "objects": [
        {"name": "Ground", "position": [100, 0, 0], "components": [{"type": "NavMeshSurface", "fields": {
            "ground": [{"box": {"center": [0, -0.1, 0], "size": [10, 0.2, 10]}},
                       {"polygon": [[0, 0], [1, 1], [2, 0], [1, 3]], "height": 0.2},
                       {"box": {"size": [1, "x", 1]}}],
            "blocking": [{"polygon": [[1, -1], [3, -1], [3, 1], [1, 1]], "bottom": 0, "height": 2}]}}]}]})");
    Load();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'ground[1]': the outline is not convex; the piece is skipped"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "field 'ground[2]'"));
    // The surface sits where its object stands; the blocking piece cuts a hole.
    EXPECT_TRUE(NavMesh::SamplePosition({98.f, 0.f, 0.f}, 0.2f).hit);
    // The object stands at x = 100, so the blocking outline from 1 to 3 covers 101 to 103 in the
    // world, and 102 falls in the hole.
    EXPECT_FALSE(NavMesh::SamplePosition({102.f, 0.f, 0.f}, 0.2f).hit);
}

TEST_F(NavMeshSceneTest, ASurfaceWithNothingWalkableLeavesTheSceneWithoutNavigation) {
    // The blocking box of 5 by 5 covers the whole 4 by 4 ground, so the pieces are valid but no
    // walkable area remains. The nested object also shows that the log gives the path from the
    // root, World/Ground.
    Write("Island.json", R"({"name": "Island", "objects": [
        {"name": "World", "children": [{"name": "Ground", "components": [{"type": "NavMeshSurface", "fields": {
            "ground": [{"box": {"size": [4, 0.2, 4]}}],
            "blocking": [{"box": {"size": [5, 2, 5]}}]}}]}]}]})");
    Load();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "NavMeshSurface of scene 'Island' object 'World/Ground': nothing is walkable; the scene has no navigation"));
    EXPECT_EQ(NavigationSystem::Current().mesh(), nullptr);
}

}  // namespace
