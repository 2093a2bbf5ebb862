/*
 * Steps an engine frame by frame and checks what the static TimeManager does to the time scale,
 * its timers and its delayed calls. Transitions run on real time and ease the scale, while timers
 * follow game time unless asked not to. Sixty frames make one second here, so callbacks can be
 * pinned to exact frames. Timers and delayed calls can carry a string id, through which they are
 * stopped or looked up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Tweens.h"
#include "framework/async/TimeManager.h"
#include "tests/support/EngineFixture.h"

namespace {
using zorez::tools::time_utils::TimeManager;

class TimeManagerTest : public zorez::testing::EngineTest {};

TEST_F(TimeManagerTest, ATransitionStartedAtOnceAfterAnotherReplacesIt) {
    int f = 0;
    int g = 0;
    TimeManager::StopTime(0.5f, [&] { ++f; });
    TimeManager::StartTime(0.5f, [&] { ++g; });
    EXPECT_TRUE(TimeManager::IsAnimationPlaying());
    // 0.5 s is 30 frames: the first 29 must leave the transition running, and the step after the
    // loop ends it.
    for (int frame = 1; frame < 30; ++frame) {
        engine().Step();
        EXPECT_TRUE(TimeManager::IsAnimationPlaying()) << frame;
        EXPECT_EQ(g, 0) << frame;
    }
    engine().Step();  // 0.5 s of real time
    EXPECT_EQ(g, 1);
    EXPECT_FALSE(TimeManager::IsAnimationPlaying());
    engine().StepFrames(60);
    EXPECT_EQ(f, 0);
    EXPECT_FLOAT_EQ(engine().timeScale(), 1.f);
}

TEST_F(TimeManagerTest, StopTimeEasesTheScaleToZeroInRealTime) {
    bool stopped = false;
    TimeManager::StopTime(0.5f, [&] { stopped = true; });
    // Halfway through, OutQuad gives 1 - 0.5 * 0.5 = 0.75, so the scale has dropped from 1 to
    // 0.25.
    engine().StepSeconds(0.25f);
    EXPECT_NEAR(engine().timeScale(), 0.25f, 0.02f);  // OutQuad: three quarters of the way
    EXPECT_FALSE(TimeManager::IsPaused());
    engine().StepSeconds(0.25f);
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(TimeManager::IsPaused());
    TimeManager::StartTime();
    EXPECT_FALSE(TimeManager::IsPaused());
}

TEST_F(TimeManagerTest, IsPausedOnlyAtTimeScaleZero) {
    // At a tiny scale time still runs; only exact zero counts as paused.
    engine().SetTimeScale(0.0001f);
    EXPECT_FALSE(TimeManager::IsPaused());
    TimeManager::StopTime();
    EXPECT_TRUE(TimeManager::IsPaused());
    EXPECT_FALSE(TimeManager::IsAnimationPlaying());
}

TEST_F(TimeManagerTest, ATransitionKilledFromOutsideNoLongerCountsAsPlaying) {
    bool called = false;
    TimeManager::StopTime(0.5f, [&] { called = true; });
    engine().Step();
    // The tween is removed without going through TimeManager, so the playing state has to follow
    // the tween itself. Its callback is dropped.
    engine::Tweens::KillAll();
    EXPECT_FALSE(TimeManager::IsAnimationPlaying());
    engine().StepSeconds(1.f);
    EXPECT_FALSE(called);
}

TEST_F(TimeManagerTest, ATimerCallsBackOnceASecondOfGameTimeUntilItsLoopsAreDoneOrItIsStopped) {
    std::vector<int> frames;
    TimeManager::StartTimer(1.f, [&] { frames.push_back(engine().frameCount()); }, 3, false, "x");
    engine().StepFrames(200);
    EXPECT_EQ(frames, (std::vector<int>{60, 120, 180}));

    frames.clear();
    TimeManager::StartTimer(1.f, [&] { frames.push_back(engine().frameCount()); }, 3, false, "x");
    engine().StepFrames(60);
    ASSERT_EQ(frames.size(), 1u);
    // Passing false drops the two remaining loops without running the callback.
    TimeManager::StopTimer("x", false);
    engine().StepFrames(200);
    EXPECT_EQ(frames.size(), 1u);
}

TEST_F(TimeManagerTest, GameTimeTimersStandStillAtTimeScaleZeroAndUnscaledOnesDoNot) {
    int scaled = 0;
    int unscaled = 0;
    TimeManager::StartTimer(0.5f, [&] { ++scaled; }, -1, false, "scaled");
    TimeManager::StartTimer(0.5f, [&] { ++unscaled; }, -1, true, "unscaled");
    TimeManager::StopTime();
    // 2 s at 0.5 s per loop gives 4 unscaled calls; -1 sets no limit on the loops.
    engine().StepSeconds(2.f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 4);
    TimeManager::StartTime();
    // The scaled timer gained nothing while time stood still, so 1 s gives exactly 2 calls.
    engine().StepSeconds(1.f);
    EXPECT_EQ(scaled, 2);
}

TEST_F(TimeManagerTest, ADelayedCallRunsOnceAndCanCarryAValue) {
    int plain = 0;
    std::vector<int> got;
    TimeManager::DelayedCall(0.25f, [&] { ++plain; });
    TimeManager::DelayedCall<int>(0.5f, [&](int v) { got.push_back(v); }, 42, false, "answer");
    EXPECT_TRUE(engine::Tweens::IsTweening("answer"));
    engine().StepSeconds(2.f);
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(got, (std::vector<int>{42}));
}

TEST_F(TimeManagerTest, StoppingATimerWithCompleteBringsItToItsEnd) {
    int calls = 0;
    TimeManager::DelayedCall(5.f, [&] { ++calls; }, false, "later");
    engine().Step();
    // True runs the callback now, long before its 5 s are up, and removes the tween.
    TimeManager::StopTimer("later", true);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(engine::Tweens::IsTweening("later"));
}

}  // namespace
