/*
 * Drives states through a chain of detached coroutines: SetStateInstance launches Run, and a run
 * that ends normally calls TrySetNextStateByLastState, which launches the next. The source field
 * belongs to the run that installed it last, and the public entry calls cancel through it before
 * launching a replacement. With polling on, ExecuteWithPolling races the state's work against its
 * conditions. No lock guards the shared fields, so calls must come from the thread on which runs
 * resume.
 */
#include "framework/statemachine/AsyncStateMachine.h"

#include <algorithm>
#include <exception>

#include "engine/async/Awaiters.h"
#include "engine/async/OperationCanceledException.h"
#include "engine/async/TaskCombinators.h"

namespace zorez::statemachines {

std::shared_ptr<AsyncStateMachine> AsyncStateMachine::Create() {
    return std::shared_ptr<AsyncStateMachine>(new AsyncStateMachine());
}

void AsyncStateMachine::AddState(std::shared_ptr<State> state) {
    // The class is read before the move below empties the pointer.
    const std::type_index type = typeid(*state);
    _states.Set(type, std::move(state));
}

void AsyncStateMachine::SetConditionalTransition(const std::shared_ptr<State>& fromState,
                                                 std::shared_ptr<State> toState, Condition condition) {
    _conditionalTransitions[fromState].push_back(Transition{std::move(toState), std::move(condition)});
}

void AsyncStateMachine::SetAutomaticTransition(const std::shared_ptr<State>& fromState,
                                               std::shared_ptr<State> toState) {
    _automaticTransitions.Set(fromState, std::move(toState));
}

void AsyncStateMachine::Start(std::shared_ptr<State> startState, bool isCheckInRuntime) {
    // Both fields are set before the new run is launched, because Run reads the polling flag to
    // choose how to execute.
    _startState = startState;
    _isCheckInRuntime = isCheckInRuntime;
    CancelCurrentRun();
    SetStateInstance(std::move(startState));
}

void AsyncStateMachine::SetState(std::type_index stateType) {
    const std::shared_ptr<State>* state = _states.Find(stateType);
    if (state == nullptr) return;
    // A copy, since cancelling can run a state's Stop inside the call, and an AddState made there
    // could change the map entry behind the pointer.
    std::shared_ptr<State> entered = *state;
    CancelCurrentRun();
    SetStateInstance(std::move(entered));
}

void AsyncStateMachine::AddUrgentState(std::shared_ptr<State> state, bool isClearOthers) {
    if (isClearOthers) _urgentStates.clear();
    // The state stays listed until it ends normally; an interruption does not remove it. If A is
    // running as urgent and B is added, the list is [A, B] and B runs at once; when B ends it is
    // taken out and A, now at the front, is entered again.
    _urgentStates.push_back(state);
    CancelCurrentRun();
    SetStateInstance(std::move(state));
}

std::optional<std::type_index> AsyncStateMachine::CurrentStateType() const {
    if (!_currentState) return std::nullopt;
    for (const auto& entry : _states)
        if (entry.second == _currentState) return std::type_index(typeid(*_currentState));
    return std::nullopt;
}

void AsyncStateMachine::Dispose() {
    if (!_cancellationTokenSource) return;
    // The field is emptied before Cancel, so a run started by code that resumes inside the call
    // installs its own source, which the lines below leave alone.
    auto source = std::move(_cancellationTokenSource);
    _cancellationTokenSource.reset();
    source->Cancel();
    source->Dispose();
}

void AsyncStateMachine::CancelCurrentRun() {
    // Cancelling can resume the interrupted run inside the call; keep its source alive meanwhile.
    if (auto source = _cancellationTokenSource) source->Cancel();
}

void AsyncStateMachine::SetStateInstance(std::shared_ptr<State> state) {
    if (!state) return;
    // Set before the launch, so CurrentStateType already reports this state while its Start runs.
    _currentState = state;
    engine::Forget(Run(shared_from_this(), std::move(state)));
}

bool AsyncStateMachine::HasConditions(const std::shared_ptr<State>& state) const {
    const std::vector<Transition>* list = _conditionalTransitions.Find(state);
    return list != nullptr && !list->empty();
}

std::shared_ptr<State> AsyncStateMachine::FirstHoldingTransition(const std::shared_ptr<State>& state) const {
    const std::vector<Transition>* list = _conditionalTransitions.Find(state);
    if (list == nullptr) return nullptr;
    // A condition may add transitions; evaluate the list as it was.
    const std::vector<Transition> transitions = *list;
    for (const Transition& transition : transitions)
        if (transition.condition()) return transition.to;
    return nullptr;
}

void AsyncStateMachine::TrySetNextStateByLastState(const std::shared_ptr<State>& state) {
    auto urgent = std::find(_urgentStates.begin(), _urgentStates.end(), state);
    // Takes out one entry only: a state listed twice is entered once more after it ends.
    if (urgent != _urgentStates.end()) _urgentStates.erase(urgent);
    if (!_urgentStates.empty()) {
        SetStateInstance(_urgentStates.front());
        return;
    }
    if (HasConditions(state)) {
        // The conditions are evaluated afresh even when polling ended the run, so one that held a
        // moment ago but no longer does is passed over here.
        if (auto next = FirstHoldingTransition(state)) {
            SetStateInstance(std::move(next));
            return;
        }
    }
    if (const std::shared_ptr<State>* next = _automaticTransitions.Find(state)) {
        SetStateInstance(*next);
        return;
    }
    SetStateInstance(_startState);
}

engine::Task<> AsyncStateMachine::Run(std::shared_ptr<AsyncStateMachine> self, std::shared_ptr<State> state) {
    if (self->_cancellationTokenSource) self->_cancellationTokenSource->Dispose();
    auto source = std::make_shared<engine::CancellationTokenSource>();
    self->_cancellationTokenSource = source;

    // The run's source is already installed, so a state change requested inside Start cancels this
    // run and not an older one.
    state->Start();
    bool canceled = false;
    try {
        // Decided once on entry: a first condition added while the state runs is not polled in
        // this run, but still counts when the next state is chosen.
        if (self->_isCheckInRuntime && self->HasConditions(state))
            co_await ExecuteWithPolling(self, state, source->Token());
        else
            co_await state->Execute(source->Token());
    } catch (const engine::OperationCanceledException&) {
        canceled = true;
    }
    // An interrupted run must leave the source field alone and choose nothing, as the field may
    // already hold a newer run's source.
    if (canceled) {
        state->Stop();
        co_return;
    }
    // Releases the machine's current source, whichever run it belongs to.
    if (self->_cancellationTokenSource) self->_cancellationTokenSource->Dispose();
    self->_cancellationTokenSource.reset();
    state->Stop();
    self->TrySetNextStateByLastState(state);
}

engine::Task<> AsyncStateMachine::ExecuteWithPolling(std::shared_ptr<AsyncStateMachine> self,
                                                     std::shared_ptr<State> state,
                                                     engine::CancellationToken runToken) {
    // Cancelling the run's token reaches both tasks through the link, while cancelling the linked
    // source ends these two without marking the run itself as cancelled.
    auto linked = std::make_shared<engine::CancellationTokenSource>(
        engine::CancellationTokenSource::CreateLinkedTokenSource({runToken}));
    engine::Task<> poll = PollConditions(self, state, linked->Token());
    engine::Task<> execute = state->Execute(linked->Token());
    // An Execute left running after its condition won still runs on its state.
    engine::OnTaskCompleted(execute, [state] {});

    std::exception_ptr failure;
    bool canceled = false;
    try {
        co_await engine::WhenAny(poll, execute);
    } catch (const engine::OperationCanceledException&) {
        canceled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Ends whichever of the two is still running, also after a failure.
    linked->Cancel();
    linked->Dispose();
    if (failure) std::rethrow_exception(failure);
    // Tells Run that it was interrupted. A normal return means that a condition held or Execute
    // finished, and in both cases Run goes on to the next state.
    if (canceled) throw engine::OperationCanceledException();
}

engine::Task<> AsyncStateMachine::PollConditions(std::shared_ptr<AsyncStateMachine> self,
                                                 std::shared_ptr<State> state, engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        if (self->FirstHoldingTransition(state)) co_return;
        co_await engine::Yield(token);
    }
    // Returning normally here would look to the race like a condition that held.
    throw engine::OperationCanceledException();
}

}  // namespace zorez::statemachines
