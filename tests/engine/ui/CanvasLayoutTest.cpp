/*
 * Checks how anchors, pivot, size delta and anchored position turn into a local rectangle and a
 * world position, and how changes to edges or to the transform carry back into those fields. The
 * fixture puts a 200 x 100 panel in the middle of a canvas that fills a 1080 x 1920 screen. Child
 * elements are laid out against that panel, so expected numbers follow from its edges.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class CanvasLayoutTest : public zorez::testing::EngineTest {
protected:
    // A canvas over the screen with one 200 x 100 panel in its middle.
    CanvasLayoutTest() {
        canvas = Make("Canvas");
        canvas->AddComponent<Canvas>();
        panel = RectTransform::Of(Make("Panel", canvas->transform()));
        panel->SetSizeDelta({200.f, 100.f});
        panel->SetAnchoredPosition(Vector2::Zero());
    }
    GameObject* canvas;
    RectTransform* panel;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(CanvasLayoutTest, TheCanvasCoversTheScreenSoWorldPositionsArePixels) {
    auto* r = canvas->GetComponent<RectTransform>();
    // The rectangle is measured from the pivot, so a centred pivot gives negative lower-left
    // coordinates of half the size, while the world position is the pivot itself, at 540, 960.
    EXPECT_EQ(r->rect(), (UiRect{-540.f, -960.f, 1080.f, 1920.f}));
    EXPECT_EQ(canvas->transform()->position(), (Vector3{540.f, 960.f, 0.f}));
    EXPECT_EQ(panel->position(), (Vector3{540.f, 960.f, 0.f}));
    panel->SetAnchoredPosition({10.f, -20.f});
    EXPECT_EQ(panel->position(), (Vector3{550.f, 940.f, 0.f}));
}

// The name becomes part of the generated test name, so it must be unique in the table and use
// characters gtest accepts there. The rect is x, y, width and height relative to the pivot, and
// world is where the pivot lands on the screen.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    UiRect rect;
    Vector3 world;
};

class LayoutTable : public CanvasLayoutTest, public ::testing::WithParamInterface<LayoutCase> {};

// Size is the anchor span plus sizeDelta: in FullStretchWithMargin 200 - 20 = 180 wide and 100 -
// 20 = 80 high. In LowerLeftCorner both anchors sit on the panel's corner at 440, 910, so an
// anchored position of 5, 5 puts the pivot at 445, 915.
TEST_P(LayoutTable, PlacesTheElementInItsParent) {
    const LayoutCase& c = GetParam();
    auto* child = RectTransform::Of(Make("Child", panel->transform()));
    child->SetAnchorMin(c.anchorMin);
    child->SetAnchorMax(c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.sizeDelta);
    child->SetAnchoredPosition(c.anchored);
    EXPECT_EQ(child->rect(), c.rect);
    Vector3 w = child->position();
    EXPECT_NEAR(w.x, c.world.x, 1e-3f);
    EXPECT_NEAR(w.y, c.world.y, 1e-3f);
    ExpectNear(child->anchoredPosition(), c.anchored);
}

// The panel spans x 440..640 and y 910..1010 on the screen.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTable,
    ::testing::Values(
        LayoutCase{"Centre",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {20, 10},
                   {0, 0},
                   {-10, -5, 20, 10},
                   {540, 960, 0}},
        LayoutCase{
            "LowerLeftCorner", {0, 0}, {0, 0}, {0, 0}, {20, 10}, {5, 5}, {0, 0, 20, 10}, {445, 915, 0}},
        LayoutCase{
            "TopStretched", {0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {0, 0}, {-100, -30, 200, 30}, {540, 1010, 0}},
        LayoutCase{"FullStretchWithMargin",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {-20, -20},
                   {0, 0},
                   {-90, -40, 180, 80},
                   {540, 960, 0}}),
    [](const ::testing::TestParamInfo<LayoutCase>& p) { return std::string(p.param.name); });

TEST_F(CanvasLayoutTest, OffsetsMoveOneEdgeAndKeepTheOther) {
    auto* bar = RectTransform::Of(Make("Bar", panel->transform()));
    bar->SetAnchorMin({0.f, 0.f});
    bar->SetAnchorMax({1.f, 1.f});
    bar->SetSizeDelta(Vector2::Zero());
    bar->SetAnchoredPosition(Vector2::Zero());
    ExpectNear(bar->offsetMax(), Vector2::Zero());

    // Lowering the top edge by 10 leaves the bottom edge where it was.
    bar->SetOffsetMax({0.f, -10.f});
    ExpectNear(bar->offsetMin(), Vector2::Zero());
    ExpectNear(bar->offsetMax(), {0.f, -10.f});
    EXPECT_NEAR(bar->size().y, 90.f, 1e-3f);
    // The bar now spans y 910 to 1000, and its centred pivot is at 955.
    EXPECT_NEAR(bar->position().y, 955.f, 1e-3f);

    // Moving the left edge in by 10 narrows the bar from 200 to 190, and the top edge lowered
    // earlier must stay where it is.
    bar->SetOffsetMin({10.f, 0.f});
    EXPECT_NEAR(bar->size().x, 190.f, 1e-3f);
    ExpectNear(bar->offsetMax(), {0.f, -10.f});
}

TEST_F(CanvasLayoutTest, MovingTheTransformMovesTheRectangle) {
    panel->transform()->SetPosition({600.f, 1000.f, 0.f});
    // The anchored position is the distance from the panel's anchor at the screen centre: 600 -
    // 540 = 60 and 1000 - 960 = 40.
    ExpectNear(panel->anchoredPosition(), {60.f, 40.f});
    panel->SetSize({300.f, 50.f});
    // The panel's anchors meet in one point, so they add no span and the size delta equals the
    // full size.
    EXPECT_EQ(panel->sizeDelta(), (Vector2{300.f, 50.f}));
}

}  // namespace
