#pragma once
// A state machine on a scene component whose states are routines of the
// component. When a state's routine ends the machine enters the first urgent
// state, else the state's automatic transition, else the state stays current;
// conditional transitions are polled every frame and interrupt the current
// state. Entering a state interrupts the current one (its OnStop runs); a
// state that ends by itself gets no OnStop.
//
// Authored field: "debug" (log every state change).
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "framework/statemachine/routine_based/State.h"

namespace zorez::statemachines::routine_based {

class RoutineStateMachine : public engine::ComponentOf<RoutineStateMachine> {
public:
    using Condition = std::function<bool()>;

    RoutineStateMachine() = default;
    // A copy has the original's debug flag and no states.
    RoutineStateMachine(const RoutineStateMachine& other)
        : engine::ComponentOf<RoutineStateMachine>(other), _debug(other._debug) {}

    // Registers a state under its exact class, replacing one of the same class.
    void AddState(const std::shared_ptr<State>& state);
    void SetAutomaticTransition(const std::shared_ptr<State>& fromState,
                                const std::shared_ptr<State>& toState);
    template <class TFrom, class TTo>
    void SetAutomaticTransition() {
        SetAutomaticTransition(GetState<TFrom>(), GetState<TTo>());
    }
    void SetConditionalTransition(const std::shared_ptr<State>& fromState,
                                  const std::shared_ptr<State>& toState, Condition condition);
    template <class TFrom, class TTo>
    void SetConditionalTransition(Condition condition) {
        SetConditionalTransition(GetState<TFrom>(), GetState<TTo>(), std::move(condition));
    }

    // Enters the registered state of exactly that class; nothing when there is none.
    void SetState(std::type_index stateType);
    template <class T>
    void SetState() {
        SetState(typeid(T));
    }
    // The registered state of class T; throws std::out_of_range when there is none.
    template <class T>
    std::shared_ptr<T> GetState() const {
        return std::static_pointer_cast<T>(_states.At(typeid(T)));
    }

    void AddUrgentState(const std::shared_ptr<State>& state, bool isClearOthers);
    void SetStartState(std::shared_ptr<State> state) { _startState = std::move(state); }
    template <class T>
    void SetStartState() {
        SetStartState(GetState<T>());
    }
    void ResetToStartState();

    State* CurrentState() const { return _currentState.get(); }
    const std::string& CurrentStateName() const { return _currentStateName; }
    bool debug() const { return _debug; }
    void SetDebug(bool debug) { _debug = debug; }

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetStateInstance(const std::shared_ptr<State>& state);
    void StopCurrent();
    void StateEnded(const std::shared_ptr<State>& state);

    bool _debug = false;
    std::string _currentStateName;
    engine::OrderedMap<std::type_index, std::shared_ptr<State>> _states;
    engine::OrderedMap<const State*, std::shared_ptr<State>> _automaticTransitions;
    engine::OrderedMap<const State*, std::vector<std::pair<std::shared_ptr<State>, Condition>>>
        _conditionalTransitions;
    std::vector<std::shared_ptr<State>> _urgentStates;
    std::shared_ptr<State> _currentState;
    std::shared_ptr<State> _startState;
    engine::RoutineId _stateRoutine = 0;
    // Counts entries, so a routine that ended inside its own start is not kept as current.
    unsigned _entries = 0;
};

}  // namespace zorez::statemachines::routine_based
