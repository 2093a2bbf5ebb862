/*
 * Drives a RoutineStateMachine through engine frames and compares the exact order in which its
 * states run, end and stop. Step states write entries such as "1.run" through g_trace into the
 * fixture's trace vector, and Take empties that vector, so a check sees just what happened since
 * the previous Take. The fixture creates the machine on an inactive object; a test registers its
 * states first, then activates the object and steps the engine. The cooldown test near the end
 * needs no machine, just engine time.
 */
#include <gtest/gtest.h>

#include "engine/async/Awaiters.h"
#include "framework/statemachine/routine_based/AbstractState.h"
#include "framework/statemachine/routine_based/CoolDownUnitState.h"
#include "framework/statemachine/routine_based/RoutineStateMachine.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace zorez::statemachines::routine_based;

// Lets states reach the trace of the running fixture without holding a reference to it. The
// fixture sets it in its constructor and clears it in its destructor; while it is null, Note drops
// the entry.
std::vector<std::string>* g_trace = nullptr;

// A state that lasts a number of frames (forever when negative) and traces itself.
template <int Id>
class Step : public State {
public:
    explicit Step(int frames) : _frames(frames) {}
    // With zero frames both waits are skipped and "run" and "end" are written in one go. With one
    // frame the routine suspends once and writes "end" in a following frame.
    engine::Task<> Execute(engine::CancellationToken token) override {
        Note("run");
        // The condition can't become true, so such a state runs until its token is cancelled,
        // which keeps it current for as long as a test needs.
        if (_frames < 0)
            co_await engine::WaitUntil([] { return false; }, token);
        if (_frames > 0)
            co_await engine::DelayFrame(_frames, token);
        // Reached when the wait completes. An interrupted state leaves "stop" without "end", and
        // that is how the traces tell the two exits apart.
        Note("end");
    }
    void OnStop() override { Note("stop"); }

private:
    void Note(const char* what) {
        if (g_trace)
            g_trace->push_back(std::to_string(Id) + "." + what);
    }
    int _frames;
};
using A = Step<1>;
using B = Step<2>;
using C = Step<3>;

class RoutineStateMachineTest : public zorez::testing::EngineTest {
protected:
    RoutineStateMachineTest() {
        g_trace = &trace;
        auto* g = Make("Unit");
        // Inactive before the machine is added, so it can't start until a test has registered
        // states and transitions and activates the object.
        g->SetActive(false);
        machine = g->AddComponent<RoutineStateMachine>();
    }
    // This body runs before trace is destroyed and before the base class is torn down, so a state
    // stopped during teardown finds null instead of a dead vector.
    ~RoutineStateMachineTest() override { g_trace = nullptr; }
    std::vector<std::string> Take() { return std::exchange(trace, {}); }

    std::vector<std::string> trace;
    RoutineStateMachine* machine;
};
using V = std::vector<std::string>;

TEST_F(RoutineStateMachineTest, AFinishedStateWithNowhereToGoStaysCurrentUntilAConditionHolds) {
    auto a = std::make_shared<A>(1);
    auto b = std::make_shared<B>(-1);
    machine->AddState(a);
    machine->AddState(b);
    bool go = false;
    machine->SetConditionalTransition<A, B>([&go] { return go; });
    machine->SetStartState<A>();
    machine->gameObject()->SetActive(true);
    // One frame is enough for a to end; the others show that it is neither run again nor left
    // while go is false.
    engine().StepFrames(3);
    EXPECT_EQ(Take(), (V{"1.run", "1.end"}));
    EXPECT_EQ(machine->CurrentState(), a.get());
    EXPECT_EQ(machine->CurrentStateName(), "Step<1>");
    go = true;
    engine().Step();
    // Leaving a state whose routine had ended still calls its OnStop.
    EXPECT_EQ(Take(), (V{"1.stop", "2.run"}));
    EXPECT_EQ(machine->CurrentState(), b.get());
}

TEST_F(RoutineStateMachineTest, InterruptionStopsOnceAndAnAutomaticMoveNeverStops) {
    auto a = std::make_shared<A>(1);
    auto b = std::make_shared<B>(-1);
    auto c = std::make_shared<C>(-1);
    machine->AddState(a);
    machine->AddState(b);
    machine->AddState(c);
    machine->SetAutomaticTransition(a, b);
    machine->SetStartState(a);
    machine->gameObject()->SetActive(true);
    engine().StepFrames(2);
    // There is no "1.stop" here: a ended by itself and the machine moved on, so OnStop was not
    // called.
    EXPECT_EQ(Take(), (V{"1.run", "1.end", "2.run"}));
    machine->SetState<C>();
    // Two frames, so that a second stop of b or a second entry of c would show up in the trace.
    engine().StepFrames(2);
    EXPECT_EQ(Take(), (V{"2.stop", "3.run"}));
}

TEST_F(RoutineStateMachineTest, UrgentStatesComeBeforeTheAutomaticTransition) {
    auto a = std::make_shared<A>(1);
    auto b = std::make_shared<B>(1);
    auto c = std::make_shared<C>(-1);
    for (auto s : std::vector<std::shared_ptr<State>>{a, b, c})
        machine->AddState(s);
    machine->SetAutomaticTransition(b, c);
    machine->gameObject()->SetActive(true);
    // No start state was set, so the urgent state is the first one to run.
    machine->AddUrgentState(a, false);
    machine->AddUrgentState(b, false);
    // b interrupted a; when b ends, a is still urgent and comes back.
    engine().Step();
    // "2.end" falls within a single step although b waits one frame, so b was already running
    // before the step. "3.run" is missing because the urgent a wins over the transition from b to
    // c.
    EXPECT_EQ(Take(), (V{"1.run", "1.stop", "2.run", "2.end", "1.run"}));
    engine().StepFrames(2);
    // a left the urgent list when it ended and has no transition: it stays.
    EXPECT_EQ(Take(), (V{"1.end"}));
    EXPECT_EQ(machine->CurrentState(), a.get());
}

TEST_F(RoutineStateMachineTest, AnUnregisteredClassChangesNothing) {
    auto a = std::make_shared<A>(-1);
    machine->AddState(a);
    machine->SetStartState(a);
    machine->gameObject()->SetActive(true);
    // The request is dropped without a stop or a restart of a, whereas GetState for the same class
    // throws.
    machine->SetState<B>();
    engine().Step();
    EXPECT_EQ(Take(), (V{"1.run"}));
    EXPECT_THROW(machine->GetState<B>(), std::out_of_range);
}

TEST_F(RoutineStateMachineTest, DisablingAndEnablingRestartsInTheStartState) {
    auto a = std::make_shared<A>(1);
    auto b = std::make_shared<B>(-1);
    machine->AddState(a);
    machine->AddState(b);
    machine->SetAutomaticTransition(a, b);
    machine->SetStartState(a);
    machine->gameObject()->SetActive(true);
    engine().StepFrames(2);
    // Discards the entries of the normal run from a to b, so the next check holds just what the
    // disable causes.
    Take();
    machine->SetEnabled(false);
    EXPECT_EQ(Take(), (V{"2.stop"}));
    EXPECT_EQ(machine->CurrentState(), b.get());
    machine->SetEnabled(true);
    engine().StepFrames(3);
    // The state recorded at the disable is stopped again as the start state is entered.
    EXPECT_EQ(Take(), (V{"2.stop", "1.run", "1.end", "2.run"}));
}

TEST_F(RoutineStateMachineTest, DebugLogsEveryEntry) {
    auto a = std::make_shared<A>(1);
    auto b = std::make_shared<B>(-1);
    machine->AddState(a);
    machine->AddState(b);
    machine->SetAutomaticTransition(a, b);
    machine->SetDebug(true);
    machine->SetStartState(a);
    machine->gameObject()->SetActive(true);
    engine().StepFrames(2);
    // The two spaces after "from" surround an empty name: nothing was current before the first
    // entry.
    EXPECT_TRUE(log.Contains("Set state: from  to Step<1>"));
    // An automatic move clears the current state first.
    EXPECT_TRUE(log.Contains("Set state: from  to Step<2>"));
}

TEST_F(RoutineStateMachineTest, CooldownAllowsACastOnlyAfterItHasPassed) {
    struct Cast : CoolDownUnitState<int> {
        using CoolDownUnitState::CoolDownUnitState;
        engine::Task<> Execute(engine::CancellationToken) override { co_return; }
    } state(7, 1.f);
    state.SetLastCastTime();
    EXPECT_FALSE(state.IsCanCast());
    // Slightly more than the cooldown of one second, so the result does not hang on rounding at
    // the boundary.
    engine().StepSeconds(1.1f);
    EXPECT_TRUE(state.IsCanCast());
    EXPECT_EQ(state.Unit(), 7);
}

TEST_F(RoutineStateMachineTest, AFunctionStateRunsItsRoutineAndItsStopCallback) {
    int stops = 0;
    auto s = std::make_shared<AbstractState>(
        [](engine::CancellationToken token) -> engine::Task<> { co_await engine::DelayFrame(100, token); },
        [&stops] { ++stops; });
    auto other = std::make_shared<B>(-1);
    machine->AddState(s);
    machine->AddState(other);
    machine->SetStartState(s);
    machine->gameObject()->SetActive(true);
    // The routine would wait 100 frames, so this change interrupts it. No frame is stepped before
    // the check, which means the stop callback runs inside SetState.
    machine->SetState<B>();
    EXPECT_EQ(stops, 1);
}

}  // namespace
