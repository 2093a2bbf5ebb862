#pragma once
// A state machine whose states are asynchronous tasks.
//
// Entering a state starts a detached run: Start, then Execute to its end, then
// Stop and the next state, chosen by the first rule that applies: the first
// urgent state (after the ended one left the urgent list), the first
// conditional transition whose condition holds (in insertion order), the
// automatic transition, the start state. Setting a state, starting or adding
// an urgent state cancels the running state and enters the new one at once;
// the interrupted state's Stop runs when its Execute ends by cancellation,
// which can be after the new state's Start (on the next frame step for a
// frame wait). With polling on, a state's conditions are also checked every
// frame while it runs.
//
// Lifetime: a machine is made by Create and owned by shared_ptr; states are
// held by shared_ptr. Every detached run holds the machine and its state
// strongly until it ends, and an Execute left running after its condition
// ended the run keeps its state alive until it finishes, so no run ever
// touches a freed machine or state. Registrations are never removed: a state
// or condition that captures the machine's owner strongly makes a cycle.
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/OrderedMap.h"
#include "framework/statemachine/State.h"

namespace zorez::statemachines {

class AsyncStateMachine : public std::enable_shared_from_this<AsyncStateMachine> {
public:
    using Condition = std::function<bool()>;

    static std::shared_ptr<AsyncStateMachine> Create();
    AsyncStateMachine(const AsyncStateMachine&) = delete;
    AsyncStateMachine& operator=(const AsyncStateMachine&) = delete;

    // Registers the state under its exact class, replacing one of the same class.
    void AddState(std::shared_ptr<State> state);

    void SetConditionalTransition(const std::shared_ptr<State>& fromState, std::shared_ptr<State> toState,
                                  Condition condition);
    // Both classes must be registered (std::out_of_range otherwise).
    template <class TFrom, class TTo>
    void SetConditionalTransition(Condition condition) {
        SetConditionalTransition(_states.At(typeid(TFrom)), _states.At(typeid(TTo)), std::move(condition));
    }

    void SetAutomaticTransition(const std::shared_ptr<State>& fromState, std::shared_ptr<State> toState);
    template <class TFrom, class TTo>
    void SetAutomaticTransition() {
        SetAutomaticTransition(_states.At(typeid(TFrom)), _states.At(typeid(TTo)));
    }

    void Start(std::shared_ptr<State> startState, bool isCheckInRuntime);

    // Interrupts and enters the registered state of exactly that class; nothing when none is.
    void SetState(std::type_index stateType);
    template <class T>
    void SetState() {
        SetState(typeid(T));
    }

    // The registered state of class T (std::out_of_range when none is).
    template <class T>
    std::shared_ptr<T> GetState() const {
        return std::static_pointer_cast<T>(_states.At(typeid(T)));
    }

    void AddUrgentState(std::shared_ptr<State> state, bool isClearOthers);

    // The class of the state entered last, when that object is a registered state.
    std::optional<std::type_index> CurrentStateType() const;

    // Cancels the running state; nothing is entered until something enters a state again.
    void Dispose();

private:
    struct Transition {
        std::shared_ptr<State> to;
        Condition condition;
    };

    AsyncStateMachine() = default;

    void CancelCurrentRun();
    void SetStateInstance(std::shared_ptr<State> state);
    void TrySetNextStateByLastState(const std::shared_ptr<State>& state);
    bool HasConditions(const std::shared_ptr<State>& state) const;
    // The to-state of the first holding condition of the state, or none.
    std::shared_ptr<State> FirstHoldingTransition(const std::shared_ptr<State>& state) const;

    static engine::Task<> Run(std::shared_ptr<AsyncStateMachine> self, std::shared_ptr<State> state);
    static engine::Task<> ExecuteWithPolling(std::shared_ptr<AsyncStateMachine> self, std::shared_ptr<State> state,
                                             engine::CancellationToken runToken);
    static engine::Task<> PollConditions(std::shared_ptr<AsyncStateMachine> self, std::shared_ptr<State> state,
                                         engine::CancellationToken token);

    bool _isCheckInRuntime = false;
    engine::OrderedMap<std::type_index, std::shared_ptr<State>> _states;
    engine::OrderedMap<std::shared_ptr<State>, std::vector<Transition>> _conditionalTransitions;
    engine::OrderedMap<std::shared_ptr<State>, std::shared_ptr<State>> _automaticTransitions;
    std::vector<std::shared_ptr<State>> _urgentStates;
    std::shared_ptr<State> _startState;
    std::shared_ptr<engine::CancellationTokenSource> _cancellationTokenSource;
    std::shared_ptr<State> _currentState;
};

}  // namespace zorez::statemachines
