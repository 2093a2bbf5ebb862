#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/display/GroundCover.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Matrix4;
using engine::Quaternion;
using engine::Vector3;

// A ground piece: a box whose top face is at y = 0.
Matrix4 Ground(float x, float z, float width, float depth, float yaw = 0.f) {
    return Matrix4::TRS({x, -0.5f, z}, Quaternion::Euler({0.f, yaw, 0.f}), {width, 1.f, depth});
}

class GroundCoverTest : public zorez::testing::EngineTest {
protected:
    // A camera 12 above the origin and 10 south of it, looking at the origin: it sees about
    // 16 across and from 6 south to 20 north of the origin on the ground.
    engine::Camera* Look(float pitch = 0.f) {
        engine::GameObject* object = Make("Camera");
        object->transform()->SetPosition({0.f, 12.f, -10.f});
        object->transform()->LookAt({0.f, 0.f, 0.f});
        if (pitch != 0.f)
            object->transform()->SetEulerAngles({pitch, 0.f, 0.f});
        auto* camera = object->AddComponent<engine::Camera>();
        camera->SetNearClipPlane(0.3f);
        camera->SetFarClipPlane(200.f);
        return camera;
    }
};

TEST_F(GroundCoverTest, TheViewIsCoveredOnlyWhenTheGroundPiecesFillItsFootprint) {
    struct Case {
        const char* what;
        std::vector<Matrix4> boxes;
        bool covered;
    };
    const Case cases[] = {
        {"one wide piece", {Ground(0.f, 0.f, 200.f, 200.f)}, true},
        {"the same piece turned", {Ground(0.f, 0.f, 200.f, 200.f, 30.f)}, true},
        {"two pieces meeting edge to edge", {Ground(0.f, -50.f, 200.f, 100.f), Ground(0.f, 50.f, 200.f, 100.f)}, true},
        {"two pieces with a gap between them", {Ground(0.f, -50.f, 200.f, 99.f), Ground(0.f, 50.f, 200.f, 99.f)}, false},
        {"a piece ending inside the view", {Ground(0.f, 0.f, 200.f, 20.f)}, false},
        {"a piece narrower than the view", {Ground(0.f, 0.f, 10.f, 200.f)}, false},
        {"nothing", {}, false},
    };
    engine::Camera* camera = Look();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(engine::GroundCover::Covers(*camera, c.boxes), c.covered);
    }
}

// A view that reaches the horizon, or whose far plane ends before the ground, leaves sky or backdrop showing.
TEST_F(GroundCoverTest, AViewThatDoesNotMeetTheGroundEverywhereIsNotCovered) {
    const std::vector<Matrix4> ground{Ground(0.f, 0.f, 5000.f, 5000.f)};
    engine::Camera* level = Look(10.f);
    EXPECT_FALSE(engine::GroundCover::Covers(*level, ground));
    engine::Camera* steep = Look();
    EXPECT_TRUE(engine::GroundCover::Covers(*steep, ground));
    steep->SetFarClipPlane(15.f);
    EXPECT_FALSE(engine::GroundCover::Covers(*steep, ground));
    // Seen from below, the top faces are turned away.
    steep->transform()->SetPosition({0.f, -12.f, -10.f});
    steep->transform()->LookAt({0.f, -0.5f, 0.f});
    steep->SetFarClipPlane(200.f);
    EXPECT_FALSE(engine::GroundCover::Covers(*steep, ground));
}

}  // namespace
