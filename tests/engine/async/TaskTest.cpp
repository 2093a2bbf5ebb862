/*
 * Drives coroutine tasks through completion sources, cancellation tokens and stepped engine
 * frames, and checks when and in which order they resume. A task body runs at its call up to the
 * first incomplete await. After that, a source's setter or an immediate cancellation resumes it
 * inside that very call, while delays, yields and fixed-step waits need the engine to be stepped.
 * The tests therefore start their waits first, then step, complete or cancel, and compare flags,
 * counters or a trace of strings. The CancellationTest cases use no engine and look at token
 * callbacks alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/TaskCombinators.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using V = std::vector<std::string>;

class TaskTest : public zorez::testing::EngineTest {
protected:
    // Coroutine bodies and, in places, the test itself append here, so a single comparison checks
    // how the two interleave.
    std::vector<std::string> steps;
};

TEST_F(TaskTest, RunsSynchronouslyUpToItsFirstIncompleteAwait) {
    TaskCompletionSource<int> tcs;
    // The lambda is kept in a local because a coroutine lambda reaches its captures through the
    // closure object. A temporary closure would be gone by the time the body resumes after its
    // first suspension.
    auto body = [&]() -> Task<int> {
        steps.push_back("before");
        co_await Task<>::CompletedTask();  // complete: no yield
        steps.push_back("after completed await");
        int v = co_await tcs.GetTask();
        steps.push_back("resumed with " + std::to_string(v));
        co_return v * 2;
    };
    Task<int> t = body();
    EXPECT_EQ(steps, (V{"before", "after completed await"}));
    EXPECT_FALSE(t.IsCompleted());
    steps.push_back("setter called");
    tcs.TrySetResult(21);
    steps.push_back("setter returned");
    // The awaiter resumed inline, inside the setter's call.
    EXPECT_EQ(steps, (V{"before", "after completed await", "setter called", "resumed with 21", "setter returned"}));
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_EQ(t.Result(), 42);
    // A source accepts one outcome; a later attempt is reported by the false return, not by an
    // exception.
    EXPECT_FALSE(tcs.TrySetResult(1));
}

TEST_F(TaskTest, FrameWaitNoticesCancellationAtItsNextFrameCheck) {
    CancellationTokenSource cts;
    auto body = [&]() -> Task<> {
        try {
            // Without the immediate flag, the delay looks at its token only when a frame checks
            // it. Cancel comes after frame 1 and leaves the trace empty; the exception reaches the
            // body in frame 2.
            co_await Delay(10.f, cts.Token());
            steps.push_back("done");
        } catch (const OperationCanceledException&) {
            steps.push_back("cancelled at frame " + std::to_string(Engine::Current().frameCount()));
        }
    };
    Task<> t = body();
    engine().Step();
    cts.Cancel();
    EXPECT_TRUE(steps.empty());
    engine().Step();
    EXPECT_EQ(steps, (V{"cancelled at frame 2"}));
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(TaskTest, WaitRegisteredOnTheTokenEndsInsideCancel) {
    CancellationTokenSource cts;
    // Nothing completes this source and no frame is stepped, so cancellation is the one way out
    // for both tasks below.
    TaskCompletionSource<> never;
    auto body = [&]() -> Task<> {
        co_await WithCancellation(never.GetTask(), cts.Token());
    };
    Task<> t = body();
    auto immediate = [&]() -> Task<> { co_await Delay(10.f, cts.Token(), /*cancelImmediately*/ true); };
    Task<> t2 = immediate();
    cts.Cancel();
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_TRUE(t2.IsCanceled());
}

TEST_F(TaskTest, DelaysFollowScaledOrUnscaledTime) {
    auto scaled = [&]() -> Task<> { co_await Delay(0.5f); };
    auto unscaled = [&]() -> Task<> { co_await Delay(0.5f, DelayType::UnscaledDeltaTime); };
    Task<> a = scaled();
    Task<> b = unscaled();
    engine().SetTimeScale(0.f);
    float before = engine().time();
    // StepSeconds counts unscaled time, so it still advances at scale 0: the unscaled half second
    // passes while engine time stands still.
    engine().StepSeconds(1.f);
    EXPECT_FALSE(a.IsCompleted());
    EXPECT_TRUE(b.IsCompleted());
    EXPECT_EQ(engine().time(), before);
    engine().SetTimeScale(1.f);
    // The extra 0.05 s keeps the check clear of rounding in the summed frame times.
    engine().StepSeconds(0.55f);
    EXPECT_TRUE(a.IsCompleted());
}

TEST_F(TaskTest, OneSecondDelayEndsAfterSixtyFramesOfASixtieth) {
    auto second = [&]() -> Task<> { co_await Delay(1.f); };
    Task<> t = second();
    // 59 frames make about 0.983 s, so the delay must still be pending. Summed floats of 1/60 need
    // not reach exactly 1, and the delay must nevertheless not slip to a 61st frame.
    engine().StepFrames(59);
    EXPECT_FALSE(t.IsCompleted());
    engine().Step();
    EXPECT_TRUE(t.IsCompleted());
}

TEST_F(TaskTest, YieldFramesFixedStepsAndWaitUntil) {
    int frames = 0;
    auto counter = [&]() -> Task<> {
        co_await Yield();
        ++frames;
        // This wait starts while frame 1 is running, so its three frames are 2, 3 and 4; the
        // counter stays at 1 through frame 3.
        co_await DelayFrame(3);
        ++frames;
    };
    bool flag = false;
    auto until = [&]() -> Task<> { co_await WaitUntil([&] { return flag; }); };
    int fixed = 0;
    auto fixedLoop = [&]() -> Task<> {
        for (int i = 0; i < 5; ++i) {
            co_await WaitForFixedUpdate();
            ++fixed;
        }
    };
    Task<> a = counter();
    Task<> b = until();
    Task<> c = fixedLoop();
    EXPECT_EQ(frames, 0);
    engine().Step();
    EXPECT_EQ(frames, 1);
    engine().StepFrames(2);
    EXPECT_EQ(frames, 1);
    engine().Step();
    EXPECT_EQ(frames, 2);
    EXPECT_FALSE(b.IsCompleted());
    flag = true;
    engine().Step();
    EXPECT_TRUE(b.IsCompleted());
    // Five frames of 1/60 s hold four 0.02 s fixed steps; no fixed step at time scale 0.
    EXPECT_EQ(fixed, 4);
    engine().SetTimeScale(0.f);
    engine().StepFrames(10);
    EXPECT_EQ(fixed, 4);
    engine().SetTimeScale(1.f);
    // The first five frames leave about 0.0033 s over (0.0833 - 0.08), and the frames at scale 0
    // add nothing. Three more add 0.05 s, enough for the fifth and last fixed step.
    engine().StepFrames(3);
    EXPECT_TRUE(c.IsCompleted());
}

TEST_F(TaskTest, WhenAnyGivesTheWinnersIndexAndLosersKeepRunning) {
    TaskCompletionSource<> a, b;
    bool loserFinished = false;
    auto loser = [&]() -> Task<> {
        co_await a.GetTask();
        loserFinished = true;
    };
    Task<> l = loser();
    // The list holds a copy of l, and the copy refers to the same running coroutine. Winning with
    // index 1 does not cancel it: it finishes later, when a is set.
    Task<int> any = WhenAny(std::vector<Task<>>{l, b.GetTask()});
    b.TrySetResult();
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.Result(), 1);
    a.TrySetResult();
    EXPECT_TRUE(loserFinished);
    // Already complete: the lowest index wins.
    EXPECT_EQ(WhenAny(std::vector<Task<>>{Task<>::FromCanceled(), Task<>::CompletedTask()}).Status(),
              TaskStatus::Canceled);
    EXPECT_EQ(WhenAny(b.GetTask(), a.GetTask()).Result(), 0);
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndPrefersFailureOverCancellation) {
    TaskCompletionSource<> a, b, c;
    Task<> all = WhenAll(a.GetTask(), b.GetTask(), c.GetTask());
    // The cancellation comes first, yet the failure decides the outcome, so the result depends on
    // the kind of ending and not on arrival order. Nothing is decided until c has ended as well.
    b.TrySetCanceled();
    a.TrySetException(std::make_exception_ptr(std::runtime_error("boom")));
    EXPECT_FALSE(all.IsCompleted());
    c.TrySetResult();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_THROW(all.Result(), std::runtime_error);
}

TEST_F(TaskTest, ForgottenTaskLogsFailuresButNotCancellation) {
    auto failing = []() -> Task<> {
        co_await Yield();
        throw std::runtime_error("broken wiring");
    };
    auto cancelled = []() -> Task<> {
        co_await Yield();
        throw OperationCanceledException();
    };
    Forget(failing());
    Forget(cancelled());
    // Both bodies throw in this frame, after Forget has returned. The single log entry checked
    // below shows that the cancellation was swallowed.
    engine().Step();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken wiring"));
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST(CancellationTest, RegistrationsLinkingAndRelease) {
    std::vector<std::string> calls;
    CancellationTokenSource parent;
    // The None token can never be cancelled; it is accepted among the parents and simply
    // contributes nothing.
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token(), CancellationToken::None()});
    linked.Token().Register([&] { calls.push_back("first"); });
    auto reg = linked.Token().Register([&] { calls.push_back("removed"); });
    linked.Token().Register([&] { calls.push_back("last"); });
    reg.Dispose();
    parent.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    // Callbacks run inside Cancel, last registered first.
    EXPECT_EQ(calls, (V{"last", "first"}));
    // Registering on a cancelled token runs at once.
    linked.Token().Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");

    CancellationTokenSource released;
    CancellationToken token = released.Token();
    // Once disposed, a source ignores Cancel, so its token stays uncancelled. In the opposite
    // order, below, the token keeps the cancellation it already had.
    released.Dispose();
    released.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
    CancellationTokenSource cancelledThenReleased;
    auto t2 = cancelledThenReleased.Token();
    cancelledThenReleased.Cancel();
    cancelledThenReleased.Dispose();
    EXPECT_TRUE(t2.IsCancellationRequested());
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
    EXPECT_FALSE(CancellationToken::None().IsCancellationRequested());
}

// A registration disposed by an earlier callback of the same Cancel does not
// run; one disposing itself, or one already run, changes nothing.
TEST(CancellationTest, RegistrationDisposedDuringCancelDoesNotRun) {
    std::vector<std::string> calls;
    CancellationTokenSource source;
    CancellationTokenRegistration first, second;
    first = source.Token().Register([&] { calls.push_back("first"); });
    second = source.Token().Register([&] { calls.push_back("second"); });
    // Declared before it is assigned because the callback captures it by reference and disposes it
    // while running.
    CancellationTokenRegistration self;
    self = source.Token().Register([&] {
        calls.push_back("disposer");
        self.Dispose();
        second.Dispose();
    });
    // The newest callback runs first and disposes second before its turn, which leaves only first
    // to run. The later Cancel calls nothing again.
    source.Cancel();
    EXPECT_EQ(calls, (V{"disposer", "first"}));
    first.Dispose();
    source.Cancel();
    EXPECT_EQ(calls.size(), 2u);
}

// A wait cancelled immediately from a coroutine the frame's pass resumed
// leaves wherever it stands: already checked, still to check, or registered
// during that pass. The others keep their order.
TEST_F(TaskTest, WaitsCancelledDuringAPassLeaveWhereverTheyStand) {
    CancellationTokenSource checked, ahead, added;
    // The parameters are taken by value so that they live in the coroutine frame; a reference to
    // the caller's temporary would dangle after the first suspension.
    auto wait = [&](std::string name, CancellationToken token) -> Task<> {
        try {
            co_await Delay(10.f, token, true);
            steps.push_back(name + " ran out");
        } catch (const OperationCanceledException&) {
            steps.push_back(name + " cancelled");
        }
    };
    auto canceller = [&]() -> Task<> {
        co_await Yield();
        steps.push_back("canceller");
        // Runs at once as far as its delay, so this wait is registered while the frame's pass is
        // still under way.
        Forget(wait("added", added.Token()));
        checked.Cancel();
        ahead.Cancel();
        added.Cancel();
    };
    auto later = [&]() -> Task<> {
        co_await Yield();
        steps.push_back("later");
        co_await Yield();
        steps.push_back("later again");
    };
    // The starting order matters: it places this wait before the canceller in the pass, and
    // "ahead" and "later" after it.
    Forget(wait("checked", checked.Token()));
    Forget(canceller());
    Forget(wait("ahead", ahead.Token()));
    Forget(later());
    engine().Step();
    EXPECT_EQ(steps, (V{"canceller", "checked cancelled", "ahead cancelled", "added cancelled", "later"}));
    engine().Step();
    EXPECT_EQ(steps.back(), "later again");
    // Cancelled waits must not linger in the scheduler, although their delays had almost 10 s
    // left.
    EXPECT_EQ(engine().Scheduler().PendingCount(), 0);
}

TEST_F(TaskTest, RoutinesStopOnDisableAndOnRequest) {
    struct Runner : ComponentOf<Runner> {
        int ticks = 0;
        void Begin() {
            StartRoutine([this](CancellationToken token) -> Task<> {
                // Held in the coroutine frame, this shares ownership of the component, so the
                // ticks counter stays valid across each await.
                auto keep = SharedFrom(this);
                for (;;) {
                    co_await Delay(0.1f, token, true);
                    ++ticks;
                }
            });
        }
    };
    auto* r = Make("R")->AddComponent<Runner>();
    r->Begin();
    // 0.35 s has room for three delays of 0.1 s but not for a fourth.
    engine().StepSeconds(0.35f);
    EXPECT_EQ(r->ticks, 3);
    r->gameObject()->SetActive(false);
    // Switching the object back on does not restart a stopped routine; ticks moves again only
    // after Begin is called anew.
    r->gameObject()->SetActive(true);
    engine().StepSeconds(0.5f);
    EXPECT_EQ(r->ticks, 3);
    r->Begin();
    engine().StepSeconds(0.15f);
    EXPECT_EQ(r->ticks, 4);
    r->StopAllRoutines();
    engine().StepSeconds(0.5f);
    EXPECT_EQ(r->ticks, 4);
}

TEST_F(TaskTest, ShutdownEndsWaitsThatNeverCame) {
    TaskCompletionSource<> never;
    auto waiting = [&]() -> Task<> { co_await never.GetTask(); };
    auto delayed = [&]() -> Task<> { co_await Delay(100.f); };
    Forget(waiting());
    Forget(delayed());
    // The fixture's engine frees both frames at teardown; ASan proves nothing leaks or dangles.
    SUCCEED();
}

}  // namespace
