/*
 * Drives one state at a time as a component routine. Each way into a state ends in
 * SetStateInstance, which stops the current state, records the new one and starts its routine.
 * When that routine finishes uncancelled, StateEnded picks what follows, and Update polls the
 * conditional transitions meanwhile. Both transition tables are keyed by the state's address, so a
 * transition belongs to one instance, while _states is keyed by class.
 */
#include "framework/statemachine/routine_based/RoutineStateMachine.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/scene/SceneReader.h"

namespace zorez::statemachines::routine_based {
namespace {

// The class name of a state without its namespaces.
std::string ClassName(const State& state) {
    int status = 0;
    // __cxa_demangle returns a malloc buffer, so the pointer must release it with std::free rather
    // than delete.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(state).name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : typeid(state).name();
    const auto arguments = name.find('<');
    // The search stops at the template arguments so that a scope inside them is not taken:
    // "a::b::Foo<x::Bar>" gives "Foo<x::Bar>", not "Bar>".
    const auto scope = name.rfind("::", arguments);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

void RoutineStateMachine::AddState(const std::shared_ptr<State>& state) {
    if (state)
        _states.Set(typeid(*state), state);
}

void RoutineStateMachine::SetAutomaticTransition(const std::shared_ptr<State>& fromState,
                                                 const std::shared_ptr<State>& toState) {
    _automaticTransitions.Set(fromState.get(), toState);
}

void RoutineStateMachine::SetConditionalTransition(const std::shared_ptr<State>& fromState,
                                                   const std::shared_ptr<State>& toState,
                                                   Condition condition) {
    _conditionalTransitions[fromState.get()].emplace_back(toState, std::move(condition));
}

void RoutineStateMachine::SetState(std::type_index stateType) {
    if (const auto* state = _states.Find(stateType))
        SetStateInstance(*state);
}

void RoutineStateMachine::AddUrgentState(const std::shared_ptr<State>& state, bool isClearOthers) {
    if (isClearOthers)
        _urgentStates.clear();
    // The state stays listed until its own routine ends. If U2 interrupts U1, U1 is still listed
    // and is entered again from its beginning once U2 ends.
    _urgentStates.push_back(state);
    SetStateInstance(state);
}

void RoutineStateMachine::ResetToStartState() {
    if (_startState)
        SetStateInstance(_startState);
}

// Needs a current state. The routine is stopped before OnStop runs.
void RoutineStateMachine::StopCurrent() {
    StopRoutine(_stateRoutine);
    _currentState->OnStop();
}

void RoutineStateMachine::SetStateInstance(const std::shared_ptr<State>& state) {
    if (!state)
        return;
    if (_currentState)
        StopCurrent();
    if (_debug)
        engine::Log::Info("Set state: from " + (_currentState ? ClassName(*_currentState) : std::string()) +
                          " to " + ClassName(*state));
    _currentStateName = ClassName(*state);
    _currentState = state;
    // StartRoutine may run the state to its end and enter another before it returns. If entry 1
    // leads straight to entry 2, the outer call finds 1 != 2 and leaves the newer routine id in
    // place.
    const unsigned entry = ++_entries;
    const engine::RoutineId routine =
        StartRoutine([this, state](engine::CancellationToken token) -> engine::Task<> {
            auto self = engine::SharedFrom(this);
            co_await state->Execute(token);
            // An interrupted state that still ended normally moves nothing on.
            if (token.IsCancellationRequested())
                co_return;
            StateEnded(state);
        });
    if (entry == _entries)
        _stateRoutine = routine;
}

void RoutineStateMachine::StateEnded(const std::shared_ptr<State>& state) {
    if (auto it = std::find(_urgentStates.begin(), _urgentStates.end(), state); it != _urgentStates.end())
        _urgentStates.erase(it);
    if (!_urgentStates.empty()) {
        // Cleared first so that SetStateInstance does not stop a state that has already ended.
        _currentState = nullptr;
        SetStateInstance(_urgentStates.front());
        return;
    }
    // Without a follower the state stays current, so Update goes on testing its conditional
    // transitions.
    if (const auto* next = _automaticTransitions.Find(state.get()); next && *next) {
        _currentState = nullptr;
        SetStateInstance(*next);
    }
}

void RoutineStateMachine::Update() {
    if (!_currentState)
        return;
    const auto* transitions = _conditionalTransitions.Find(_currentState.get());
    if (transitions == nullptr)
        return;
    // A copy: a condition or the entered state may add transitions.
    const auto list = *transitions;
    // Tested in the order they were added; the first that holds wins and ends this frame's
    // polling.
    for (const auto& [target, condition] : list) {
        if (condition && condition()) {
            SetStateInstance(target);
            return;
        }
    }
}

void RoutineStateMachine::OnEnable() {
    ResetToStartState();
}

void RoutineStateMachine::OnDisable() {
    if (_currentState)
        StopCurrent();
}

void RoutineStateMachine::Deserialize(engine::SceneReader& reader) {
    _debug = reader.Bool("debug", _debug);
}

}  // namespace zorez::statemachines::routine_based
