/*
 * Follows progress values from the bar components to the shader properties they set on a Renderer,
 * "_Health" for the health bar and "_Progress" for the other two. Timed changes are checked by
 * stepping engine time a little past their duration, or partway to catch values in between. The
 * recurring rule is that a newer change replaces a running one, whose completion callback is then
 * not called.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "framework/tools/CircleProgress3d.h"
#include "framework/tools/HealthProgressBar.h"
#include "framework/tools/ProgressTool.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using namespace zorez::tools;

class ProgressBarsTest : public zorez::testing::EngineTest {
protected:
    ProgressBarsTest() {
        auto* g = Make("Bar");
        renderer = g->AddComponent<Renderer>();
        bar = g->AddComponent<HealthProgressBar>();
        bar->SetRenderer(renderer);
    }
    // The default of -1 lies outside the clamped range, so a property that was never set can't
    // pass for an empty bar.
    float Shown() const { return renderer->GetFloat("_Health", -1.f); }
    Renderer* renderer;
    HealthProgressBar* bar;
};

TEST_F(ProgressBarsTest, AnImmediateProgressIsClampedAndShown) {
    struct Case {
        float given;
        float shown;
    };
    for (const Case c : {Case{-0.5f, 0.f}, Case{2.f, 1.f}, Case{0.25f, 0.25f}}) {
        bar->SetProgress(c.given);
        EXPECT_FLOAT_EQ(Shown(), c.shown) << c.given;
    }
}

TEST_F(ProgressBarsTest, ATimedProgressStartsFromWhereTheBarStands) {
    bar->SetProgress(0.2f);
    int done = 0;
    bar->SetProgress(1.f, 1.f, [&done] { ++done; });
    // A single frame of a one-second fill: the value has left 0.2 but is still close to it, so the
    // fill began at the bar's position and not at 0.
    engine().Step();
    float early = Shown();
    EXPECT_GT(early, 0.2f);
    EXPECT_LT(early, 0.3f);
    engine().StepSeconds(0.5f);
    float middle = Shown();
    // The second change starts where the first one stopped, and the first never completes.
    bar->SetProgress(0.f, 0.5f);
    engine().Step();
    EXPECT_LT(Shown(), middle);
    EXPECT_GT(Shown(), middle - 0.2f);
    // Longer than the second change, so it has reached 0. The callback of the replaced first
    // change is still uncalled.
    engine().StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Shown(), 0.f);
    EXPECT_EQ(done, 0);
    bar->SetProgress(0.5f, 0.2f, [&done] { ++done; });
    // An immediate value also ends a running fill. Otherwise the bar would arrive at 0.5 after 0.2
    // seconds and call back.
    bar->SetProgress(0.9f);
    engine().StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Shown(), 0.9f);
    EXPECT_EQ(done, 0);
}

TEST_F(ProgressBarsTest, ShowPopsTheBarInAndHideShrinksItAndSwitchesItOff) {
    auto* g = bar->gameObject();
    g->SetActive(false);
    bar->Show();
    EXPECT_TRUE(g->activeSelf());
    // Show sets the small scale right away, before a frame has passed, so the bar doesn't flash at
    // full size.
    EXPECT_FLOAT_EQ(g->transform()->localScale().x, 0.1f);
    engine().StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(g->transform()->localScale().x, 1.f);
    bar->Hide();
    engine().StepSeconds(0.2f);
    // The object has to stay active while it shrinks; it is switched off when the hide is over,
    // between 0.2 and 0.35 seconds.
    EXPECT_TRUE(g->activeSelf());
    engine().StepSeconds(0.15f);
    EXPECT_FALSE(g->activeSelf());
    EXPECT_FLOAT_EQ(g->transform()->localScale().x, 0.1f);
    // Showing again while a hide runs stops the hide.
    bar->Show();
    bar->Hide();
    bar->Show();
    // Long enough for a hide to finish, so one that had survived the last Show would have switched
    // the object off by now.
    engine().StepSeconds(0.4f);
    EXPECT_TRUE(g->activeSelf());
}

TEST_F(ProgressBarsTest, DisablingStopsThePopButNotTheFill) {
    bar->SetProgress(0.f);
    bar->SetProgress(1.f, 0.3f);
    bar->Show();
    bar->SetEnabled(false);
    engine().StepSeconds(0.4f);
    // No frame ran between Show and the disable, so the scale is still the starting 0.1, while the
    // fill goes on to 1.
    EXPECT_FLOAT_EQ(bar->transform()->localScale().x, 0.1f);
    EXPECT_FLOAT_EQ(Shown(), 1.f);
}

TEST_F(ProgressBarsTest, WithoutARendererTheHealthBarDoesNothingAndTheProgressToolReportsIt) {
    auto* lone = Make("Lone")->AddComponent<HealthProgressBar>();
    lone->SetProgress(0.5f);
    EXPECT_FLOAT_EQ(lone->progress(), 0.5f);
    // The health bar stores the value and stays silent without a renderer; the progress tool below
    // logs a message in the same situation.
    EXPECT_TRUE(log.Entries().empty());
    auto* tool = Make("Tool")->AddComponent<ProgressTool>();
    tool->SetProgress(0.5f);
    EXPECT_EQ(log.Count("ProgressTool 'Tool' has no renderer"), 1);
}

TEST_F(ProgressBarsTest, TheProgressToolShowsZeroWhenEnabledAndFacesTheCamera) {
    auto* cam = Make("Camera")->AddComponent<Camera>();
    cam->SetMain(true);
    cam->transform()->SetEulerAngles({40.f, 30.f, 0.f});
    auto* g = Make("Progress");
    g->SetActive(false);
    auto* r = g->AddComponent<Renderer>();
    // A leftover value set while the object is inactive, so the 0 read after activation must come
    // from enabling the tool.
    r->SetFloat("_Progress", 0.7f);
    auto* tool = g->AddComponent<ProgressTool>();
    tool->SetRenderer(r);
    g->SetActive(true);
    EXPECT_FLOAT_EQ(r->GetFloat("_Progress"), 0.f);
    tool->SetProgress(0.5f, 0.2f);
    engine().StepSeconds(0.25f);
    EXPECT_FLOAT_EQ(r->GetFloat("_Progress"), 0.5f);
    // The tool's forward is the exact opposite of the main camera's, pitch included, so it turns
    // against the viewing direction and not just around the vertical axis.
    EXPECT_TRUE(Vector3::Approximately(g->transform()->forward(), -cam->transform()->forward()));
}

TEST_F(ProgressBarsTest, TheCircularCountdownRunsFromFullToEmpty) {
    auto* g = Make("Circle");
    auto* r = g->AddComponent<Renderer>();
    auto* circle = g->AddComponent<CircleProgress3d>();
    circle->SetRenderer(r);
    circle->Play(1.f);
    // Play shows the full circle at once, before the first step.
    EXPECT_FLOAT_EQ(r->GetFloat("_Progress"), 1.f);
    engine().StepSeconds(0.5f);
    float middle = r->GetFloat("_Progress");
    EXPECT_LT(middle, 1.f);
    EXPECT_GT(middle, 0.f);
    engine().StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(r->GetFloat("_Progress"), 0.f);
}

}  // namespace
