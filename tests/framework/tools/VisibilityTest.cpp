/*
 * Checks how VisibilityChecker follows a renderer and how DisableInvisibleWithDelay uses it to
 * switch off an object that stays out of view. The tests flip the renderer's visibility by hand
 * and step the engine, then read the checker's state, its hidden time and its events. Watched
 * builds the whole chain of renderer, checker and disabler for the timing table.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "framework/tools/DisableInvisibleWithDelay.h"
#include "framework/tools/VisibilityChecker.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using namespace zorez::tools;

class VisibilityTest : public zorez::testing::EngineTest {
protected:
    // An object with a renderer, a checker and the delayed disabler, switched on.
    GameObject* Watched(bool visibleAtStart) {
        auto* g = Make("Giver");
        // Kept off until the checker is set, so the disabler has it when it is first enabled.
        g->SetActive(false);
        auto* r = g->AddComponent<Renderer>();
        r->SetVisible(visibleAtStart);
        auto* checker = g->AddComponent<VisibilityChecker>();
        g->AddComponent<DisableInvisibleWithDelay>()->SetChecker(checker);
        g->SetActive(true);
        return g;
    }
};

TEST_F(VisibilityTest, TheCheckerFollowsTheRendererAndCountsAsInvisibleWithoutOne) {
    auto* bare = Make("Bare")->AddComponent<VisibilityChecker>();
    EXPECT_FALSE(bare->IsVisible());

    auto* g = Make("Seen");
    auto* r = g->AddComponent<Renderer>();
    auto* checker = g->AddComponent<VisibilityChecker>();
    EXPECT_TRUE(checker->IsVisible());
    EXPECT_FLOAT_EQ(checker->InvisibleTime(), 0.f);
    int shown = 0, hidden = 0;
    checker->OnBecomeVisible.Add([&shown] { ++shown; });
    checker->OnBecomeInvisible.Add([&hidden] { ++hidden; });
    r->SetVisible(false);
    engine().StepSeconds(1.f);
    EXPECT_FALSE(checker->IsVisible());
    EXPECT_NEAR(checker->InvisibleTime(), 1.f, 0.02f);
    // Restarts the count while the renderer stays hidden; it does not make the object visible.
    checker->ResetHideTime();
    EXPECT_NEAR(checker->InvisibleTime(), 0.f, 1e-5f);
    r->SetVisible(true);
    // No step lies between SetVisible and this check, so the event is raised within the call.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
    // A disabled checker reports invisible although the renderer is in view, and it no longer
    // passes on events: hidden stays at 1.
    checker->SetEnabled(false);
    EXPECT_FALSE(checker->IsVisible());
    r->SetVisible(false);
    EXPECT_EQ(hidden, 1);
}

TEST_F(VisibilityTest, RadiusAndTheCameraTestUseTheRendererBounds) {
    auto* g = Make("Box");
    g->transform()->SetLocalScale({4.f, 10.f, 2.f});
    g->transform()->SetPosition({0.f, 0.f, 20.f});
    auto* r = g->AddComponent<Renderer>();
    auto* checker = g->AddComponent<VisibilityChecker>();
    // The radius matches half of the smallest scale, 2, and not half of 4 or 10.
    EXPECT_FLOAT_EQ(checker->Radius(), 1.f);
    auto* cam = Make("Camera")->AddComponent<Camera>();
    EXPECT_TRUE(VisibilityChecker::IsRendererVisibleFromCamera(*r, *cam));
    // The camera now faces along negative z, which leaves the box at z = 20 behind it.
    cam->transform()->SetEulerAngles({0.f, 180.f, 0.f});
    EXPECT_FALSE(VisibilityChecker::IsRendererVisibleFromCamera(*r, *cam));
}

TEST_F(VisibilityTest, AnObjectOutOfViewForMoreThanTheDelayIsSwitchedOff) {
    struct Case {
        const char* name;
        bool visibleAtStart;
        float hideAfter;
        float backAfter;  // < 0: never back in view
        float lookAt;
        bool activeThen;
    };
    // An object that was in view may stay hidden for 3 s: 3.7 - 0.1 = 3.6 s is too long, 3.0 - 0.1
    // = 2.9 s is not. One that has been out of view since it was enabled gets longer: still on at
    // 4.8 s, off at 5.6 s.
    const Case cases[] = {
        {"hidden for 3.6 s", true, 0.1f, -1.f, 3.7f, false},
        {"hidden for 2.9 s", true, 0.1f, -1.f, 3.f, true},
        {"back in view within 3 s", true, 0.1f, 2.f, 6.f, true},
        {"out of view when enabled: 5 s", false, 0.f, -1.f, 4.8f, true},
        {"out of view when enabled, after 5.5 s", false, 0.f, -1.f, 5.6f, false},
    };
    for (const auto& c : cases) {
        GameObject* g = Watched(c.visibleAtStart);
        auto* r = g->GetComponent<Renderer>();
        // Engine time runs on from case to case, so each case measures from its own start.
        float start = engine().time();
        // An object built out of view counts as hidden already, so the loop does not hide it
        // again.
        bool hid = !c.visibleAtStart, back = false;
        while (engine().time() - start < c.lookAt) {
            float t = engine().time() - start;
            if (!hid && t >= c.hideAfter) {
                r->SetVisible(false);
                hid = true;
            }
            if (!back && c.backAfter >= 0.f && t >= c.backAfter) {
                r->SetVisible(true);
                back = true;
            }
            engine().Step();
        }
        EXPECT_EQ(g->activeSelf(), c.activeThen) << c.name;
        Destroy(g);
        // Lets the destroyed object go before the next case builds its own.
        engine().Step();
    }
}

}  // namespace
