/*
 * Carries out a component's enable switch, its links to the owning object and its cancellable
 * routines. SetEnabled records the flag and hands the change to the engine only when the component
 * is awake, alive and on an active object. The routine methods share one list of running sources:
 * an entry leaves it when its task completes or when it is stopped, whichever comes first.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace engine {

// Only the enabled flag is carried over: the copy starts unattached, not awoken and without
// routines or a destroy token.
Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component() = default;

void Component::Update() { _callbacksMissing |= kNoUpdate; }

void Component::FixedUpdate() { _callbacksMissing |= kNoFixedUpdate; }

void Component::LateUpdate() { _callbacksMissing |= kNoLateUpdate; }

std::shared_ptr<Object> Component::OwnerShared() {
    if (auto g = _gameObjectRef.lock()) return g;
    return shared_from_this();
}

Transform* Component::transform() const {
    GameObject* g = gameObject();
    return g ? g->transform() : nullptr;
}

const std::string& Component::name() const {
    static const std::string empty;
    GameObject* g = gameObject();
    return g ? g->name() : empty;
}

void Component::SetEnabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    Engine* e = Engine::TryCurrent();
    if (e == nullptr || !_awoken || !gameObject() || !gameObject()->activeInHierarchy() || !IsAlive()) return;
    if (value)
        e->EnableComponent(this);
    else
        e->DisableComponent(this);
}

bool Component::isActiveAndEnabled() const {
    return _enabled && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

Component::Routines& Component::RoutineState() {
    if (!_routines) _routines = std::make_unique<Routines>();
    return *_routines;
}

void Component::CancelDestroyToken() {
    if (_routines && _routines->onDestroy) _routines->onDestroy->Cancel();
}

CancellationToken Component::GetCancellationTokenOnDestroy() {
    auto& source = RoutineState().onDestroy;
    if (!source) {
        source = std::make_unique<CancellationTokenSource>();
        // A token first asked for on a dead component comes back already cancelled.
        if (!IsAlive()) source->Cancel();
    }
    return source->Token();
}

RoutineId Component::StartRoutine(std::function<Task<>(CancellationToken)> body) {
    Routines& state = RoutineState();
    RoutineId id = ++state.next;
    auto source = std::make_shared<CancellationTokenSource>();
    state.running.push_back(Routine{id, source});
    // The completion callback touches raw only while this owner can be locked; for an attached
    // component that is the game object, whose list holds the component.
    std::weak_ptr<Object> weakSelf = OwnerShared();
    Component* raw = this;
    // A coroutine lambda's captures live in the lambda object: keep it until the routine ends.
    auto keepBody = std::make_shared<std::function<Task<>(CancellationToken)>>(std::move(body));
    Task<> task = (*keepBody)(source->Token());
    Forget(task);
    OnTaskCompleted(task, [weakSelf, raw, id, keepBody] {
        auto owner = weakSelf.lock();
        if (!owner) return;
        std::erase_if(raw->_routines->running, [id](const Routine& x) { return x.id == id; });
    });
    return id;
}

void Component::StopRoutine(RoutineId id) {
    if (!_routines) return;
    auto& running = _routines->running;
    auto it = std::find_if(running.begin(), running.end(), [id](const Routine& r) { return r.id == id; });
    if (it == running.end()) return;
    // The local copy keeps the source alive past the erase, and erasing first means that code run
    // by Cancel can edit the list without upsetting the iterator.
    auto source = it->source;
    running.erase(it);
    source->Cancel();
    source->Dispose();
}

void Component::StopAllRoutines() {
    if (!_routines || _routines->running.empty()) return;
    // Moved out first, so a routine started or stopped during a Cancel does not alter the list
    // being walked.
    auto routines = std::move(_routines->running);
    _routines->running.clear();
    for (auto& r : routines) {
        r.source->Cancel();
        r.source->Dispose();
    }
}

}  // namespace engine
