/*
 * Exercises a state machine whose states are coroutines, by comparing the exact order of lines
 * that scripted states write to a shared journal. A run goes through Start, then Execute, then
 * Stop, and the next state comes from urgent states, conditions, an automatic transition or,
 * failing these, the start state. Interrupting a state cancels its Execute, which may end only on
 * the next frame, so the old Stop can come after the new Start. Tests therefore step the engine
 * between an action and the lines it causes later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/runtime/Time.h"
#include "framework/statemachine/AbstractState.h"
#include "framework/statemachine/AsyncStateMachine.h"
#include "framework/statemachine/CoolDownUnitState.h"
#include "framework/statemachine/UnitState.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using namespace zorez::statemachines;

using Lines = std::vector<std::string>;
using Journal = std::shared_ptr<Lines>;

// Records its calls; each run of Execute waits frame by frame until Finish.
class Scripted : public State {
public:
    // The last flag decides how a cancelled wait ends: false leaves it to the next frame, true
    // ends it inside the cancelling call.
    Scripted(std::string name, Journal journal, bool cancelImmediately = false)
        : _name(std::move(name)), _journal(std::move(journal)), _cancelImmediately(cancelImmediately) {}

    Task<> Execute(CancellationToken token) override {
        _journal->push_back(_name + ".Execute");
        // Each run gets its own flag and keeps it alive. When a state is entered again, Finish
        // reaches the newest run and cannot end an older one that is still winding down.
        auto finished = std::make_shared<bool>(false);
        _finish = finished;
        // Named: GCC 12 destroys a capturing lambda temporary in a co_await operand twice.
        std::function<bool()> isFinished = [finished] { return *finished; };
        co_await WaitUntil(isFinished, token, _cancelImmediately);
        // Reached only when the wait ends normally. A cancelled run leaves at the co_await, so a
        // Stop without a Done before it marks an interruption.
        _journal->push_back(_name + ".Done");
    }
    void Start() override { _journal->push_back(_name + ".Start"); }
    void Stop() override { _journal->push_back(_name + ".Stop"); }

    // Ends the latest run's Execute at the next frame step.
    void Finish() { *_finish = true; }

private:
    std::string _name;
    Journal _journal;
    bool _cancelImmediately;
    // Never null, so calling Finish before the first Execute is harmless.
    std::shared_ptr<bool> _finish = std::make_shared<bool>(false);
};

// The machine looks states up by their class, so every role in a test needs a type of its own,
// even though the behaviour is the same.
struct A : Scripted {
    using Scripted::Scripted;
};
struct B : Scripted {
    using Scripted::Scripted;
};
struct C : Scripted {
    using Scripted::Scripted;
};
struct U : Scripted {
    using Scripted::Scripted;
};
struct V : Scripted {
    using Scripted::Scripted;
};

class AsyncStateMachineTest : public zorez::testing::EngineTest {
protected:
    // The lines written since the last call.
    Lines Take() { return std::exchange(*journal, {}); }

    template <class T>
    std::shared_ptr<T> Add(const std::string& name, bool cancelImmediately = false) {
        // All states write to one journal, which is what makes the order between different states
        // visible.
        auto state = std::make_shared<T>(name, journal, cancelImmediately);
        machine->AddState(state);
        return state;
    }

    Journal journal = std::make_shared<Lines>();
    // Held by shared pointer because running states can keep the machine alive after the fixture
    // has let go of it.
    std::shared_ptr<AsyncStateMachine> machine = AsyncStateMachine::Create();
};

TEST_F(AsyncStateMachineTest, AnEndedStateTakesItsAutomaticTransitionAndOtherwiseTheStartState) {
    auto a = Add<A>("A");
    auto b = Add<B>("B");
    machine->SetAutomaticTransition<A, B>();
    machine->Start(a, false);
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Execute"}));
    a->Finish();
    engine().Step();
    EXPECT_EQ(Take(), (Lines{"A.Done", "A.Stop", "B.Start", "B.Execute"}));
    EXPECT_EQ(machine->CurrentStateType(), std::type_index(typeid(B)));
    b->Finish();
    engine().Step();
    // B has no transition of its own, so the machine falls back to the state it was started with.
    EXPECT_EQ(Take(), (Lines{"B.Done", "B.Stop", "A.Start", "A.Execute"}));
}

TEST_F(AsyncStateMachineTest, TheFirstHoldingConditionWinsThenTheAutomaticTransition) {
    struct Case {
        bool first, second;
        const char* entered;
    };
    // Both conditions true picks C, the one added first; only the second true picks U; neither
    // picks V through the automatic transition.
    for (const Case& c : {Case{true, true, "C.Start"}, Case{false, true, "U.Start"}, Case{false, false, "V.Start"}}) {
        machine = AsyncStateMachine::Create();
        // Throws away the Stop line that the previous round's disposed machine wrote to the shared
        // journal.
        Take();
        auto a = Add<A>("A");
        auto first = Add<C>("C");
        auto second = Add<U>("U");
        auto automatic = Add<V>("V");
        machine->SetAutomaticTransition(a, automatic);
        machine->SetConditionalTransition(a, first, [&c] { return c.first; });
        machine->SetConditionalTransition(a, second, [&c] { return c.second; });
        machine->Start(a, false);
        a->Finish();
        engine().Step();
        // The first letter of the expected Start line is also the state's name, so "C.Start" gives
        // "C" + ".Execute".
        EXPECT_EQ(Take(), (Lines{"A.Start", "A.Execute", "A.Done", "A.Stop", c.entered, std::string(c.entered, 1) + ".Execute"}))
            << c.first << c.second;
        machine->Dispose();
        // Lets the cancelled run end before the next round replaces the machine.
        engine().Step();
    }
}

TEST_F(AsyncStateMachineTest, WithPollingAConditionHoldingAtEntryEndsTheStateInsideStart) {
    auto a = Add<A>("A");
    auto b = Add<B>("B");
    machine->SetConditionalTransition(a, b, [] { return true; });
    machine->Start(a, true);
    // Execute begins before the condition is looked at, so its line appears even though the state
    // is left at once. There is no A.Done, because the wait was abandoned.
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Execute", "A.Stop", "B.Start", "B.Execute"}));
    // The abandoned Execute of A ends by cancellation later, and nothing more happens for it.
    engine().StepFrames(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(machine->CurrentStateType(), std::type_index(typeid(B)));
}

TEST_F(AsyncStateMachineTest, WithPollingAConditionIsCheckedEveryFrameWhileTheStateRuns) {
    auto a = Add<A>("A");
    auto b = Add<B>("B");
    bool ready = false;
    machine->SetConditionalTransition(a, b, [&ready] { return ready; });
    machine->Start(a, true);
    engine().StepFrames(2);
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Execute"}));
    ready = true;
    engine().Step();
    EXPECT_EQ(Take(), (Lines{"A.Stop", "B.Start", "B.Execute"}));
}

TEST_F(AsyncStateMachineTest, WithoutPollingConditionsAreOnlyCheckedWhenTheStateEnds) {
    auto a = Add<A>("A");
    auto b = Add<B>("B");
    // True from the beginning, yet it has no effect for three frames because polling is off.
    bool ready = true;
    machine->SetConditionalTransition(a, b, [&ready] { return ready; });
    machine->Start(a, false);
    engine().StepFrames(3);
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Execute"}));
    a->Finish();
    engine().Step();
    EXPECT_EQ(Take(), (Lines{"A.Done", "A.Stop", "B.Start", "B.Execute"}));
}

TEST_F(AsyncStateMachineTest, SetStateStartsTheNewStateAtOnceAndTheInterruptedStopsOnTheNextFrame) {
    auto a = Add<A>("A");
    Add<B>("B");
    machine->Start(a, false);
    Take();
    machine->SetState<B>();
    // A.Stop is missing here: the cancelled wait of A notices the cancellation on the next frame.
    EXPECT_EQ(Take(), (Lines{"B.Start", "B.Execute"}));
    EXPECT_EQ(machine->CurrentStateType(), std::type_index(typeid(B)));
    engine().Step();
    EXPECT_EQ(Take(), (Lines{"A.Stop"}));
    engine().StepFrames(2);
    EXPECT_TRUE(Take().empty());
}

TEST_F(AsyncStateMachineTest, AnInterruptedWaitThatEndsInsideTheCancelStopsBeforeTheNewStart) {
    // Immediate cancellation turns the order of the previous test around. The old run finishes
    // inside SetState, so its Stop comes before the new Start and no frame has to pass.
    auto a = Add<A>("A", true);
    Add<B>("B");
    machine->Start(a, false);
    Take();
    machine->SetState(typeid(B));
    EXPECT_EQ(Take(), (Lines{"A.Stop", "B.Start", "B.Execute"}));
}

TEST_F(AsyncStateMachineTest, ReenteringTheRunningStateRestartsItAndItsOldRunStopsLater) {
    auto a = Add<A>("A");
    machine->Start(a, false);
    machine->SetState<A>();
    // Two runs of the same state object overlap until the next step, when the single Stop belongs
    // to the first one.
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Execute", "A.Start", "A.Execute"}));
    engine().Step();
    EXPECT_EQ(Take(), (Lines{"A.Stop"}));
}

TEST_F(AsyncStateMachineTest, SetStateOfAnUnregisteredClassChangesNothing) {
    auto a = Add<A>("A");
    machine->Start(a, false);
    Take();
    // An unknown class is ignored without an exception or a cancellation, so the running state
    // goes on and can still end normally below.
    machine->SetState<C>();
    engine().StepFrames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(machine->CurrentStateType(), std::type_index(typeid(A)));
    a->Finish();
    engine().Step();
    EXPECT_EQ(Take(), (Lines{"A.Done", "A.Stop", "A.Start", "A.Execute"}));
}

TEST_F(AsyncStateMachineTest, AnUrgentStateInterruptedByAnotherUrgentOneIsEnteredAgainWhenThatEnds) {
    auto a = Add<A>("A");
    // Urgent states are passed in directly and are never registered with AddState.
    auto u = std::make_shared<U>("U", journal);
    auto v = std::make_shared<V>("V", journal);
    machine->Start(a, false);
    machine->AddUrgentState(v, false);
    engine().Step();
    machine->AddUrgentState(u, false);
    engine().Step();
    // V enters at once and A stops a frame later; then U does the same to V. The interrupted V
    // stays on the urgent list, which is why it comes back when U ends.
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Execute", "V.Start", "V.Execute", "A.Stop", "U.Start", "U.Execute", "V.Stop"}));
    u->Finish();
    engine().Step();
    EXPECT_EQ(Take(), (Lines{"U.Done", "U.Stop", "V.Start", "V.Execute"}));
    v->Finish();
    engine().Step();
    // V has now run to its end and leaves the list, so the machine returns to the start state
    // instead of entering V again.
    EXPECT_EQ(Take(), (Lines{"V.Done", "V.Stop", "A.Start", "A.Execute"}));
}

TEST_F(AsyncStateMachineTest, AnUrgentStateInterruptedBySetStateIsReenteredWhenTheNextStateEnds) {
    auto a = Add<A>("A");
    auto b = Add<B>("B");
    auto c = Add<C>("C");
    // Gives B a place to go, so the test can show that the waiting urgent state is preferred and C
    // is never entered.
    machine->SetAutomaticTransition(b, c);
    auto u = std::make_shared<U>("U", journal);
    machine->Start(a, false);
    machine->AddUrgentState(u, false);
    machine->SetState<B>();
    engine().Step();
    Take();
    b->Finish();
    engine().Step();
    // The urgent list comes before B's automatic transition.
    EXPECT_EQ(Take(), (Lines{"B.Done", "B.Stop", "U.Start", "U.Execute"}));
    u->Finish();
    engine().Step();
    EXPECT_EQ(Take(), (Lines{"U.Done", "U.Stop", "A.Start", "A.Execute"}));
}

TEST_F(AsyncStateMachineTest, ClearingOthersDropsEarlierUrgentStates) {
    auto a = Add<A>("A");
    auto u = std::make_shared<U>("U", journal);
    auto v = std::make_shared<V>("V", journal);
    machine->Start(a, false);
    machine->AddUrgentState(v, false);
    // Passing true empties the urgent list before adding. Without it, V would be entered again
    // when U ends, as it was interrupted in the same way.
    machine->AddUrgentState(u, true);
    engine().Step();
    Take();
    u->Finish();
    engine().Step();
    EXPECT_EQ(Take(), (Lines{"U.Done", "U.Stop", "A.Start", "A.Execute"}));
}

TEST_F(AsyncStateMachineTest, DisposeStopsTheRunningStateOnceAndEntersNothingMore) {
    auto a = Add<A>("A");
    machine->Start(a, false);
    Take();
    machine->Dispose();
    engine().StepFrames(5);
    // After five frames there is one Stop and no new Start: disposing ends the run without falling
    // back to the start state.
    EXPECT_EQ(Take(), (Lines{"A.Stop"}));
    // Idle until something enters a state again.
    machine->SetState<A>();
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Execute"}));
}

TEST_F(AsyncStateMachineTest, CurrentStateTypeIsNoneForAStateThatWasNeverAdded) {
    auto unregistered = std::make_shared<A>("A", journal);
    machine->Start(unregistered, false);
    // The state runs all the same. The type is reported only when the running object is the one
    // registered for its class.
    EXPECT_EQ(machine->CurrentStateType(), std::nullopt);
    machine->AddState(unregistered);
    EXPECT_EQ(machine->CurrentStateType(), std::type_index(typeid(A)));
    // A second state of the same class replaces the first.
    auto replacement = Add<A>("A2");
    // The first object is still running, but the class now leads to the replacement, so the
    // machine no longer has a type for it.
    EXPECT_EQ(machine->CurrentStateType(), std::nullopt);
    EXPECT_EQ(machine->GetState<A>(), replacement);
}

// These lookups throw, in contrast to SetState, which ignores an unknown class. A transition fails
// when its source is missing as well as when its target is.
TEST_F(AsyncStateMachineTest, ClassKeyedLookupsOfAnUnregisteredClassFail) {
    Add<A>("A");
    EXPECT_THROW(machine->GetState<B>(), std::out_of_range);
    EXPECT_THROW((machine->SetAutomaticTransition<A, B>()), std::out_of_range);
    EXPECT_THROW((machine->SetConditionalTransition<B, A>([] { return true; })), std::out_of_range);
}

class Failing : public State {
public:
    explicit Failing(Journal journal) : _journal(std::move(journal)) {}
    Task<> Execute(CancellationToken token) override {
        // Waits once before throwing, so the failure happens in a later frame and not inside the
        // call that started the state.
        co_await Yield(token);
        throw std::runtime_error("saw jammed");
    }
    void Start() override { _journal->push_back("F.Start"); }
    void Stop() override { _journal->push_back("F.Stop"); }

private:
    Journal _journal;
};

TEST_F(AsyncStateMachineTest, AFailureEndsTheRunWithoutStopAndLeavesTheMachineIdle) {
    auto failing = std::make_shared<Failing>(journal);
    machine->AddState(failing);
    machine->Start(failing, false);
    engine().StepFrames(3);
    // A single Start after three frames shows that the failed start state is not entered again.
    // The missing Stop means a state cannot rely on it for clean-up after an exception.
    EXPECT_EQ(Take(), (Lines{"F.Start"}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "saw jammed"));
}

TEST_F(AsyncStateMachineTest, AnAbstractStateStopsAtOnceWhenInterruptedWhileItsWorkGoesOn) {
    TaskCompletionSource<> work;
    // The copy captured here shares its result with the local variable, so completing work at the
    // end of the test completes the task the state waits for.
    auto abstract = std::make_shared<AbstractState>([work] { return work.GetTask(); },
                                                    [j = journal] { j->push_back("Abstract.Stop"); });
    auto b = Add<B>("B");
    machine->AddState(abstract);
    machine->SetAutomaticTransition(abstract, b);
    machine->Start(abstract, false);
    machine->SetState<B>();
    // Its Stop runs inside SetState, although the work takes no token and is still open, as the
    // next check confirms.
    EXPECT_EQ(Take(), (Lines{"Abstract.Stop", "B.Start", "B.Execute"}));
    EXPECT_FALSE(work.IsCompleted());

    machine->Start(abstract, false);
    engine().Step();
    // Drops the lines caused by switching from B back to the abstract state.
    Take();
    work.TrySetResult();
    // Completing the work carries the machine on within that call, with no frame in between. The
    // first, interrupted run used the same work but adds no second Stop.
    EXPECT_EQ(Take(), (Lines{"Abstract.Stop", "B.Start", "B.Execute"}));
}

TEST_F(AsyncStateMachineTest, DetachedRunsKeepTheMachineAndStatesAliveUntilTheyEnd) {
    std::weak_ptr<AsyncStateMachine> weakMachine = machine;
    std::weak_ptr<State> weakA;
    {
        auto a = Add<A>("A");
        auto b = Add<B>("B");
        weakA = a;
        machine->SetConditionalTransition(a, b, [] { return true; });
        // Leaves two runs that still need a frame to end: the abandoned one of A, and B, which
        // Dispose cancels.
        machine->Start(a, true);  // A's Execute is left running when its condition wins
    }
    machine->Dispose();
    machine.reset();
    // The fixture and the inner block have given up their pointers by now, so only the unfinished
    // runs can be holding the machine and its state.
    EXPECT_FALSE(weakMachine.expired());
    EXPECT_FALSE(weakA.expired());
    engine().Step();
    EXPECT_TRUE(weakMachine.expired());
    EXPECT_TRUE(weakA.expired());
    EXPECT_EQ(Take(), (Lines{"A.Start", "A.Execute", "A.Stop", "B.Start", "B.Execute", "B.Stop"}));
}

class Cast : public CoolDownUnitState<int> {
public:
    using CoolDownUnitState::CoolDownUnitState;
    Task<> Execute(CancellationToken) override { co_return; }
    void Start() override {}
    void Stop() override {}
};

TEST_F(AsyncStateMachineTest, ACooldownStateCanCastOnceItsCooldownOfGameTimeHasPassed) {
    // The cooldown counts from construction, so a new state cannot cast straight away.
    Cast cast(7, 2.f);
    EXPECT_EQ(cast.Unit(), 7);
    EXPECT_FALSE(cast.IsCanCast());
    engine().StepSeconds(1.95f);
    EXPECT_FALSE(cast.IsCanCast());
    // The total is now 1.95 + 0.1 = 2.05 seconds. Staying 0.05 away from the limit on both sides
    // keeps rounding of frame times from deciding the result.
    engine().StepSeconds(0.1f);
    EXPECT_TRUE(cast.IsCanCast());
    // Starts the cooldown again from the current game time.
    cast.SetLastCastTime();
    EXPECT_FALSE(cast.IsCanCast());
    // Game time stands still at time scale 0.
    engine().SetTimeScale(0.f);
    engine().StepSeconds(3.f);
    EXPECT_FALSE(cast.IsCanCast());
    engine().SetTimeScale(1.f);
    // The three seconds at scale 0 counted for nothing, so the full cooldown still has to pass.
    engine().StepSeconds(2.05f);
    EXPECT_TRUE(cast.IsCanCast());
}

}  // namespace
