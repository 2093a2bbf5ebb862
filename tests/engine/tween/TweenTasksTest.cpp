/*
 * Checks how awaiting a tween ends when the tween completes, is killed or has its token cancelled.
 * Linear starts a tween whose callbacks log into steps, and Watch logs how the await around it
 * ended, so a single list shows the order of both. Time moves when a test steps the engine, which
 * lets it pin down what happens inside a Cancel or Kill call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using Strings = std::vector<std::string>;

class TweenTasksTest : public zorez::testing::EngineTest {
protected:
    // The callbacks write into this fixture, which goes before the engine does.
    void TearDown() override { Tweens::KillAll(); }

    float value = 0.f;
    Strings steps;

    // The start is whatever value holds, so a second tween in the same test starts where the last
    // one left it.
    TweenHandle Linear(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { steps.push_back("complete"); })
            .OnKill([this] { steps.push_back("kill"); });
    }

    // Awaits and notes how the await ended.
    Task<> Watch(Task<> awaited) {
        try {
            // An await that can end at once logs its result before Watch returns, with no engine
            // step in between.
            co_await awaited;
            steps.push_back("ended");
        } catch (const OperationCanceledException&) {
            steps.push_back("cancelled");
        }
    }
};

TEST_F(TweenTasksTest, CancellingTheTokenKillsTheTweenWhereItStandsAndEndsTheAwaitInsideCancel) {
    CancellationTokenSource cts;
    auto h = Linear(1.f, 1.f);
    Task<> watcher = Watch(AwaitCompletion(h, cts.Token()));
    // A quarter of the 1 s linear run from 0 to 1, so value stands at 0.25 when the token is
    // cancelled.
    engine().Step(0.25f);
    steps.push_back("cancel");
    cts.Cancel();
    steps.push_back("after cancel");
    // Both "kill" and "cancelled" come before "after cancel", so the awaiting coroutine resumes
    // within Cancel and not on a later frame.
    EXPECT_EQ(steps, (Strings{"cancel", "kill", "cancelled", "after cancel"}));
    EXPECT_FALSE(h.IsActive());
    EXPECT_FLOAT_EQ(value, 0.25f);
    engine().Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(watcher.IsCompleted());
}

TEST_F(TweenTasksTest, AnAwaitEndsNormallyOnCompletionAndOnAnyOtherKill) {
    auto completes = Linear(1.f, 0.5f);
    Task<> a = Watch(AwaitCompletion(completes));
    engine().Step(0.5f);
    EXPECT_EQ(steps, (Strings{"complete", "kill", "ended"}));

    steps.clear();
    auto byId = Linear(1.f, 1.f).SetId("x");
    // The token's source is a temporary that is gone after this statement. Its destruction must
    // not count as a cancel, or the await would log "cancelled".
    Task<> b = Watch(AwaitCompletion(byId, CancellationTokenSource().Token()));
    Tweens::Kill("x");
    EXPECT_EQ(steps, (Strings{"kill", "ended"}));

    steps.clear();
    auto* box = Make("Box")->transform();
    auto orphan = Tweens::Move(box, {1.f, 0.f, 0.f}, 1.f);
    Task<> c = Watch(AwaitCompletion(orphan));
    Destroy(box->gameObject());
    engine().StepFrames(2);
    // The Move tween has no OnKill callback, so the one entry comes from Watch.
    EXPECT_EQ(steps, (Strings{"ended"}));
    EXPECT_TRUE(a.IsCompleted() && b.IsCompleted() && c.IsCompleted());
}

TEST_F(TweenTasksTest, AwaitKillTreatsAKillAsCancellation) {
    auto killed = Linear(1.f, 1.f);
    Task<> a = Watch(AwaitKill(killed));
    killed.Kill();
    auto completed = Linear(1.f, 1.f);
    Task<> b = Watch(AwaitKill(completed));
    // Killing with completion runs OnComplete before OnKill, and AwaitKill then counts the tween
    // as completed and ends normally.
    completed.Kill(/*complete*/ true);
    EXPECT_EQ(steps, (Strings{"kill", "cancelled", "complete", "kill", "ended"}));
    // A tween already killed gives a cancelled await at once.
    steps.clear();
    Task<> c = Watch(AwaitKill(killed));
    Task<> d = Watch(AwaitCompletion(killed));
    EXPECT_EQ(steps, (Strings{"cancelled", "ended"}));
}

TEST_F(TweenTasksTest, AnAlreadyCancelledTokenKillsTheTweenAtOnce) {
    CancellationTokenSource cts;
    cts.Cancel();
    auto h = Linear(1.f, 1.f);
    Task<> t = Watch(AwaitCompletion(h, cts.Token()));
    EXPECT_EQ(steps, (Strings{"kill", "cancelled"}));
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTasksTest, AnAwaitOnANestedTweenEndsWhenItCompletesInsideTheSequence) {
    float first = 0.f;
    auto nested = Tweens::To([&] { return first; }, [&](float v) { first = v; }, 1.f, 0.5f);
    // The sequence lasts 1 s, with nested filling its first half. After 0.5 s the await has ended
    // although the second tween has yet to log anything.
    Tweens::Sequence().Append(nested).Append(Linear(1.f, 0.5f));
    Task<> t = Watch(AwaitCompletion(nested));
    engine().Step(0.5f);
    EXPECT_EQ(steps, (Strings{"ended"}));
}

}  // namespace
