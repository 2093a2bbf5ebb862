/*
 * Covers control of running tweens: killing, completing, pausing and finding them by id or target,
 * from outside and from within their own callbacks. The fixture's Linear helper makes a tween that
 * logs its completion and its kill by name, so most tests compare one list of strings for the
 * order of events. Several tests hang on the rule that tweens are stepped in the order they were
 * made, and that a callback may change the set of tweens while the step is under way.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using Strings = std::vector<std::string>;

class TweenControlTest : public zorez::testing::EngineTest {
protected:
    // The callbacks write into this fixture, which goes before the engine does.
    void TearDown() override { Tweens::KillAll(); }

    float value = 0.f;
    float other = 0.f;
    Strings calls;

    // Setting OnComplete or OnKill again on the returned handle replaces the logging callback
    // instead of adding to it. Tests that do so log their own lines. The float is held by
    // reference and must outlive the tween.
    TweenHandle Linear(float& v, float end, float duration, const std::string& name) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { calls.push_back(name + ".complete"); })
            .OnKill([this, name] { calls.push_back(name + ".kill"); });
    }
};

TEST_F(TweenControlTest, KillStopsWhereItStandsAndOnlyACompletingKillRunsOnComplete) {
    auto plain = Linear(value, 1.f, 1.f, "plain");
    auto completing = Linear(other, 1.f, 1.f, "completing");
    engine().Step(0.25f);
    plain.Kill();
    completing.Kill(true);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_FLOAT_EQ(other, 1.f);
    // A completing kill first jumps to the end value, then runs OnComplete, then OnKill. A plain
    // kill runs OnKill alone and leaves the value where it was.
    EXPECT_EQ(calls, (Strings{"plain.kill", "completing.complete", "completing.kill"}));
    EXPECT_FALSE(plain.IsActive());
    EXPECT_FALSE(completing.IsActive());
    engine().Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(engine().Tweens().ActiveCount(), 0);
}

TEST_F(TweenControlTest, CompleteByIdJumpsToTheEndOfThoseTweensOnly) {
    float third = 0.f;
    Linear(value, 4.f, 1.f, "a").SetId("door").SetLoops(2, LoopType::Yoyo);
    Linear(other, 4.f, 1.f, "b").SetId(7);
    auto endless = Linear(third, 4.f, 1.f, "c").SetId("door").SetLoops(-1);
    engine().Step(0.25f);
    // The result counts the tweens that carry the id, including the endless one that has no end to
    // jump to.
    EXPECT_EQ(Tweens::Complete("door"), 2);
    EXPECT_FLOAT_EQ(value, 0.f);  // two Yoyo loops end back at the start
    EXPECT_FLOAT_EQ(other, 1.f);
    EXPECT_EQ(calls, (Strings{"a.complete", "a.kill"}));
    EXPECT_TRUE(endless.IsActive());  // an endless tween cannot complete
    EXPECT_TRUE(Tweens::IsTweening(7));
    EXPECT_TRUE(Tweens::IsTweening("door"));
    EXPECT_FALSE(Tweens::IsTweening("window"));
    Tweens::KillAll();
    EXPECT_FALSE(Tweens::IsTweening(7));
    // The endless tween was still active, so it is killed only now, and a finished tween does not
    // report a second time.
    EXPECT_EQ(calls, (Strings{"a.complete", "a.kill", "b.kill", "c.kill"}));
}

TEST_F(TweenControlTest, AnObjectIdMatchesThatObjectOnly) {
    auto* first = Make("First");
    auto* second = Make("Second");
    Linear(value, 1.f, 1.f, "first").SetId(first);
    Linear(other, 1.f, 1.f, "second").SetId(second->transform());
    // As ids, an object and its transform are different things. This is unlike targets, where
    // either one finds the tweens of the other.
    EXPECT_EQ(Tweens::Kill(first->transform()), 0);
    EXPECT_EQ(Tweens::Kill(first), 1);
    EXPECT_EQ(Tweens::Kill(second->transform()), 1);
    EXPECT_EQ(Tweens::Kill(TweenId{}), 0);
}

TEST_F(TweenControlTest, AChangedIdOrTargetIsFoundByTheNewOneOnly) {
    auto* a = Make("A");
    auto* b = Make("B");
    auto tween = Linear(value, 1.f, 1.f, "t").SetId("old").SetTarget(a->transform());
    engine().Step(0.25f);
    // Changing the id or target of a running tween has to remove the old entry as well as add the
    // new one, or searches would still find it under the old name.
    tween.SetId("new").SetTarget(b);
    EXPECT_FALSE(Tweens::IsTweening("old"));
    EXPECT_FALSE(Tweens::IsTweeningTarget(a));
    // The old target is gone for the object and for its transform alike.
    EXPECT_EQ(Tweens::KillTarget(a->transform()), 0);
    EXPECT_TRUE(Tweens::IsTweeningTarget(b));
    EXPECT_EQ(Tweens::Kill("new"), 1);
    EXPECT_FALSE(Tweens::IsTweeningTarget(b));
    EXPECT_EQ(calls, (Strings{"t.kill"}));
}

TEST_F(TweenControlTest, KillByTargetReachesTheTransformThroughItOrItsObject) {
    auto* a = Make("A")->transform();
    auto* b = Make("B")->transform();
    auto moveA = Tweens::Move(a, {1.f, 0.f, 0.f}, 1.f);
    auto scaleA = Tweens::Scale(a, 2.f, 1.f);
    auto moveB = Tweens::Move(b, {1.f, 0.f, 0.f}, 1.f).OnComplete([&] { calls.push_back("b.complete"); });
    auto valueTween = Linear(value, 1.f, 1.f, "value").SetTarget(b->gameObject());
    EXPECT_TRUE(Tweens::IsTweeningTarget(a));
    EXPECT_TRUE(Tweens::IsTweeningTarget(a->gameObject()));
    EXPECT_EQ(Tweens::KillTarget(a), 2);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(scaleA.IsActive());
    // Both tweens of b are completed: the move and the plain value tween that only names b as its
    // target.
    EXPECT_EQ(Tweens::KillTarget(b->gameObject(), true), 2);
    EXPECT_EQ(b->position(), (Vector3{1.f, 0.f, 0.f}));
    // One tween finishes entirely before the next begins. The move was given no OnKill, so it adds
    // just one line.
    EXPECT_EQ(calls, (Strings{"b.complete", "value.complete", "value.kill"}));
    EXPECT_FALSE(Tweens::IsTweeningTarget(b));
}

TEST_F(TweenControlTest, CallbacksMayKillAndStartTweensDuringTheStep) {
    TweenHandle victim;
    TweenHandle started;
    auto first = Linear(value, 1.f, 0.25f, "first").OnComplete([&] {
        calls.push_back("first.complete");
        // The victim was made later, so it has not been stepped yet when this runs.
        victim.Kill();
        started = Linear(other, 1.f, 1.f, "started");
    });
    victim = Linear(other, 5.f, 0.25f, "victim");
    engine().Step(0.25f);
    // The victim's kill happens inside first's OnComplete, which is why first's own kill is logged
    // last.
    EXPECT_EQ(calls, (Strings{"first.complete", "victim.kill", "first.kill"}));
    EXPECT_FALSE(victim.IsActive());
    EXPECT_FLOAT_EQ(other, 0.f);     // the victim was killed before its turn in the step
    EXPECT_TRUE(started.IsActive());  // a tween made in the step moves from the next one
    engine().Step(0.25f);
    EXPECT_FLOAT_EQ(other, 0.25f);
}

// KillAll frees each tween as it goes: what its callbacks see of the others,
// and the handles left behind, must not change for that.
TEST_F(TweenControlTest, KillAllGoesInOrderAndItsCallbacksSeeTheRestStillRunning) {
    float third = 0.f;
    float late = 0.f;
    // Builds a callback that logs its name with the number of tweens active at the moment it runs.
    auto counted = [this](const std::string& name) {
        return [this, name] {
            calls.push_back(name + ":" + std::to_string(engine().Tweens().ActiveCount()));
        };
    };
    TweenHandle started;
    auto a = Linear(value, 1.f, 1.f, "a").OnKill(counted("a"));
    auto b = Linear(other, 1.f, 1.f, "b").OnKill([&, counted] {
        counted("b")();
        started = Linear(late, 1.f, 1.f, "started");
    });
    auto c = Linear(third, 1.f, 1.f, "c").SetId("c").OnComplete(counted("c.complete")).OnKill(counted("c"));
    engine().Step(0.25f);
    Tweens::KillAll();
    // When a dies, b and c are left, so 2. When b dies only c is left, so 1. When c dies the count
    // is 1 again, because of the tween b started.
    EXPECT_EQ(calls, (Strings{"a:2", "b:1", "c:1"}));  // the tween started in b's callback is not in this pass
    for (const auto& h : {a, b, c}) {
        EXPECT_TRUE(h.IsEnded());
        // Ended and completed are separate states: a killed tween is over without having reached
        // its end.
        EXPECT_FALSE(h.IsCompleted());
        EXPECT_FALSE(h.IsActive());
    }
    EXPECT_FALSE(Tweens::IsTweening("c"));
    EXPECT_TRUE(started.IsActive());
    engine().Step(0.25f);
    EXPECT_FLOAT_EQ(late, 0.25f);

    // A completing KillAll asked from a tween's own callback completes that
    // tween once its step is over, and the later ones at once.
    calls.clear();
    TweenHandle asking = Linear(value, 1.f, 1.f, "asking").OnUpdate([] { Tweens::KillAll(true); });
    auto after = Linear(other, 1.f, 1.f, "after").OnUpdate(counted("after.update"));
    engine().Step(0.25f);
    // While it jumps to its end, the tween being completed still counts.
    EXPECT_EQ(calls, (Strings{"started.complete", "started.kill", "after.update:2", "after.complete", "after.kill",
                              "asking.complete", "asking.kill"}));
    EXPECT_TRUE(asking.IsCompleted());
    EXPECT_TRUE(after.IsCompleted());
    EXPECT_FLOAT_EQ(value, 1.f);
    EXPECT_EQ(engine().Tweens().ActiveCount(), 0);

    // A plain KillAll from a tween's callback kills that tween in the middle
    // of its step, which goes on over a tween that is still there.
    calls.clear();
    TweenHandle killing = Linear(value, 2.f, 1.f, "killing").OnUpdate([] { Tweens::KillAll(); });
    auto later = Linear(other, 2.f, 1.f, "later");
    engine().Step(0.25f);
    EXPECT_EQ(calls, (Strings{"killing.kill", "later.kill"}));
    EXPECT_TRUE(killing.IsEnded());
    EXPECT_TRUE(later.IsEnded());
    // The later tween was killed before its first step, so the value stays at the 1 left by the
    // previous part.
    EXPECT_FLOAT_EQ(other, 1.f);
    EXPECT_EQ(engine().Tweens().ActiveCount(), 0);
}

TEST_F(TweenControlTest, ATweenMayKillOrCompleteItselfFromItsOwnCallbacks) {
    TweenHandle self;
    // The lambda refers to the variable, not a copy, so by the time the tween steps it sees the
    // handle assigned here.
    self = Linear(value, 1.f, 1.f, "self").OnUpdate([&] {
        if (value >= 0.5f) self.Kill();
    });
    engine().Step(0.5f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(calls, (Strings{"self.kill"}));

    calls.clear();
    int ticks = 0;
    SequenceHandle seq;
    seq = Tweens::Sequence()
              .Append(Linear(other, 1.f, 1.f, "inner"))
              .InsertCallback(0.25f, [&] {
                  ++ticks;
                  // Completes the sequence from inside one of its own callbacks. The jump to the
                  // end must not run this callback again, hence the single tick.
                  seq.Complete();
              })
              .OnComplete([&] { calls.push_back("seq.complete"); });
    engine().Step(0.25f);
    EXPECT_EQ(ticks, 1);
    EXPECT_FLOAT_EQ(other, 1.f);
    // The nested tween reports its completion but no kill of its own, and it does so before the
    // sequence does.
    EXPECT_EQ(calls, (Strings{"inner.complete", "seq.complete"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenControlTest, APausedTweenHoldsUntilPlayed) {
    auto h = Linear(value, 1.f, 1.f, "p");
    engine().Step(0.25f);
    h.Pause();
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    engine().Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    h.Play();
    engine().Step(0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    // Time spent paused is not counted: three quarter steps have passed, but only two of them
    // while playing.
    EXPECT_FLOAT_EQ(h.Elapsed(), 0.5f);
}

TEST_F(TweenControlTest, ACallbackFailureIsLoggedAndTheFrameGoesOn) {
    // With no duration both tweens finish in the first update, so the second one runs right after
    // the first has thrown.
    Linear(value, 1.f, 0.f, "x").OnComplete([] { throw std::runtime_error("boom"); });
    auto next = Linear(other, 1.f, 0.f, "y");
    engine().Step();
    // The exception stops at the tween that raised it; its message goes to the log and the rest of
    // the frame carries on.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "A tween callback failed: boom"));
    EXPECT_FLOAT_EQ(other, 1.f);
}

}  // namespace
