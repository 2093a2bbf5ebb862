/*
 * Checks the two mappings that drawing and input rest on. The first part compares the view and
 * projection matrices with the camera's own viewport points and depth range, in perspective and
 * orthographic mode. The second checks CanvasFit, which scales the 1080 x 1920 canvas into a
 * window of any size, centres it and maps points both ways.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/display/CanvasFit.h"
#include "engine/display/Matrix4.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class ProjectionTest : public zorez::testing::EngineTest {};

// The drawing matrices put every point where the camera's own projection says it is.
TEST_F(ProjectionTest, ViewAndProjectionMatchTheCamerasViewportPoints) {
    engine::GameObject* object = Make("Camera");
    object->transform()->SetPosition({2.f, 9.f, -7.f});
    object->transform()->SetEulerAngles({50.f, 15.f, 0.f});
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetNearClipPlane(0.5f);
    camera->SetFarClipPlane(80.f);
    const Vector3 points[] = {{0.f, 0.f, 0.f}, {3.f, 1.f, 2.f}, {-4.f, 0.5f, 6.f}, {1.f, -2.f, -1.f}};
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        camera->SetOrthographicSize(8.f);
        // The view is applied first and the projection second, so the product reads from right to
        // left.
        const engine::Matrix4 clip = engine::Matrix4::ProjectionOf(*camera) * engine::Matrix4::ViewOf(*camera);
        for (const Vector3& p : points) {
            SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y) + "," + std::to_string(p.z) +
                         (orthographic ? " orthographic" : " perspective"));
            const Vector3 expected = camera->WorldToViewportPoint(p);
            const Vector3 ndc = clip.MultiplyPoint(p);
            // Clip space runs from -1 to 1 and the viewport from 0 to 1, so a clip x of 0 becomes
            // 0.5, the middle.
            EXPECT_NEAR((ndc.x + 1.f) * 0.5f, expected.x, 1e-4f);
            EXPECT_NEAR((ndc.y + 1.f) * 0.5f, expected.y, 1e-4f);
        }
    }
}

TEST_F(ProjectionTest, DepthRunsFromTheNearToTheFarPlane) {
    engine::GameObject* object = Make("Camera");
    auto* camera = object->AddComponent<engine::Camera>();
    camera->SetNearClipPlane(1.f);
    camera->SetFarClipPlane(100.f);
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        const engine::Matrix4 clip = engine::Matrix4::ProjectionOf(*camera) * engine::Matrix4::ViewOf(*camera);
        // The camera is left unplaced and looks along +z, so z = 1 lies on the near plane and z =
        // 100 on the far one. They map to the ends of the depth range, -1 and 1.
        EXPECT_NEAR(clip.MultiplyPoint({0.f, 0.f, 1.f}).z, -1.f, 1e-4f);
        EXPECT_NEAR(clip.MultiplyPoint({0.f, 0.f, 100.f}).z, 1.f, 1e-4f);
        // Between the planes the nearer point must get the smaller depth, or the depth test would
        // hide the wrong surface.
        EXPECT_LT(clip.MultiplyPoint({0.f, 0.f, 10.f}).z, clip.MultiplyPoint({0.f, 0.f, 20.f}).z);
    }
}

TEST(CanvasFitTest, TheCanvasFitsWholeWithItsAspectAndCentred) {
    // The smaller of the two ratios sets the scale. For 1000 x 960 they are about 0.93 and 0.5, so
    // the canvas becomes 540 x 960 and (1000 - 540) / 2 = 230 is left on each side. For 540 x 1200
    // the spare 240 is split into 120 above and below. An empty window gives all zeros.
    const struct {
        int width, height;
        float x, y, scale;
    } cases[] = {
        {540, 960, 0.f, 0.f, 0.5f},
        {1000, 960, 230.f, 0.f, 0.5f},
        {540, 1200, 0.f, 120.f, 0.5f},
        {1080, 1920, 0.f, 0.f, 1.f},
        {0, 0, 0.f, 0.f, 0.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const engine::CanvasFit fit = engine::CanvasFit::Of(c.width, c.height);
        EXPECT_FLOAT_EQ(fit.x, c.x);
        EXPECT_FLOAT_EQ(fit.y, c.y);
        EXPECT_FLOAT_EQ(fit.scale, c.scale);
        EXPECT_FLOAT_EQ(fit.width, 1080.f * c.scale);
        EXPECT_FLOAT_EQ(fit.height, 1920.f * c.scale);
    }
}

TEST(CanvasFitTest, WindowAndCanvasPointsMapBothWays) {
    const engine::CanvasFit fit = engine::CanvasFit::Of(1000, 960);
    // The canvas's lower-left corner is the fitted rectangle's lower-left corner.
    const Vector2 corner = fit.CanvasToWindow({0.f, 0.f});
    EXPECT_FLOAT_EQ(corner.x, 230.f);
    EXPECT_FLOAT_EQ(corner.y, 960.f);
    // x is (500 - 230) / 0.5 = 540; y is measured up from the lower edge, (960 - 0) / 0.5 = 1920.
    const Vector2 top = fit.WindowToCanvas({500.f, 0.f});
    EXPECT_FLOAT_EQ(top.x, 540.f);
    EXPECT_FLOAT_EQ(top.y, 1920.f);
    const Vector2 back = fit.WindowToCanvas(fit.CanvasToWindow({123.f, 456.f}));
    EXPECT_NEAR(back.x, 123.f, 1e-3f);
    EXPECT_NEAR(back.y, 456.f, 1e-3f);
    // The canvas covers x from 230 to 770, so 100 falls in the bar on the left.
    EXPECT_TRUE(fit.Contains({500.f, 480.f}));
    EXPECT_FALSE(fit.Contains({100.f, 480.f}));
}

}  // namespace
