/*
 * Checks how CastExecutor starts, restarts, stops and refuses shared routine objects. A test hands
 * a Wait, Slash or Heal to the executor that the fixture puts on a scene object, then steps the
 * engine by hand, so frames pass only where the test says. The routines keep their own counts: a
 * run that reaches its end raises finished, while an end forced from outside raises stops.
 * Comparing the two counts shows how a run ended.
 */
#include <gtest/gtest.h>

#include "engine/async/Awaiters.h"
#include "framework/tools/CastExecutor.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace zorez::cast_execution;

// Waits a number of frames, counting runs, finished runs and outside stops.
class Wait : public BaseRoutine {
public:
    explicit Wait(int frames) : _frames(frames) {}
    engine::Task<> Execute(engine::CancellationToken token) override {
        ++runs;
        // With 0 frames nothing is awaited, so the body goes from start to finish without
        // suspending.
        if (_frames > 0)
            co_await engine::DelayFrame(_frames, token);
        // Reached only when the wait runs out. The tests for stopped runs rely on a cancelled wait
        // not coming back here.
        ++finished;
    }
    void Stop() override { ++stops; }
    int runs = 0, finished = 0, stops = 0;

private:
    int _frames;
};

// Adds no behaviour; it exists to have a class of its own, because immunity and look-up go by
// exact class.
class Slash : public Wait {
public:
    using Wait::Wait;
};

class Heal : public UnitRoutine<std::string> {
public:
    engine::Task<> Execute(engine::CancellationToken token) override {
        // Recorded before the first await, so a test can read it straight after Execute without a
        // step.
        healed.push_back(Unit());
        co_await engine::DelayFrame(1, token);
    }
    std::vector<std::string> healed;
};

class RoutineExecutorTest : public zorez::testing::EngineTest {
protected:
    CastExecutor* executor = Make("Caster")->AddComponent<CastExecutor>();
};

TEST_F(RoutineExecutorTest, RunningTheSameObjectAgainStopsTheFirstRunWhileOthersRunSideBySide) {
    auto a = std::make_shared<Wait>(3);
    auto b = std::make_shared<Wait>(3);
    executor->Execute(a);
    executor->Execute(b);
    engine().Step();
    // One of a's three frames is used up here; the restart counts three new ones.
    executor->Execute(a);
    EXPECT_EQ(a->stops, 1);
    EXPECT_EQ(a->runs, 2);
    // Now b has had 1 + 2 = 3 frames and is done, while a has had 2 of its 3.
    engine().StepFrames(2);
    // b ended first; the restarted a finishes three frames after its restart.
    EXPECT_EQ(b->finished, 1);
    EXPECT_EQ(a->finished, 0);
    engine().Step();
    EXPECT_EQ(a->finished, 1);
    EXPECT_FALSE(executor->IsRunning(*a));
}

TEST_F(RoutineExecutorTest, ACommandThatEndsByItselfLeavesWithoutItsStop) {
    // 0 covers a routine that never suspends, 2 one that ends in a later frame.
    for (int frames : {0, 2}) {
        auto command = std::make_shared<Wait>(frames);
        executor->Execute(command);
        engine().StepFrames(frames + 1);
        EXPECT_EQ(command->finished, 1) << frames;
        EXPECT_FALSE(executor->IsRunning(*command)) << frames;
        executor->Stop(command);
        EXPECT_EQ(command->stops, 0) << frames;
    }
}

TEST_F(RoutineExecutorTest, StopAndStopAllEndRunsAndCallStop) {
    auto a = std::make_shared<Wait>(5);
    auto b = std::make_shared<Wait>(5);
    executor->Execute(a);
    executor->Execute(b);
    executor->Stop(a);
    EXPECT_EQ(a->stops, 1);
    EXPECT_FALSE(executor->IsRunning(*a));
    EXPECT_TRUE(executor->IsRunning(*b));
    executor->StopAll();
    EXPECT_EQ(b->stops, 1);
    // Ten frames outlast both five-frame waits, so a run that was still alive would show up in
    // finished.
    engine().StepFrames(10);
    EXPECT_EQ(a->finished + b->finished, 0);
    // Stopping what does not run does nothing.
    executor->Stop(a);
    executor->Stop(nullptr);
    EXPECT_EQ(a->stops, 1);
}

TEST_F(RoutineExecutorTest, AnImmunityClassStopsItsRunningCommandAndRefusesNewOnesUntilRemoved) {
    auto running = std::make_shared<Slash>(5);
    executor->Execute(running);
    executor->AddImmunityType<Slash>();
    EXPECT_EQ(running->stops, 1);
    auto refused = std::make_shared<Slash>(1);
    executor->Execute(refused);
    EXPECT_EQ(refused->runs, 0);
    executor->RemoveImmunityType<Slash>();
    // Being refused leaves no mark on the object: the same one runs once the immunity is gone.
    executor->Execute(refused);
    EXPECT_EQ(refused->runs, 1);
}

TEST_F(RoutineExecutorTest, ImmunityAndLookUpCompareExactClasses) {
    executor->AddImmunityType<Wait>();
    auto derived = std::make_shared<Slash>(5);
    executor->Execute(derived);
    EXPECT_EQ(derived->runs, 1);
    std::shared_ptr<BaseRoutine> found;
    EXPECT_TRUE(executor->CommandByType(typeid(Slash), found));
    EXPECT_EQ(found, derived);
    // Only a Slash is running, so its base class finds nothing. The miss must also clear found,
    // which still holds derived from the look-up before.
    EXPECT_FALSE(executor->CommandByType(typeid(Wait), found));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(executor->CommandByType(*derived, found));
}

TEST_F(RoutineExecutorTest, AUnitCommandGetsItsUnitBeforeItRuns) {
    auto heal = std::make_shared<Heal>();
    executor->Execute<std::string>(heal, "Player");
    EXPECT_EQ(heal->healed, (std::vector<std::string>{"Player"}));
    executor->AddImmunityType<Heal>();
    // The refusal has to come before the unit is handed over, or the routine would now hold
    // "Boss".
    executor->Execute<std::string>(heal, "Boss");
    EXPECT_EQ(heal->Unit(), "Player");
}

TEST_F(RoutineExecutorTest, DestroyingTheExecutorMidRunIsSafe) {
    auto a = std::make_shared<Wait>(5);
    executor->Execute(a);
    engine().Destroy(executor->gameObject());
    engine().StepFrames(10);
    EXPECT_EQ(a->finished, 0);
}

}  // namespace
