/*
 * Builds small scenes and canvases, draws them in a window and reads the framebuffer back. Each
 * test works out where something should appear, from the camera's projection or the canvas fit,
 * and looks at the pixel there. Colours are judged by the margin between channels, while empty
 * places must match the backdrop closely. Where pixels cannot settle the matter, the tests read
 * the scene drawer's counts and its list of what the last frame drew.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/display/DisplayTest.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

struct Rgb {
    int r, g, b;
};

// Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xE61A1A gives 230, 26, 26.
// Bits above those are ignored.
Rgb Split(std::uint32_t pixel) {
    return {static_cast<int>((pixel >> 16) & 0xff), static_cast<int>((pixel >> 8) & 0xff),
            static_cast<int>(pixel & 0xff)};
}

bool IsBackdrop(std::uint32_t pixel) {
    const Rgb c = Split(pixel);
    const Color g = engine::SceneDrawer::kBackdrop;
    // The cast cuts the fraction off while the renderer may round: 0.5 * 255 = 127.5 becomes 127
    // here and could be 128 on screen. Two steps of tolerance cover that.
    return std::abs(c.r - static_cast<int>(g.r * 255.f)) <= 2 && std::abs(c.g - static_cast<int>(g.g * 255.f)) <= 2 &&
           std::abs(c.b - static_cast<int>(g.b * 255.f)) <= 2;
}

class WindowDrawingTest : public zorez::testing::DisplayTest {
protected:
    // The framebuffer pixel where the camera sees a world point.
    std::pair<int, int> PixelOf(const engine::Camera& camera, Vector3 world) {
        // Viewport y grows upwards and picture rows downwards, hence 1 - v.y. With a 540 x 960 fit
        // at the origin, the viewport point (0.5, 0.25) is the pixel (270, 720).
        const Vector3 v = camera.WorldToViewportPoint(world);
        const engine::CanvasFit fit = window().PixelFit();
        return {static_cast<int>(fit.x + v.x * fit.width), static_cast<int>(fit.y + (1.f - v.y) * fit.height)};
    }
    // The framebuffer pixel of a canvas point.
    std::pair<int, int> PixelOf(Vector2 canvas) {
        const Vector2 p = window().PixelFit().CanvasToWindow(canvas);
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
    // How many pixels of a canvas rectangle are not the bare backdrop.
    int DrawnPixels(const engine::WindowPixels& shot, Vector2 min, Vector2 max) {
        // The rectangle's minimum is its lower-left corner, which is the bottom row in the
        // picture, so y1 comes from min and y0 from max. The right column and the bottom row are
        // left out of the count.
        const auto [x0, y1] = PixelOf(min);
        const auto [x1, y0] = PixelOf(max);
        int drawn = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) drawn += IsBackdrop(shot.At(x, y)) ? 0 : 1;
        return drawn;
    }
};

TEST_F(WindowDrawingTest, MeshesShowInTheirColoursWhereTheCameraProjectsThem) {
    engine::Camera* camera = MakeCamera();
    MakeMesh("Red", "box", {0.9f, 0.1f, 0.1f}, {3.f, 0.5f, 0.f});
    MakeMesh("Blue", "sphere", {0.1f, 0.2f, 0.9f}, {-3.f, 0.5f, 0.f});
    MakeMesh("Tree", "tree", {0.1f, 0.5f, 0.1f}, {0.f, 0.f, 3.f});
    const engine::WindowPixels shot = Shot();
    // The shot is measured in framebuffer pixels, the same units that PixelOf returns.
    ASSERT_EQ(shot.width, window().drawableWidth());

    const auto [rx, ry] = PixelOf(*camera, {3.f, 0.5f, 0.f});
    const Rgb red = Split(shot.At(rx, ry));
    // A margin between channels still holds when shading makes the mesh lighter or darker than its
    // own colour.
    EXPECT_GT(red.r, red.g + 80);
    EXPECT_GT(red.r, red.b + 80);
    const auto [bx, by] = PixelOf(*camera, {-3.f, 0.5f, 0.f});
    const Rgb blue = Split(shot.At(bx, by));
    EXPECT_GT(blue.b, blue.r + 80);
    EXPECT_GT(blue.b, blue.g + 40);
    // Far from every object lies the backdrop.
    EXPECT_TRUE(IsBackdrop(shot.At(5, 5)));
    // The box and the sphere count as one part each and the tree as three.
    EXPECT_EQ(session().scene().lastDrawCount(), 2 + 3);
}

// Meshes of one primitive are drawn together, each in its own place and colour:
// a row of boxes alternating red and blue, and trees (a trunk and two cones).
TEST_F(WindowDrawingTest, MeshesOfOnePrimitiveShareADrawCallAndKeepTheirOwnColours) {
    engine::Camera* camera = MakeCamera();
    const Color red{0.9f, 0.1f, 0.1f};
    const Color blue{0.1f, 0.2f, 0.9f};
    // Boxes one unit wide stand 1.1 apart, from x = -3.85 to 3.85, so the row is centred and
    // leaves gaps of 0.1.
    auto boxAt = [](int i) { return Vector3{static_cast<float>(i) * 1.1f - 3.85f, 0.5f, 0.f}; };
    for (int i = 0; i < 8; ++i) MakeMesh("Box" + std::to_string(i), "box", i % 2 == 0 ? red : blue, boxAt(i));
    for (int i = 0; i < 5; ++i)
        MakeMesh("Tree" + std::to_string(i), "tree", {0.1f, 0.5f, 0.1f}, {static_cast<float>(i) * 2.f - 4.f, 0.f, 4.f});
    const engine::WindowPixels shot = Shot();
    const engine::SceneDrawer& scene = session().scene();
    // Counts parts, not calls: 8 boxes and 5 trees of 3 parts make 23, which the next check
    // expects in four calls.
    EXPECT_EQ(scene.lastDrawCount(), 8 + 5 * 3);
    // Boxes, trunks and cones, then every shadow blob.
    EXPECT_EQ(scene.lastDrawCalls(), 4);
    for (int i : {2, 3, 4, 5}) {
        SCOPED_TRACE(i);
        // Half a unit off the centre along z lies on the box's face; the centre itself is inside
        // the box, where the camera cannot see it.
        const auto [x, y] = PixelOf(*camera, boxAt(i) + Vector3{0.f, 0.f, -0.5f});
        const Rgb c = Split(shot.At(x, y));
        if (i % 2 == 0) {
            EXPECT_GT(c.r, c.b + 80);
        } else {
            EXPECT_GT(c.b, c.r + 80);
        }
    }
}

// A mirrored placement (a negative scale) turns its triangles' winding round;
// it is still drawn from outside. What the camera cannot see is not drawn.
TEST_F(WindowDrawingTest, MirroredMeshesShowAndMeshesOutOfViewAreLeftOut) {
    engine::Camera* camera = MakeCamera();
    // A box looks the same mirrored, so a wrong treatment of its winding is what could make it go
    // missing here.
    MakeMesh("Mirrored", "box", {0.9f, 0.1f, 0.1f}, {2.f, 0.5f, 0.f})->transform()->SetLocalScale({-1.f, 1.f, 1.f});
    MakeMesh("Plain", "sphere", {0.1f, 0.2f, 0.9f}, {-2.f, 0.5f, 0.f});
    MakeMesh("Behind", "tree", {0.1f, 0.5f, 0.1f}, {0.f, 12.f, -30.f});
    MakeMesh("Aside", "box", {0.1f, 0.5f, 0.1f}, {60.f, 0.5f, 0.f});
    const engine::WindowPixels shot = Shot();
    const auto [mx, my] = PixelOf(*camera, {2.f, 0.5f, 0.f});
    const Rgb red = Split(shot.At(mx, my));
    EXPECT_GT(red.r, red.g + 80);
    EXPECT_GT(red.r, red.b + 80);
    // The list can hold several entries for one object, such as a tree's parts; the set reduces
    // them to names.
    std::set<std::string> drawn;
    for (const auto& d : session().scene().lastDrawn()) drawn.insert(d.object);
    EXPECT_EQ(drawn, (std::set<std::string>{"Mirrored", "Plain"}));
}

// See-through meshes blend far to near, so the nearer one's colour shows most
// where they overlap, whichever was made first: two wide slabs, one above the other.
TEST_F(WindowDrawingTest, SeeThroughMeshesBlendFromFarToNear) {
    engine::Camera* camera = MakeCamera();
    // The red slab is made first both times and just the heights change places, so drawing in
    // order of creation would fail one of the two rounds.
    for (bool redNear : {true, false}) {
        SCOPED_TRACE(redNear ? "red near" : "blue near");
        auto* first = MakeMesh("First", "box", {0.9f, 0.1f, 0.1f, 0.7f}, {0.f, redNear ? 3.f : 1.f, 0.f});
        auto* second = MakeMesh("Second", "box", {0.1f, 0.2f, 0.9f, 0.7f}, {0.f, redNear ? 1.f : 3.f, 0.f});
        first->transform()->SetLocalScale({6.f, 0.2f, 6.f});
        second->transform()->SetLocalScale({6.f, 0.2f, 6.f});
        const engine::WindowPixels shot = Shot();
        // Their shadows, then the two slabs.
        EXPECT_EQ(session().scene().lastDrawCalls(), 2);
        // The top face of the upper slab: its centre is at height 3 and its thickness is 0.2.
        const auto [x, y] = PixelOf(*camera, {0.f, 3.1f, 0.f});
        const Rgb c = Split(shot.At(x, y));
        if (redNear) {
            // With ordinary alpha blending and before any shading, red near gives red 0.7 * 0.9 +
            // 0.3 * 0.7 * 0.1 = 0.651 and blue 0.7 * 0.1 + 0.3 * 0.7 * 0.9 = 0.259. Blended in the
            // wrong order, blue would win.
            EXPECT_GT(c.r, c.b + 30);
        } else {
            EXPECT_GT(c.b, c.r + 30);
        }
        engine().Destroy(first);
        engine().Destroy(second);
        // A frame passes so that the destroyed slabs are gone before the next round counts its
        // draw calls.
        Frames(1);
    }
}

TEST_F(WindowDrawingTest, ASceneWithoutACameraIsSeenFromTheOverview) {
    MakeMesh("Red", "box", {0.9f, 0.1f, 0.1f}, {0.f, 0.5f, 0.f});
    const engine::WindowPixels shot = Shot();
    // Without a camera object there is nothing to project a point with, so red pixels are counted
    // over the whole picture.
    int red = 0;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const Rgb c = Split(shot.At(x, y));
            red += c.r > c.g + 80 && c.r > c.b + 80 ? 1 : 0;
        }
    EXPECT_GT(red, 20);
}

// A ground piece: a mesh renderer naming no mesh fills its collider, in its material's colour.
TEST_F(WindowDrawingTest, AStandInBoxFillsItsColliderInItsMaterialsColour) {
    engine::Camera* camera = MakeCamera();
    engine::GameObject* ground = Make("Sand");
    ground->transform()->SetPosition({0.f, -0.5f, 0.f});
    // With its centre at y = -0.5 and a height of 1, the ground's top is at y = 0. It reaches 4
    // units each way in x and z, so (3, 0, 3) lies on it and (6, 0, 6) beyond it.
    ground->AddComponent<engine::Collider>()->SetSize({8.f, 1.f, 8.f});
    ground->AddComponent<engine::MeshRenderer>()->SetMaterial("Ground/Sand");
    const engine::WindowPixels shot = Shot();
    const auto [x, y] = PixelOf(*camera, {3.f, 0.f, 3.f});
    const Rgb sand = Split(shot.At(x, y));
    // Sand is light and yellowish: red and green are both high, with blue clearly below red.
    EXPECT_GT(sand.r, 150);
    EXPECT_GT(sand.g, 130);
    EXPECT_LT(sand.b, sand.r - 30);
    const auto [ox, oy] = PixelOf(*camera, {6.f, 0.f, 6.f});
    EXPECT_TRUE(IsBackdrop(shot.At(ox, oy)));
}

TEST_F(WindowDrawingTest, HiddenAndFullyTransparentRenderersAreNotDrawn) {
    engine::Camera* camera = MakeCamera();
    auto* hidden = MakeMesh("Hidden", "box", {0.9f, 0.1f, 0.1f}, {3.f, 0.5f, 0.f})->GetComponent<engine::Renderer>();
    // Two different ways of vanishing: this one clears the visible flag, while the other box stays
    // visible and has its alpha property set to zero.
    hidden->SetVisible(false);
    auto* faded = MakeMesh("Faded", "box", {0.9f, 0.1f, 0.1f}, {-3.f, 0.5f, 0.f})->GetComponent<engine::Renderer>();
    faded->SetFloat("_Alpha", 0.f);
    const engine::WindowPixels shot = Shot();
    const auto [hx, hy] = PixelOf(*camera, {3.f, 0.5f, 0.f});
    EXPECT_TRUE(IsBackdrop(shot.At(hx, hy)));
    const auto [fx, fy] = PixelOf(*camera, {-3.f, 0.5f, 0.f});
    EXPECT_TRUE(IsBackdrop(shot.At(fx, fy)));
}

TEST_F(WindowDrawingTest, CanvasImagesFollowAnchorsFillsAndGroupAlpha) {
    engine::GameObject* canvas = MakeCanvas();
    // Anchored at the upper-right corner, 200 x 120, its centre 150 px in from each side.
    auto* corner = MakeElement("Corner", canvas, {1.f, 1.f}, {-150.f, -150.f}, {200.f, 120.f});
    corner->AddComponent<engine::Image>()->SetColor({1.f, 0.9f, 0.f});
    auto* half = MakeElement("Half", canvas, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 100.f});
    auto* bar = half->AddComponent<engine::Image>();
    bar->SetColor({0.f, 0.f, 1.f});
    // The bar spans x = 340 to 740 on the canvas, and half filled it ends at 540. The probe at 440
    // must therefore be blue and the one at 640 backdrop.
    bar->SetFillAmount(0.5f);
    auto* faded = MakeElement("Faded", canvas, {0.5f, 0.f}, {0.f, 200.f}, {200.f, 200.f});
    faded->AddComponent<engine::Image>()->SetColor({1.f, 0.f, 0.f});
    // The image itself is opaque red, so it is the group's alpha alone that hides it.
    faded->AddComponent<engine::CanvasGroup>()->SetAlpha(0.f);
    const engine::WindowPixels shot = Shot();

    const auto [cx, cy] = PixelOf({1080.f - 150.f, 1920.f - 150.f});
    const Rgb yellow = Split(shot.At(cx, cy));
    EXPECT_GT(yellow.r, 200);
    EXPECT_GT(yellow.g, 180);
    EXPECT_LT(yellow.b, 60);
    const auto [lx, ly] = PixelOf({540.f - 100.f, 960.f});
    EXPECT_GT(Split(shot.At(lx, ly)).b, 200);
    const auto [rx, ry] = PixelOf({540.f + 100.f, 960.f});
    EXPECT_TRUE(IsBackdrop(shot.At(rx, ry)));
    const auto [fx, fy] = PixelOf({540.f, 200.f});
    EXPECT_TRUE(IsBackdrop(shot.At(fx, fy)));
}

TEST_F(WindowDrawingTest, TextsAreDrawnInsideTheirRectangles) {
    engine::GameObject* canvas = MakeCanvas();
    auto* label = MakeElement("Count", canvas, {0.5f, 0.5f}, {0.f, 300.f}, {400.f, 100.f});
    // Cyrillic letters take two bytes each in UTF-8, so the text is not plain ASCII.
    label->AddComponent<engine::Text>()->SetText("12 345 Привет");
    auto* empty = MakeElement("Empty", canvas, {0.5f, 0.5f}, {0.f, -300.f}, {400.f, 100.f});
    empty->AddComponent<engine::Text>();
    const engine::WindowPixels shot = Shot();
    // The label's centre is at (540, 960 + 300) and it measures 400 x 100, which gives x from 340
    // to 740 and y from 1210 to 1310. The empty text is mirrored below the middle, at y from 610
    // to 710.
    EXPECT_GT(DrawnPixels(shot, {340.f, 1210.f}, {740.f, 1310.f}), 200);
    EXPECT_EQ(DrawnPixels(shot, {340.f, 610.f}, {740.f, 710.f}), 0);
}

TEST_F(WindowDrawingTest, AResizedWindowKeepsTheCanvasWholeWithItsAspect) {
    MakeCamera();
    const struct {
        // Too wide, too tall and exactly 9:16. At one pixel a point, 1000 x 600 scales by 600 /
        // 1920 = 0.3125 to a canvas 337.5 wide with bars of 331.25 at the sides, while 300 x 1200
        // gets bars above and below.
        int width, height;
    } sizes[] = {{1000, 600}, {300, 1200}, {540, 960}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        window().SetSize(size.width, size.height);
        // The window system answers a resize request later, so frames must run before the new size
        // is checked.
        Frames(2);
        ASSERT_EQ(window().width(), size.width);
        ASSERT_EQ(window().height(), size.height);
        const engine::CanvasFit fit = window().PixelFit();
        EXPECT_NEAR(fit.width / fit.height, 1080.f / 1920.f, 1e-3f);
        EXPECT_GE(fit.x, 0.f);
        EXPECT_GE(fit.y, 0.f);
        // Half a pixel of slack allows for rounding in the fit.
        EXPECT_LE(fit.x + fit.width, static_cast<float>(window().drawableWidth()) + 0.5f);
        EXPECT_LE(fit.y + fit.height, static_cast<float>(window().drawableHeight()) + 0.5f);
        const engine::WindowPixels shot = Shot();
        EXPECT_TRUE(IsBackdrop(shot.At(shot.width / 2, shot.height / 2)));
        // The edge pixel is checked just where the bar is at least two pixels wide, since a
        // thinner one could share it with the canvas. A bar pixel is plain zero, which tells it
        // from the backdrop.
        if (fit.x >= 2.f) {
            EXPECT_EQ(shot.At(0, shot.height / 2), 0u);
        }
        if (fit.y >= 2.f) {
            EXPECT_EQ(shot.At(shot.width / 2, 0), 0u);
        }
    }
}

TEST_F(WindowDrawingTest, AScreenshotIsAPngOfTheFrame) {
    MakeCamera();
    MakeMesh("Red", "box", {0.9f, 0.1f, 0.1f}, {0.f, 0.5f, 0.f});
    const std::string path = ::testing::TempDir() + "/zorez_window_shot.png";
    // Removes a file left by an earlier run, so that the one opened below was written by this run.
    std::remove(path.c_str());
    session().RequestScreenshot(path);
    // The request is carried out by the next frame, so the result can be asked for once it has
    // run.
    Frames(1);
    ASSERT_TRUE(session().screenshotWritten());
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char signature[8] = {};
    EXPECT_EQ(std::fread(signature, 1, 8, file), 8u);
    std::fclose(file);
    // A PNG file starts with an eight-byte signature whose second to fourth bytes are these
    // letters.
    EXPECT_EQ(signature[1], 'P');
    EXPECT_EQ(signature[2], 'N');
    EXPECT_EQ(signature[3], 'G');
    std::remove(path.c_str());

    // The folder does not exist, so writing fails, and the flag must drop back to false although
    // the earlier screenshot had set it.
    session().RequestScreenshot("/nonexistent-folder/shot.png");
    Frames(1);
    EXPECT_FALSE(session().screenshotWritten());
}

}  // namespace

namespace {

using Drawn = engine::SceneDrawer::Drawn;

// Picks the last frame's entries of one kind and object, in drawing order. They are copies, so
// they stay usable after later frames replace the drawer's list.
std::vector<Drawn> DrawnOf(const engine::SceneDrawer& scene, Drawn::Kind kind, const std::string& object) {
    std::vector<Drawn> out;
    for (const Drawn& d : scene.lastDrawn())
        if (d.kind == kind && d.object == object) out.push_back(d);
    return out;
}

// A hand-emitted particle is a billboard where it was emitted, in its colour
// times its renderer's; a system emitting nothing by hand shows one puff at
// itself while it plays; a moving trail is a ribbon of segments behind it.
TEST_F(WindowDrawingTest, ParticlesAndTrailsAreDrawnWhereTheyAre) {
    engine::Camera* camera = MakeCamera();
    auto* sparks = Make("Sparks")->AddComponent<engine::ParticleSystem>();
    // Ten seconds is far longer than the few frames run before the shot, so the particle is still
    // alive in it.
    sparks->startLifetime = 10.f;
    sparks->Emit({Vector3{2.f, 1.f, 0.f}, Vector3::One() * 1.5f, Color{1.f, 0.1f, 0.1f}}, 1);
    auto* dust = Make("Dust");
    dust->transform()->SetPosition({-2.f, 0.5f, 1.f});
    dust->AddComponent<engine::ParticleSystem>()->looping = true;
    // The dust gets no colour of its own, so the green seen below comes from the renderer's tint.
    dust->AddComponent<engine::ParticleSystemRenderer>()->SetColor("_BaseColor", {0.1f, 0.9f, 0.1f});
    auto* coin = Make("Coin");
    auto* trail = coin->AddComponent<engine::TrailRenderer>();
    trail->SetColor("_BaseColor", {0.9f, 0.9f, 0.1f});
    // Nine positions from x = -1 to 1 in steps of 0.25, with a frame after each so that the trail
    // can record it.
    for (int i = 0; i <= 8; ++i) {
        coin->transform()->SetPosition({-1.f + 0.25f * static_cast<float>(i), 0.5f, -3.f});
        Frames(1);
    }
    const engine::WindowPixels shot = Shot();
    // Refers to the session's own drawer, so the checks after the stop read the newer frame
    // through the same name.
    const engine::SceneDrawer& scene = session().scene();

    const auto spark = DrawnOf(scene, Drawn::Kind::Particle, "Sparks");
    ASSERT_EQ(spark.size(), 1u);
    EXPECT_EQ(spark[0].position, Vector3(2.f, 1.f, 0.f));
    const auto [sx, sy] = PixelOf(*camera, {2.f, 1.f, 0.f});
    const Rgb red = Split(shot.At(sx, sy));
    EXPECT_GT(red.r, red.g + 80);

    const auto puff = DrawnOf(scene, Drawn::Kind::Particle, "Dust");
    ASSERT_EQ(puff.size(), 1u);
    EXPECT_EQ(puff[0].position, Vector3(-2.f, 0.5f, 1.f));
    const auto [dx, dy] = PixelOf(*camera, {-2.f, 0.5f, 1.f});
    const Rgb green = Split(shot.At(dx, dy));
    EXPECT_GT(green.g, green.r + 80);

    const auto segments = DrawnOf(scene, Drawn::Kind::Trail, "Coin");
    // Each segment joins two neighbouring points, so there is one fewer than there are points;
    // nine positions give at least eight.
    ASSERT_EQ(segments.size(), trail->points().size() - 1);
    EXPECT_GE(segments.size(), 8u);
    // Drawn far to near, so order them by strength: faint at the tail, full at the head.
    auto byAlpha = segments;
    std::sort(byAlpha.begin(), byAlpha.end(), [](const Drawn& a, const Drawn& b) { return a.color.a < b.color.a; });
    // The coin moved towards +x, so stronger segments must lie further right. Strict comparison
    // also rules out two segments at one place.
    for (std::size_t i = 1; i < byAlpha.size(); ++i) EXPECT_LT(byAlpha[i - 1].position.x, byAlpha[i].position.x);
    EXPECT_FLOAT_EQ(byAlpha.back().color.a, 1.f);
    // The head segment trails the coin, so even the strongest one stays short of the coin's x.
    EXPECT_LT(byAlpha.back().position.x, coin->transform()->position().x);

    // Stopped and cleared, neither is drawn any more.
    sparks->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    dust->GetComponent<engine::ParticleSystem>()->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    trail->Clear();
    // Clearing drops the points recorded so far, and switching emission off keeps the next frame
    // from adding new ones.
    trail->SetEmitting(false);
    Frames(1);
    EXPECT_TRUE(DrawnOf(scene, Drawn::Kind::Particle, "Sparks").empty());
    EXPECT_TRUE(DrawnOf(scene, Drawn::Kind::Particle, "Dust").empty());
    EXPECT_TRUE(DrawnOf(scene, Drawn::Kind::Trail, "Coin").empty());
}

}  // namespace

namespace {

// Ground that fills the view leaves no pixel of an earlier frame showing; once
// it stops filling it, the sea shows again where it ends.
TEST_F(WindowDrawingTest, GroundThatFillsTheViewHidesEarlierFramesAndTheSeaShowsWhereItEnds) {
    engine::Camera* camera = MakeCamera();
    const Color grass{0.45f, 0.68f, 0.33f};
    engine::GameObject* ground = MakeMesh("Ground", "box", grass, {0.f, -0.5f, 0.f});
    ground->transform()->SetLocalScale({400.f, 1.f, 400.f});
    engine::GameObject* red = MakeMesh("Red", "box", {0.9f, 0.1f, 0.1f}, {0.f, 0.5f, 0.f});
    // Puts the red box into a drawn frame before it is hidden, so that there is something stale to
    // find if the next frame does not cover it.
    Frames(1);
    red->SetActive(false);
    engine::WindowPixels shot = Shot();
    const auto [x, y] = PixelOf(*camera, {0.f, 0.5f, -0.5f});
    const Rgb where = Split(shot.At(x, y));
    // Grass has more green than red, while a leftover of the box would have far more red.
    EXPECT_GT(where.g, where.r);
    EXPECT_FALSE(IsBackdrop(shot.At(5, 5)));
    // A strip of ground under the camera's middle: the top corner is sea again.
    ground->transform()->SetLocalScale({2.f, 1.f, 400.f});
    // The strip covers x from -1 to 1, so the pixel looked up earlier, at x = 0, still lies over
    // ground.
    shot = Shot();
    EXPECT_TRUE(IsBackdrop(shot.At(5, 5)));
    const Rgb middle = Split(shot.At(x, y));
    EXPECT_GT(middle.g, middle.r);
}

}  // namespace
