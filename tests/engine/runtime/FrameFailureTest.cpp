// Game code called from the frame loop that throws fails only itself: the
// failure is logged with its text and the rest of the frame still runs.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

// Shows from the outside how far a frame got: lateUpdates grows once per LateUpdate, which comes
// after the Update pass, and onUpdate lets a test run its own code inside that pass.
class Witness : public ComponentOf<Witness> {
public:
    int lateUpdates = 0;
    std::function<void()> onUpdate;

protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { ++lateUpdates; }
};

class FrameFailureTest : public zorez::testing::EngineTest {
protected:
    // Tweens can hold references to a test's local variables, so none may be left running once the
    // test body is over.
    void TearDown() override { Tweens::KillAll(); }
};

// Game code that throws "broken wiring" in the next frame.
using Install = Task<> (*)();

// The first check says "not ready", so the wait begins normally and the throw comes from a later
// check, made by the frame loop. The counter lives in the suspended coroutine, so the reference to
// it stays valid.
Task<> ThrowingPredicate() {
    int checks = 0;
    auto ready = [&checks]() -> bool {
        if (++checks > 1) throw std::runtime_error("broken wiring");
        return false;
    };
    co_await WaitUntil(ready);
}

// Setting up the tween is harmless; the setter throws when a frame writes the tween's value.
Task<> ThrowingTweenSetter() {
    auto get = [] { return 0.f; };
    auto set = [](float) { throw std::runtime_error("broken wiring"); };
    Tweens::To<float>(get, set, 1.f, 1.f);
    co_return;
}

// The inner task finishes when a frame resumes it from Yield, and the continuation throws at that
// point. The local task handle is gone by then, but the wait goes on without it.
Task<> ThrowingContinuation() {
    auto waiting = []() -> Task<> { co_await Yield(); };
    Task<> task = waiting();
    OnTaskCompleted(task, [] { throw std::runtime_error("broken wiring"); });
    co_return;
}

// A listener after the throwing one still hears the notice.
bool g_toldAfterFailure = false;

// The notice is raised from a component's Update, so the listeners run inside the frame. The
// throwing one is added first, as the flag can then be set only if the remaining listeners are
// still called.
Task<> ThrowingFocusListener() {
    Engine& host = Engine::Current();
    auto* raiser = host.CreateGameObject("Raiser")->AddComponent<Witness>();
    raiser->onUpdate = [&host, raiser] {
        raiser->onUpdate = nullptr;
        host.ApplicationFocusChanged.Add([](bool) { throw std::runtime_error("broken wiring"); });
        host.ApplicationFocusChanged.Add([](bool) { g_toldAfterFailure = true; });
        host.NotifyApplicationFocus(false);
    };
    co_return;
}

TEST_F(FrameFailureTest, ThrowingGameCodeFailsOnlyItselfAndTheFrameGoesOn) {
    const std::pair<const char*, Install> cases[] = {
        {"wait-until predicate", ThrowingPredicate},
        {"tween setter", ThrowingTweenSetter},
        {"task continuation", ThrowingContinuation},
        {"engine event listener", ThrowingFocusListener},
    };
    for (const auto& [name, install] : cases) {
        SCOPED_TRACE(name);
        g_toldAfterFailure = false;
        log.Clear();
        auto* witness = Make("Witness")->AddComponent<Witness>();
        // This first frame brings lateUpdates to 1, so the frame with the failure has to make it 2
        // and the one after it 3.
        engine().Step();
        Task<> failing = install();
        Forget(failing);
        bool resumed = false;
        // A coroutine lambda's captures live in the lambda object, not in the coroutine. It is
        // therefore kept in a variable that outlives the suspended task.
        auto healthy = [&resumed]() -> Task<> {
            co_await Yield();
            resumed = true;
        };
        Task<> other = healthy();
        float tweened = 0.f;
        // Linear easing moves the value from the very first frame, so anything above 0 shows that
        // this tween was advanced despite the failure.
        Tweens::To<float>([&tweened] { return tweened; }, [&tweened](float v) { tweened = v; }, 1.f, 1.f)
            .SetEase(Ease::Linear);
        auto* doomed = Make("Doomed");
        Ref<GameObject> doomedRef(doomed);
        // Destruction waits for the end of the frame, so the emptied reference shows that even the
        // last part of the frame was reached.
        Destroy(doomed);

        engine().Step();

        EXPECT_TRUE(log.Contains(LogLevel::Error, "broken wiring"));
        EXPECT_TRUE(resumed);
        EXPECT_GT(tweened, 0.f);
        EXPECT_EQ(witness->lateUpdates, 2);
        EXPECT_FALSE(doomedRef);
        // The flag is set by the second focus listener, which one of the four cases installs; in
        // the others it has to stay false.
        EXPECT_EQ(g_toldAfterFailure, install == ThrowingFocusListener);
        engine().Step();
        EXPECT_EQ(witness->lateUpdates, 3);
        // The tween writes to a variable of this round and has to stop before that goes out of
        // scope. Listeners and objects are removed too, so the next case starts without leftovers.
        Tweens::KillAll();
        engine().ApplicationFocusChanged.Clear();
        // Loops over a copy of the root list, so the loop does not depend on what happens to the
        // scene's own list. The Step afterwards carries out the deferred destruction.
        for (auto& root : std::vector(engine().ActiveScene()->roots())) Destroy(root.get());
        engine().Step();
    }
}

TEST_F(FrameFailureTest, ThrowingPredicateFailsItsTaskWithTheText) {
    auto ready = []() -> bool { throw std::runtime_error("broken wiring"); };
    auto waiting = [&ready]() -> Task<> {
        bool first = true;
        // The assignment yields false, so the first check answers "not ready" and clears the flag
        // in one go; the next check calls ready and throws.
        auto guarded = [&first, &ready] { return first ? (first = false) : ready(); };
        co_await WaitUntil(guarded);
    };
    Task<> task = waiting();
    engine().Step();
    ASSERT_TRUE(task.IsFaulted());
    try {
        // Result rethrows what ended the task, with its original type and text.
        task.Result();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "broken wiring");
    }
}

// Counts its updates and focus notices. While raiseNotice is set, it sends a focus notice from
// within its own Update, so one pass over the components starts inside another.
class Listener : public ComponentOf<Listener> {
public:
    int updates = 0;
    int focusNotices = 0;
    bool raiseNotice = false;

protected:
    void Update() override {
        ++updates;
        if (raiseNotice) Engine::Current().NotifyApplicationFocus(false);
    }
    void OnApplicationFocus(bool) override { ++focusNotices; }
};

// A notice raised inside Update, just after most components were destroyed,
// reaches every live component once and the Update pass still visits each once.
TEST_F(FrameFailureTest, NoticeRaisedInsideUpdateLeavesTheFramesPassIntact) {
    std::vector<Listener*> all;
    for (int i = 0; i < 200; ++i) all.push_back(Make("L" + std::to_string(i))->AddComponent<Listener>());
    engine().Step();
    // Removes 150 of the 200 components, leaving number 0 and numbers 151 to 199, 50 in all.
    for (int i = 1; i <= 150; ++i) Destroy(all[static_cast<std::size_t>(i)]->gameObject());
    // A frame without a fixed step, so the notice's pass is the first to meet the holes.
    engine().SetTimeScale(0.f);
    // The objects are really destroyed at the end of this frame, so the next one is the first to
    // run without them.
    engine().Step();
    std::vector<Listener*> live{all[0]};
    live.insert(live.end(), all.begin() + 151, all.end());
    // The earlier frames have already counted updates, so the counter restarts here. Focus notices
    // need no reset, as none has been sent yet.
    for (auto* l : live) l->updates = 0;
    all[0]->raiseNotice = true;
    engine().Step();
    for (auto* l : live) {
        // A count of 0 would mean the nested pass made the outer one skip a component, and 2 that
        // it was visited again. Update runs here although the time scale is 0.
        EXPECT_EQ(l->updates, 1) << l->gameObject()->name();
        EXPECT_EQ(l->focusNotices, 1) << l->gameObject()->name();
    }
}

}  // namespace
