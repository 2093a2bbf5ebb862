/*
 * Plays tween sequences against a hand-stepped engine and checks where their parts land in time.
 * Float members of the fixture serve as tween targets, and callbacks record their name with the
 * number of the quarter-second step they ran in. Play advances that counter together with the
 * engine, so tests that compare recorded steps must use Play instead of stepping the engine
 * themselves. The later tests cover loops, nesting, and who controls a tween once it belongs to a
 * sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using Strings = std::vector<std::string>;

class SequenceTest : public zorez::testing::EngineTest {
protected:
    float a = 0.f;
    float b = 0.f;
    float c = 0.f;
    float d = 0.f;
    Strings calls;

    // The getter and setter hold a reference to v, so the float has to outlive the tween.
    static TweenHandle Linear(float& v, float end, float duration) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    // The step number is read when the callback runs, not when it is made.
    std::function<void()> Note(std::string name) {
        return [this, name] { calls.push_back(name + "@" + std::to_string(Step())); };
    }
    // Quarter seconds of the sequence played so far.
    int Step() const { return _steps; }
    void Play(int quarters) {
        for (int i = 0; i < quarters; ++i) {
            // Counted before the engine steps, so a callback fired during the fifth step records
            // 5.
            ++_steps;
            engine().Step(0.25f);
        }
    }

private:
    int _steps = 0;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksLandWhereTheyArePlaced) {
    // Timeline after the prepended 0.5 s:
    //   0.5-1.5 a, 0.5-1.0 b (joined), 0.75-1.25 c (inserted at 0.25), 0.75-1.0 d (joined to c),
    //   callbacks at 1.25 and 2.0.
    auto seq = Tweens::Sequence()
                   .Append(Linear(a, 1.f, 1.f))
                   .Join(Linear(b, 1.f, 0.5f))
                   .AppendInterval(0.5f)
                   .AppendCallback(Note("end"))
                   .Insert(0.25f, Linear(c, 1.f, 0.5f))
                   .Join(Linear(d, 1.f, 0.25f))
                   .InsertCallback(0.75f, Note("mid"))
                   .PrependInterval(0.5f);
    // One second of a, half a second of appended interval and half a second prepended; the
    // inserted parts end earlier and add nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 2.f);
    Play(2);  // 0.5 s
    EXPECT_EQ(a, 0.f);
    EXPECT_EQ(b, 0.f);
    Play(1);  // 0.75 s
    // A quarter second after both began, a is at 0.25 / 1 and b at 0.25 / 0.5. c and d are only
    // just starting.
    EXPECT_FLOAT_EQ(a, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 0.f);
    EXPECT_FLOAT_EQ(d, 0.f);
    Play(1);  // 1.0 s
    EXPECT_FLOAT_EQ(d, 1.f);
    Play(1);  // 1.25 s
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 1.f);
    EXPECT_FLOAT_EQ(c, 1.f);
    EXPECT_EQ(calls, (Strings{"mid@5"}));
    Play(3);  // 2.0 s
    EXPECT_FLOAT_EQ(a, 1.f);
    // The end callback sits at 2.0 s, which is 8 steps of 0.25 s.
    EXPECT_EQ(calls, (Strings{"mid@5", "end@8"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, AppendedMovesChainFromWhereThePreviousOneEnded) {
    auto* t = Make("Box")->transform();
    Tweens::Sequence()
        .Append(Tweens::Move(t, {2.f, 0.f, 0.f}, 1.f).SetEase(Ease::Linear))
        .Append(Tweens::Move(t, {2.f, 4.f, 0.f}, 1.f).SetEase(Ease::Linear));
    engine().Step(1.5f);
    // The second move reads its start when its turn comes. Half way from (2,0,0) to (2,4,0) is
    // (2,2,0); a start taken while building would have been the origin and given x = 1.
    EXPECT_EQ(t->position(), (Vector3{2.f, 2.f, 0.f}));
    engine().Step(1.f);
    EXPECT_EQ(t->position(), (Vector3{2.f, 4.f, 0.f}));
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksEveryLoopAndYoyoPlaysThemBackwards) {
    auto restart = Tweens::Sequence()
                       .AppendCallback(Note("start"))
                       .Append(Linear(a, 1.f, 0.5f))
                       .AppendCallback(Note("end"))
                       .SetLoops(2, LoopType::Restart);
    Play(1);
    EXPECT_EQ(calls, (Strings{"start@1"}));
    EXPECT_FLOAT_EQ(a, 0.5f);
    Play(1);  // the end of the first loop is the start of the second
    // The step lands exactly on the loop boundary, so both end and start run in it and the value
    // already shows the beginning of loop two.
    EXPECT_FLOAT_EQ(a, 0.f);
    Play(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Play(1);
    EXPECT_EQ(calls, (Strings{"start@1", "end@2", "start@2", "end@4"}));
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FALSE(restart.IsActive());

    calls.clear();
    // The tween starts from the current value; left at 1 it would have nowhere to go. The step
    // counter is not reset, so this part begins at step 5.
    a = 0.f;
    Tweens::Sequence()
        .AppendCallback(Note("start"))
        .Append(Linear(a, 1.f, 0.5f))
        .AppendCallback(Note("end"))
        .SetLoops(2, LoopType::Yoyo);
    Play(2);
    EXPECT_FLOAT_EQ(a, 1.f);
    Play(1);
    EXPECT_FLOAT_EQ(a, 0.5f);
    Play(1);
    EXPECT_FLOAT_EQ(a, 0.f);
    // The turn at the end does not run "end" twice; playing back reaches "start" again.
    EXPECT_EQ(calls, (Strings{"start@5", "end@6", "start@8"}));
}

TEST_F(SequenceTest, ANestedSequenceIsDrivenByItsParentAndItsTweensCompleteInside) {
    int innerDone = 0;
    auto inner = Tweens::Sequence()
                     .Append(Linear(b, 1.f, 0.5f).OnComplete([&] { ++innerDone; }))
                     .AppendCallback(Note("inner"));
    auto outer = Tweens::Sequence().Append(Linear(a, 1.f, 0.5f)).Append(inner).AppendCallback(Note("outer"));
    EXPECT_FLOAT_EQ(outer.Duration(), 1.f);
    Play(2);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 0.f);
    Play(1);
    EXPECT_FLOAT_EQ(b, 0.5f);
    Play(1);
    EXPECT_EQ(innerDone, 1);
    // Both callbacks fall at 1.0 s, and the inner sequence finishes its own before the parent goes
    // on to the next.
    EXPECT_EQ(calls, (Strings{"inner@4", "outer@4"}));
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, ATimerSequenceFiresOnceADelayLoopOverLoop) {
    int fired = 0;
    std::vector<int> frames;
    Tweens::Sequence()
        .AppendInterval(1.f)
        .AppendCallback([&] {
            ++fired;
            frames.push_back(engine().frameCount());
        })
        .SetLoops(3);
    engine().StepFrames(200);
    EXPECT_EQ(fired, 3);
    // The default step is a sixtieth of a second, so one-second loops fire at frames 60, 120 and
    // 180. The 20 frames left over must not fire a fourth time.
    EXPECT_EQ(frames, (std::vector<int>{60, 120, 180}));

    // Without a delay every loop runs in the first update.
    fired = 0;
    // A loop of no length uses up no time, so the loop count alone ends the run.
    Tweens::Sequence().AppendInterval(0.f).AppendCallback([&] { ++fired; }).SetLoops(3);
    engine().Step();
    EXPECT_EQ(fired, 3);
}

TEST_F(SequenceTest, ASequenceRefusesChangesOnceStartedAndTweensThatAlreadyRan) {
    auto running = Linear(c, 1.f, 1.f);
    // This step starts the tween, which is what makes it unfit to join a sequence.
    engine().Step();
    auto seq = Tweens::Sequence().Append(Linear(a, 1.f, 1.f));
    seq.Append(running);
    EXPECT_TRUE(log.Contains("Only a tween that has not started can join a sequence"));
    // Now the sequence itself has started, so even a fresh tween is turned away.
    engine().Step();
    seq.Append(Linear(b, 1.f, 1.f));
    EXPECT_TRUE(log.Contains("A sequence cannot change once it has started"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.f);
    // Refused tweens keep running on their own.
    engine().Step(0.5f);
    // c has had two default frames besides this half second, so it is past 0.5.
    EXPECT_GT(c, 0.5f);
    EXPECT_GT(b, 0.f);
}

TEST_F(SequenceTest, ATweenInsideASequenceIsControlledByItsSequence) {
    auto nested = Linear(b, 1.f, 1.f).SetId("nested");
    auto seq = Tweens::Sequence().Append(nested).SetId("seq");
    // Neither its id nor its handle can kill a nested tween: the id search counts 0 matches, and
    // the handle logs an error and leaves it active.
    EXPECT_EQ(Tweens::Kill("nested"), 0);
    nested.Kill();
    EXPECT_TRUE(log.Contains("a tween inside a sequence is controlled by its sequence"));
    EXPECT_TRUE(nested.IsActive());
    engine().Step(0.5f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    // Only the sequence is counted, though the nested tween ends with it.
    EXPECT_EQ(Tweens::Kill("seq"), 1);
    EXPECT_FALSE(nested.IsActive());
}

}  // namespace
