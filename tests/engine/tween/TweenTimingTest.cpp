/*
 * Checks when a tween advances within a frame and which value it holds after a known time,
 * covering delays, loops, From, relative ends, time scale and int rounding. The tests step the
 * engine by fixed amounts and mostly use linear easing, so an expected value is the start plus the
 * elapsed share of the distance. TweenStarter lets a test create tweens from inside Update or
 * LateUpdate, on either side of the tween step.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class TweenTimingTest : public zorez::testing::EngineTest {
protected:
    float value = 0.f;
    TweenHandle Linear(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

// Starts a tween from one of its callbacks, at the point of the frame it sits in.
class TweenStarter : public ComponentOf<TweenStarter> {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

protected:
    void Update() override {
        // The exchange empties the slot before the call, so the function runs once although Update
        // runs on later frames too, and a function that refills the slot does not lose its new
        // entry.
        if (auto f = std::exchange(onUpdate, nullptr)) f();
    }
    void LateUpdate() override {
        if (auto f = std::exchange(onLateUpdate, nullptr)) f();
    }
};

TEST_F(TweenTimingTest, ATweenMadeBeforeTheTweenStepAdvancesInThatFrameAndOneMadeAfterItWaitsAFrame) {
    float early = 0.f;
    float late = 0.f;
    auto* starter = Make("Starter")->AddComponent<TweenStarter>();
    // The starter gets through its first frame before the callbacks are set, so both fire in the
    // measured step.
    engine().Step();  // Start runs
    starter->onUpdate = [&] {
        Tweens::To([&] { return early; }, [&](float v) { early = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    };
    starter->onLateUpdate = [&] {
        Tweens::To([&] { return late; }, [&](float v) { late = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    };
    engine().Step(0.25f);
    // The tween made in Update receives this whole 0.25 s step. The one made in LateUpdate missed
    // it and stays one step behind from then on.
    EXPECT_FLOAT_EQ(early, 0.25f);
    EXPECT_FLOAT_EQ(late, 0.f);
    engine().Step(0.25f);
    EXPECT_FLOAT_EQ(early, 0.5f);
    EXPECT_FLOAT_EQ(late, 0.25f);

    // Made between frames: the next frame's step moves it.
    value = 0.f;
    Linear(1.f, 1.f);
    engine().Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(TweenTimingTest, AZeroDurationTweenCompletesInItsFirstUpdateEvenWithTimeStopped) {
    int completed = 0;
    engine().SetTimeScale(0.f);
    auto h = Linear(5.f, 0.f).OnComplete([&] { ++completed; });
    EXPECT_TRUE(h.IsActive());
    // Creating the tween does not write the end value, even with a zero duration. That happens in
    // the first update, which here has a scaled time step of 0.
    EXPECT_EQ(value, 0.f);
    engine().Step();
    EXPECT_EQ(value, 5.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTimingTest, TheDefaultEaseIsOutQuad) {
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.f, 1.f);
    engine().Step(0.5f);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75, where a linear ease would give 0.5.
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(TweenTimingTest, ADelayedTweenReadsItsStartWhenTheDelayEndsAndKeepsTheRestOfThatFrame) {
    Linear(10.f, 1.f).SetDelay(0.5f);
    engine().Step(0.25f);
    value = 2.f;  // changed during the delay: the tween starts from here
    engine().Step(0.25f);
    EXPECT_FLOAT_EQ(value, 2.f);
    // Halfway from 2 to 10 is 6. Had the start been read at creation, when value was 0, the result
    // would be 5.
    engine().Step(0.5f);
    EXPECT_FLOAT_EQ(value, 6.f);
}

struct LoopCase {
    LoopType type;
    std::vector<float> expected;  // after each 0.25 s step
};

TEST_F(TweenTimingTest, RestartLoopsJumpBackAndYoyoLoopsPlayBack) {
    // Two loops of 1 s take eight steps. At 1 s Restart already shows the start of the second
    // loop, 0, while Yoyo shows the turning point, 1. At 2 s Restart rests on the end value, but
    // Yoyo is back at the start because its second loop runs backwards.
    const LoopCase cases[] = {
        {LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.f, 0.25f, 0.5f, 0.75f, 1.f}},
        {LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.f, 0.75f, 0.5f, 0.25f, 0.f}},
    };
    for (const auto& c : cases) {
        // The tween reads its start from value, and the Restart case leaves 1 there, so it must be
        // reset before the next case.
        value = 0.f;
        int completed = 0;
        auto h = Linear(1.f, 1.f).SetLoops(2, c.type).OnComplete([&] { ++completed; });
        std::vector<float> seen;
        for (int i = 0; i < 8; ++i) {
            engine().Step(0.25f);
            seen.push_back(value);
        }
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.expected[i], 1e-5f) << i;
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(h.IsActive());
    }
}

TEST_F(TweenTimingTest, EndlessLoopsNeverComplete) {
    int completed = 0;
    auto h = Linear(1.f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    engine().StepSeconds(10.25f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(completed, 0);
    // 10.25 s is 20 loops of 0.5 s and half of another, which is the middle in either direction.
    // The tolerance of 0.05 allows for 0.025 s of play.
    EXPECT_NEAR(value, 0.5f, 0.05f);
}

TEST_F(TweenTimingTest, FromPlaysFromTheGivenValueOrFromCurrentPlusItToTheCurrentValue) {
    auto* t = Make("Box")->transform();
    t->SetPosition({1.f, 0.f, 0.f});
    Tweens::Move(t, {10.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear).From();
    EXPECT_EQ(t->position(), (Vector3{10.f, 0.f, 0.f}));  // jumps at once
    engine().Step(0.5f);
    // Played backwards from 10 to the position held at creation, 1, the halfway point is 5.5.
    EXPECT_FLOAT_EQ(t->position().x, 5.5f);
    engine().Step(0.5f);
    EXPECT_EQ(t->position(), (Vector3{1.f, 0.f, 0.f}));

    Tweens::Move(t, {10.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear).From(true);
    // With true the given vector is added to the current position, so the tween starts at 1 + 10 =
    // 11 and still ends at 1.
    EXPECT_EQ(t->position(), (Vector3{11.f, 0.f, 0.f}));
    engine().Step(1.f);
    EXPECT_EQ(t->position(), (Vector3{1.f, 0.f, 0.f}));

    value = 3.f;
    Linear(2.f, 1.f).SetRelative();
    engine().Step(1.f);
    // A relative end is an offset from the start: 3 + 2 = 5.
    EXPECT_FLOAT_EQ(value, 5.f);
}

TEST_F(TweenTimingTest, AnUnscaledTweenRunsAtTimeScaleZeroWhileAScaledOneStandsStill) {
    float scaled = 0.f;
    float unscaled = 0.f;
    Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.f, 1.f).SetEase(Ease::Linear);
    auto u = Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.f, 1.f)
                 .SetEase(Ease::Linear)
                 .SetUpdate(true);
    engine().SetTimeScale(0.f);
    engine().Step(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    engine().SetTimeScale(2.f);
    engine().Step(0.25f);
    // At time scale 2 the 0.25 s step counts as 0.5 s for the scaled tween, while the unscaled one
    // adds 0.25 to its 0.5.
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    EXPECT_TRUE(u.IsPlaying());
}

TEST_F(TweenTimingTest, IntTweensRoundToTheNearestAndReportEachStep) {
    int coins = 0;
    std::vector<int> shown;
    Tweens::To([&] { return coins; }, [&](int v) { coins = v; }, 10, 1.f)
        .SetEase(Ease::Linear)
        .OnUpdate([&] { shown.push_back(coins); });
    for (int i = 0; i < 4; ++i) engine().Step(0.26f);
    // The steps reach 2.6, 5.2, 7.8 and then the end at 10, since 1.04 s is past the duration.
    // Truncating instead of rounding would show 2, 5, 7, 10.
    EXPECT_EQ(shown, (std::vector<int>{3, 5, 8, 10}));
}

}  // namespace
