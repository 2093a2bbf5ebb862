#pragma once
// A state machine on a scene component keyed by an enumeration of states.
// Each state has an ordered list of transitions, tested every frame
// (Independent) or when the state reports it has finished (OnFinish); the
// first that holds is taken, at most one per frame. A concrete machine
// derives from it for its enumeration and fills `states`.
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/statemachine/state_system/IStateBehavior.h"
#include "framework/statemachine/state_system/IStateMachine.h"
#include "framework/statemachine/state_system/StateTransition.h"

namespace zorez::statemachines::state_system {

template <class T>
class AbstractStateMachine : public engine::Component, public IStateMachine {
public:
    struct StateCase {
        std::shared_ptr<IStateBehavior> state;
        std::vector<StateTransition<T>> transitions;
    };

    void StartMachine() override {
        IsPlaying = true;
        CurrentState = startState;
        StartCurrent();
    }

    void StopMachine() override {
        IsPlaying = false;
        EndCurrent();
    }

    int GetCurentState() const override { return static_cast<int>(CurrentState); }

    // Starts when there are states; otherwise only Init runs.
    void TryStartMachine() {
        if (!states.Empty())
            StartMachine();
        else
            Init();
    }

    T startState{};
    engine::OrderedMap<T, StateCase> states;
    T CurrentState{};
    bool IsPlaying = false;

protected:
    AbstractStateMachine() = default;
    // A copy has the original's start state and an empty table.
    AbstractStateMachine(const AbstractStateMachine& other)
        : engine::Component(other), startState(other.startState) {}

    virtual void Init() {}

    void Update() override {
        if (!IsPlaying)
            return;
        Case().state->OnUpdate();
        TryTransition(StateTransitionType::Independent);
    }

private:
    engine::ListenerKey FinishKey() const { return engine::ListenerKey{this, "OnStateFinished"}; }

    StateCase& Case() { return states.At(CurrentState); }

    void StartCurrent() {
        StateCase& c = Case();
        c.state->SubscribeOnFinish(FinishKey(), [this] { TryTransition(StateTransitionType::OnFinish); });
        c.state->OnStart();
    }

    void EndCurrent() {
        StateCase& c = Case();
        c.state->UnsubscribeFromFinish(FinishKey());
        c.state->OnEnd();
    }

    void TryTransition(StateTransitionType type) {
        // A copy: ending a state may change the table.
        const auto transitions = Case().transitions;
        for (const auto& t : transitions) {
            if (t.transitionType != type)
                continue;
            T next = CurrentState;
            if (!t.Evaluate || !t.Evaluate(next))
                continue;
            EndCurrent();
            CurrentState = next;
            StartCurrent();
            return;
        }
    }
};

}  // namespace zorez::statemachines::state_system
