#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/runtime/Engine.h"

namespace engine {

Component::Component(const Component& other) : Object(other), _enabled(other._enabled) {}

Component::~Component() = default;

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

CancellationToken Component::GetCancellationTokenOnDestroy() {
    if (!_destroySource) {
        _destroySource = std::make_unique<CancellationTokenSource>();
        if (!IsAlive()) _destroySource->Cancel();
    }
    return _destroySource->Token();
}

RoutineId Component::StartRoutine(std::function<Task<>(CancellationToken)> body) {
    RoutineId id = ++_nextRoutine;
    auto source = std::make_shared<CancellationTokenSource>();
    _routines.push_back(Routine{id, source});
    std::weak_ptr<Object> weakSelf = OwnerShared();
    Component* raw = this;
    // A coroutine lambda's captures live in the lambda object: keep it until the routine ends.
    auto keepBody = std::make_shared<std::function<Task<>(CancellationToken)>>(std::move(body));
    Task<> task = (*keepBody)(source->Token());
    Forget(task);
    OnTaskCompleted(task, [weakSelf, raw, id, keepBody] {
        auto owner = weakSelf.lock();
        if (!owner) return;
        auto& r = raw->_routines;
        r.erase(std::remove_if(r.begin(), r.end(), [id](const Routine& x) { return x.id == id; }), r.end());
    });
    return id;
}

void Component::StopRoutine(RoutineId id) {
    auto it = std::find_if(_routines.begin(), _routines.end(), [id](const Routine& r) { return r.id == id; });
    if (it == _routines.end()) return;
    auto source = it->source;
    _routines.erase(it);
    source->Cancel();
    source->Dispose();
}

void Component::StopAllRoutines() {
    auto routines = std::move(_routines);
    _routines.clear();
    for (auto& r : routines) {
        r.source->Cancel();
        r.source->Dispose();
    }
}

}  // namespace engine
