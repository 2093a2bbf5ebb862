/*
 * Checks what moves a state machine keyed by an enum from one state to the next: a frame update or
 * a state's own finished notice. Three Probe states write their starts and ends into one shared
 * trace and count their updates, while the fixture registers them under their moods with empty
 * transition lists. A test adds transitions, calls StartMachine, and then either steps the engine
 * or calls Finish on a probe.
 */
#include <gtest/gtest.h>

#include "framework/statemachine/state_system/AbstractStateMachine.h"
#include "framework/statemachine/state_system/StateBehavior.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace zorez::statemachines::state_system;

enum class Mood { Idle, Walk, Flee };

class Probe : public StateBehavior<engine::Transform> {
public:
    Probe(engine::Transform* unit, std::string tag, std::vector<std::string>& trace)
        : StateBehavior(unit), _tag(std::move(tag)), _trace(trace) {}
    void OnStart() override { _trace.push_back(_tag + ".start"); }
    void OnEnd() override { _trace.push_back(_tag + ".end"); }
    // Counted instead of traced, so the expected lists of starts and ends don't depend on how many
    // frames were stepped.
    void OnUpdate() override { ++updates; }
    // Lets a test raise the finished notice at a chosen moment, between frames and without a Step.
    void Finish() { InvokeOnFinished(); }
    int updates = 0;

private:
    std::string _tag;
    // A reference to the fixture's vector, so entries of all three probes land in one list in the
    // order they happened.
    std::vector<std::string>& _trace;
};

class MoodMachine : public engine::ComponentOf<MoodMachine, AbstractStateMachine<Mood>> {
public:
    int inits = 0;

protected:
    void Init() override { ++inits; }
};

class StateSystemMachineTest : public zorez::testing::EngineTest {
protected:
    StateSystemMachineTest() {
        machine = Make("Cat")->AddComponent<MoodMachine>();
        idle = std::make_shared<Probe>(machine->transform(), "idle", trace);
        walk = std::make_shared<Probe>(machine->transform(), "walk", trace);
        flee = std::make_shared<Probe>(machine->transform(), "flee", trace);
        machine->states.Set(Mood::Idle, MoodMachine::StateCase{idle, {}});
        machine->states.Set(Mood::Walk, MoodMachine::StateCase{walk, {}});
        machine->states.Set(Mood::Flee, MoodMachine::StateCase{flee, {}});
    }
    // Appends to the list of a state that is already registered, so the order of the calls is the
    // order in the list. The transition writes its target into next just when the condition holds,
    // and leaves next untouched when it returns false.
    void AddTransition(Mood from, Mood to, StateTransitionType type, std::function<bool()> when) {
        machine->states.At(from).transitions.emplace_back(
            [to, when](Mood& next) {
                if (!when())
                    return false;
                next = to;
                return true;
            },
            type);
    }
    std::vector<std::string> Take() { return std::exchange(trace, {}); }

    std::vector<std::string> trace;
    MoodMachine* machine;
    // The machine's state cases share these same objects, which is why a test can call Finish or
    // read updates on a state the machine is running.
    std::shared_ptr<Probe> idle, walk, flee;
};
using V = std::vector<std::string>;
using T = StateTransitionType;

TEST_F(StateSystemMachineTest, OnFinishTransitionsWaitForTheFinishedNotice) {
    AddTransition(Mood::Idle, Mood::Walk, T::OnFinish, [] { return true; });
    machine->StartMachine();
    // The condition is true from the beginning, yet three updates pass without a move, because an
    // OnFinish transition isn't taken by the frame update.
    engine().StepFrames(3);
    EXPECT_EQ(Take(), (V{"idle.start"}));
    EXPECT_EQ(idle->updates, 3);
    idle->Finish();
    // Both entries are there without another Step: the move happens inside the finished notice.
    EXPECT_EQ(Take(), (V{"idle.end", "walk.start"}));
    EXPECT_EQ(machine->GetCurentState(), static_cast<int>(Mood::Walk));
}

TEST_F(StateSystemMachineTest, FalseTransitionsAreSkippedAndOnlyOneIsTakenPerFrame) {
    AddTransition(Mood::Idle, Mood::Flee, T::Independent, [] { return false; });
    AddTransition(Mood::Idle, Mood::Walk, T::Independent, [] { return true; });
    AddTransition(Mood::Walk, Mood::Flee, T::Independent, [] { return true; });
    machine->StartMachine();
    // The transition to Flee comes first but is false, so the one to Walk is taken. Walk's own
    // transition is true as well, yet has to wait for the next step.
    engine().Step();
    EXPECT_EQ(Take(), (V{"idle.start", "idle.end", "walk.start"}));
    engine().Step();
    EXPECT_EQ(Take(), (V{"walk.end", "flee.start"}));
}

TEST_F(StateSystemMachineTest, AFinishWithNoTransitionHoldingKeepsTheStateSubscribed) {
    bool ready = false;
    AddTransition(Mood::Idle, Mood::Walk, T::OnFinish, [&ready] { return ready; });
    machine->StartMachine();
    idle->Finish();
    EXPECT_EQ(machine->CurrentState, Mood::Idle);
    ready = true;
    // The first notice found no transition and left Idle running. This one is heard only if the
    // machine still listens to the same state.
    idle->Finish();
    EXPECT_EQ(machine->CurrentState, Mood::Walk);
}

TEST_F(StateSystemMachineTest, AfterStopTheStateHasEndedAndItsFinishChangesNothing) {
    AddTransition(Mood::Idle, Mood::Walk, T::OnFinish, [] { return true; });
    machine->StartMachine();
    machine->StopMachine();
    EXPECT_FALSE(machine->IsPlaying);
    EXPECT_EQ(Take(), (V{"idle.start", "idle.end"}));
    idle->Finish();
    // Neither the late notice nor a frame has an effect: nothing is traced, the current state
    // stays Idle and the update count stays 0.
    engine().Step();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(machine->CurrentState, Mood::Idle);
    EXPECT_EQ(idle->updates, 0);
}

TEST_F(StateSystemMachineTest, TryStartWithoutStatesOnlyInitialises) {
    machine->states.Clear();
    machine->TryStartMachine();
    EXPECT_EQ(machine->inits, 1);
    EXPECT_FALSE(machine->IsPlaying);
    // No check follows; the step would fail the test by throwing or crashing if an unstarted
    // machine looked up its missing state.
    engine().Step();
}

}  // namespace
