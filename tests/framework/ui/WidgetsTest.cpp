/*
 * Checks small UI components one at a time: fades, followers, layout helpers, tweens, sprite
 * animations, swipe rotation, flying icons and a copy pool. Each test builds its objects in code,
 * advances engine time by frames or seconds and compares alpha, scale, position or sprite with a
 * worked value. The waits are chosen to fall just before or just after a change, so altering a
 * component's timing usually means altering them too. Safe area and touches are global engine
 * state, which the fixture resets after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Random.h"
#include "engine/input/Touchscreen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/pool/LazyPool.h"
#include "framework/ui/tools/DayBloodShower.h"
#include "framework/ui/tools/DotAlertAnimation.h"
#include "framework/ui/tools/EyeAnimation.h"
#include "framework/ui/tools/ImageSpriteAnimation.h"
#include "framework/ui/tools/OverlayWorldUIFollower.h"
#include "framework/ui/tools/RotateByScreenSwipe.h"
#include "framework/ui/tools/SwitchObjects.h"
#include "framework/ui/tools/TopSafeAreaOffset.h"
#include "framework/ui/tools/TweenScaleLoopAnimation.h"
#include "framework/ui/tools/UIAnimatedIcon.h"
#include "framework/ui/tools/UIPreserveAspectRatio.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using namespace zorez::ui::tools;

// Provides one canvas as parent for the widgets that need a layout. The screen's safe area and the
// touches are static, so the destructor clears them, or a test's notch or finger would carry over
// into the next.
class WidgetsTest : public zorez::testing::EngineTest {
protected:
    WidgetsTest() {
        canvas = Make("Canvas");
        canvas->AddComponent<Canvas>();
    }
    ~WidgetsTest() override {
        Screen::ResetSafeArea();
        Touchscreen::Clear();
    }
    GameObject* canvas;
};

TEST_F(WidgetsTest, DayBloodShowerClampsTheDayAndIgnoresTheCurrentOne) {
    auto* shower = Make("Blood")->AddComponent<DayBloodShower>();
    std::vector<CanvasGroup*> groups;
    for (int i = 0; i < 3; ++i) {
        groups.push_back(Make("Day" + std::to_string(i))->AddComponent<CanvasGroup>());
        // Starting at 0.7, neither hidden nor shown, makes it visible that the component itself
        // brings every group to 0.
        groups.back()->SetAlpha(0.7f);
    }
    shower->SetGroups(groups, 0.5f);
    engine().Step();
    // The shower already counts day 0 as current, so this call does nothing and even group 0 is
    // still at 0 a second later.
    shower->Show(0);
    engine().StepSeconds(1.f);
    for (auto* g : groups)
        EXPECT_FLOAT_EQ(g->alpha(), 0.f);
    // Three groups give the days 0 to 2, so 7 becomes 2. The later -3 becomes 0, which now differs
    // from the current day 2, so group 0 fades in while group 2 fades out.
    shower->Show(7);
    EXPECT_EQ(shower->currentDay(), 2);
    // A little longer than the 0.5 handed to SetGroups, so the fade has ended and the alpha can be
    // compared with exactly 1.
    engine().StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(groups[2]->alpha(), 1.f);
    shower->Show(-3);
    engine().StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(groups[0]->alpha(), 1.f);
    EXPECT_FLOAT_EQ(groups[2]->alpha(), 0.f);
}

TEST_F(WidgetsTest, AFollowerSitsOverItsTargetAndDoesNothingWithoutOne) {
    auto* cam = Make("Camera")->AddComponent<Camera>();
    cam->SetMain(true);
    auto* target = Make("Target")->transform();
    // The follower raises its target by 1.5, so a target at y -1.5 ends on the camera's axis, 10
    // units ahead.
    target->SetPosition({0.f, -1.5f, 10.f});
    auto* label = RectTransform::Of(Make("Label", canvas->transform()));
    label->SetAnchoredPosition({11.f, 22.f});
    auto* follower = label->gameObject()->AddComponent<OverlayWorldUIFollower>();
    // There is no target yet, so the label has to keep its authored place instead of jumping
    // somewhere.
    follower->UpdatePosition();
    EXPECT_NEAR(label->anchoredPosition().x, 11.f, 1e-4f);
    follower->SetTarget(target);
    engine().StepSeconds(0.05f);
    // The target raised by 1.5 m is the screen's centre; 20 pixels up from there.
    Vector3 p = label->position();
    // Half of the 1080 x 1920 screen is (540, 960), and 960 + 20 gives 980. The z value is the
    // target's 10.
    EXPECT_NEAR(p.x, 540.f, 1e-2f);
    EXPECT_NEAR(p.y, 980.f, 1e-2f);
    EXPECT_NEAR(p.z, 10.f, 1e-4f);
}

TEST_F(WidgetsTest, TopSafeAreaOffsetLowersTheTopOrMovesThePanel) {
    // The anchored y follows from the top offset. When only the top is lowered the bottom stays at
    // 0, so the centre is halfway: -90 gives -45 and -30 gives -15. When the whole 100-high panel
    // moves, its top goes from 100 to -30, so its centre drops by the same 130, from 50 to -80.
    struct Case {
        const char* name;
        ScreenRect safe;
        bool stretched;
        bool topOnly;
        float topOffset;
        float anchoredY;
    };
    // A stretched panel starts with both offsets zero; the other is 100 x 100 at anchored y 50.
    const Case cases[] = {
        {"notch below", {0.f, 80.f, 1080.f, 1840.f}, true, false, -90.f, -45.f},
        {"short safe area", {0.f, 0.f, 1080.f, 1800.f}, false, false, -30.f, -80.f},
        {"top only", {0.f, 0.f, 1080.f, 1800.f}, false, true, -30.f, -15.f},
        {"whole screen", {0.f, 0.f, 1080.f, 1920.f}, true, false, 0.f, 0.f},
    };
    for (const auto& c : cases) {
        Screen::SetSafeArea(c.safe);
        auto* g = Make(c.name, canvas->transform());
        auto* panel = RectTransform::Of(g);
        if (c.stretched) {
            panel->SetAnchorMin({0.f, 0.f});
            panel->SetAnchorMax({1.f, 1.f});
            panel->SetSizeDelta(Vector2::Zero());
            panel->SetAnchoredPosition(Vector2::Zero());
        } else {
            panel->SetSizeDelta({100.f, 100.f});
            panel->SetAnchoredPosition({0.f, 50.f});
        }
        g->AddComponent<TopSafeAreaOffset>()->SetTopOnly(c.topOnly);
        // The safe area is already set when the component is added, so one frame is enough for it
        // to be applied.
        engine().Step();
        EXPECT_NEAR(panel->offsetMax().y, c.topOffset, 1e-3f) << c.name;
        EXPECT_NEAR(panel->anchoredPosition().y, c.anchoredY, 1e-3f) << c.name;
    }
}

TEST_F(WidgetsTest, PreserveAspectRatioFitsInsideItsParent) {
    struct Case {
        Vector2 parent;
        Vector2 expected;
    };
    // The aspect is 2:1. In a 400 x 1000 parent the width is the limit, giving 400 x 200. In 1000
    // x 100 the full width would need a height of 500, so the height is the limit, giving 200 x
    // 100.
    const Case cases[] = {{{400.f, 1000.f}, {400.f, 200.f}}, {{1000.f, 100.f}, {200.f, 100.f}}};
    for (const auto& c : cases) {
        auto* parent = RectTransform::Of(Make("Parent", canvas->transform()));
        parent->SetSizeDelta(c.parent);
        auto* child = Make("Child", parent->transform());
        // Called for its effect: it gives the child the RectTransform that is read back below.
        RectTransform::Of(child);
        child->AddComponent<UIPreserveAspectRatio>()->SetAspect(2.f, 1.f);
        engine().Step();
        EXPECT_EQ(child->GetComponent<RectTransform>()->size(), c.expected);
    }
}

TEST_F(WidgetsTest, SwitchObjectsShowsOneListAndHidesTheOther) {
    auto* a = Make("A");
    auto* b = Make("B");
    auto* g = Make("Switch");
    g->SetActive(false);
    auto* sw = g->AddComponent<SwitchObjects>();
    sw->SetObjects({a}, {b});
    g->SetActive(true);
    // Both objects began active, so hiding the first list is the work of the component, which
    // starts in its off state: second list shown, first hidden.
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    sw->Set(true);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(sw->IsEnabled());
}

TEST_F(WidgetsTest, PulsesAndBreathingStartAndStopWithTheComponent) {
    auto* dot = Make("Dot");
    // A scale other than 1 shows that the pulse builds on the authored scale and comes back to it.
    dot->transform()->SetLocalScale({2.f, 2.f, 2.f});
    dot->SetActive(false);
    auto* alert = dot->AddComponent<DotAlertAnimation>();
    dot->SetActive(true);
    // The dot rests for about two seconds: nothing has changed at 1.9 s, and at 2.2 s it is
    // growing.
    engine().StepSeconds(1.9f);
    EXPECT_FLOAT_EQ(dot->transform()->localScale().x, 2.f);
    engine().StepSeconds(0.3f);
    EXPECT_GT(dot->transform()->localScale().x, 2.f);
    // Switched off and on in the middle of a pulse, it must be back at 2. Otherwise the next pulse
    // would start from an enlarged scale and the dot would grow each time.
    alert->SetEnabled(false);
    alert->SetEnabled(true);
    EXPECT_FLOAT_EQ(dot->transform()->localScale().x, 2.f);

    auto* breath = Make("Breath");
    auto* loop = breath->AddComponent<TweenScaleLoopAnimation>();
    // The loop sets its tiny starting scale as soon as it is added, before any frame has run.
    EXPECT_FLOAT_EQ(breath->transform()->localScale().x, 0.01f);
    engine().StepSeconds(0.55f);
    float grown = breath->transform()->localScale().x;
    EXPECT_GT(grown, 0.9f);
    engine().StepSeconds(0.5f);
    EXPECT_NEAR(breath->transform()->localScale().x, 0.9f, 0.05f);
    // Unlike the dot, a stopped loop leaves the scale where it was; half a second later it must be
    // unchanged.
    loop->SetEnabled(false);
    float stopped = breath->transform()->localScale().x;
    engine().StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(breath->transform()->localScale().x, stopped);
}

TEST_F(WidgetsTest, SpriteAnimationsPlayTheirFrames) {
    auto open = Sprite::Create("open");
    auto half = Sprite::Create("half");
    auto closed = Sprite::Create("closed");
    auto* eyes = Make("Eyes");
    eyes->SetActive(false);
    auto* image = eyes->AddComponent<Image>();
    eyes->AddComponent<EyeAnimation>()->SetFrames(image, {open, half}, {closed});
    eyes->SetActive(true);
    EXPECT_TRUE(image->sprite() == open || image->sprite() == closed);
    engine().StepSeconds(3.f);
    // Every frame shown is one of its pictures; disabling stops the cycle.
    eyes->GetComponent<EyeAnimation>()->SetEnabled(false);
    // Which picture is up after 3 s is not fixed, so the test notes the current one and only asks
    // that it stays.
    auto shown = image->sprite();
    engine().StepSeconds(1.f);
    EXPECT_EQ(image->sprite(), shown);

    auto* once = Make("Once");
    once->SetActive(false);
    auto* onceImage = once->AddComponent<Image>();
    once->AddComponent<ImageSpriteAnimation>()->SetFrames(onceImage, {open, half});
    once->SetActive(true);
    // The image is hidden until its animation begins. At 0.3 s it shows the first frame; by 0.8 s
    // the single pass is over and the whole object has switched itself off, with the last frame
    // still set.
    EXPECT_FALSE(onceImage->enabled());
    engine().StepSeconds(0.3f);
    EXPECT_TRUE(onceImage->enabled());
    EXPECT_EQ(onceImage->sprite(), open);
    engine().StepSeconds(0.5f);
    EXPECT_FALSE(once->activeSelf());
    EXPECT_EQ(onceImage->sprite(), half);
}

TEST_F(WidgetsTest, ASwipeTurnsTheObjectAndItEasesBackLater) {
    auto* model = Make("Model");
    model->AddComponent<RotateByScreenSwipe>();
    Touchscreen::Begin(0, {500.f, 500.f});
    // One frame with the finger down and still, so the touch is registered before it moves.
    engine().Step();
    Touchscreen::Move(0, {-12.f, 0.f});
    engine().Step();
    // 12 pixels left at 50 degrees per pixel-second, over one 1/60 s frame.
    float turned = model->transform()->eulerAngles().y;
    EXPECT_NEAR(turned, 10.f, 0.05f);
    // Moving 6 pixels the other way takes back 6 * 50 / 60 = 5 degrees of the 10, which leaves 5.
    Touchscreen::Move(0, {6.f, 0.f});
    engine().Step();
    EXPECT_NEAR(model->transform()->eulerAngles().y, 5.f, 0.05f);
    Touchscreen::End(0);
    // After the finger lifts the angle holds for at least 4 s. The way back is under way by 7 s,
    // when the angle reads above 30.
    engine().StepSeconds(4.f);
    EXPECT_NEAR(model->transform()->eulerAngles().y, 5.f, 1e-3f);
    engine().StepSeconds(3.f);
    EXPECT_GT(model->transform()->eulerAngles().y, 30.f);
}

TEST_F(WidgetsTest, AnimatedIconsFlyOneToFifteenCopies) {
    auto* icon = RectTransform::Of(Make("Icon", canvas->transform()));
    icon->SetAnchoredPosition({0.f, 800.f});
    auto* flyer = Make("Flyer")->AddComponent<UIAnimatedIcon>();
    flyer->SetIcon(icon);
    zorez::pool::PoolManager::FillPool(icon, 0, 0, false);
    // Counts the active children of the canvas other than the icon itself. Copies that have landed
    // and been switched off do not count, even if they remain under the canvas.
    auto activeCopies = [&] {
        int n = 0;
        for (int i = 0; i < canvas->transform()->childCount(); ++i) {
            GameObject* child = canvas->transform()->GetChild(i)->gameObject();
            if (child != icon->gameObject() && child->activeSelf())
                ++n;
        }
        return n;
    };
    struct Case {
        int count;
        int copies;
    };
    // The requested count is held between 1 and 15, so 0 still sends one copy and 40 sends
    // fifteen.
    for (const Case c : {Case{0, 1}, Case{40, 15}}) {
        // Each flight lasts 3 s, so every copy of the batch is still in the air at 1.6 s.
        flyer->StartAnimation({540.f, 200.f, 0.f}, 3.f, 1.5f, c.count);
        engine().StepSeconds(1.6f);
        EXPECT_EQ(activeCopies(), c.copies) << c.count;
        // Copies in the air at 1.6 s have at most 3 s left, so at 4.6 s none is active and the
        // next row starts from zero.
        engine().StepSeconds(3.f);
        EXPECT_EQ(activeCopies(), 0) << c.count;
    }
}

TEST_F(WidgetsTest, TheLazyPoolReusesIdleCopiesPerType) {
    auto row = Engine::CreateTemplate("Row");
    auto* rowImage = row->AddComponent<Image>();
    auto* pool = Make("Pool")->AddComponent<zorez::ui::pool::LazyPool>();
    Image* first = pool->Get(rowImage, canvas->transform());
    // The first copy is still in use, so a second request has to make another one.
    Image* second = pool->Get(rowImage, canvas->transform());
    EXPECT_NE(first, second);
    pool->Clear();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // Clear switches copies off but keeps them. The next request takes the earliest idle one and
    // activates it again instead of creating a third.
    EXPECT_EQ(pool->Get(rowImage, canvas->transform()), first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
}

}  // namespace
