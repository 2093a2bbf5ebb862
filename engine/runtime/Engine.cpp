#include "engine/runtime/Engine.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <thread>

#include "engine/async/FrameScheduler.h"
#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
// Where both game clocks stand before the first frame.
constexpr double kClockStart = 1.0 / 60.0;
// How many components ahead a pass prefetches.
constexpr std::size_t kPrefetchAhead = 8;

template <class T>
void Prefetch(const T* object) {
    PrefetchShared(object, sizeof(T));
}

// Asks for the object a pass over the list reaches a little later: the
// objects lie apart in memory, and a pass over many of them would otherwise
// wait for each in turn.
template <class List>
void PrefetchAhead(const List& list, std::size_t i) {
    if (i + kPrefetchAhead < list.size()) Prefetch(list[i + kPrefetchAhead].get());
}
}  // namespace

Engine::Engine(EngineOptions options)
    : _options(std::move(options)),
      _time(kClockStart),
      _unscaledTime(kClockStart),
      _fixedTime(kClockStart),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      _scheduler(std::make_unique<FrameScheduler>()),
      _tweens(std::make_unique<TweenManager>()),
      _previous(g_current) {
    g_current = this;
    _sceneManager = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
    DrainAtShutdown();
    g_current = _previous;
}

Engine& Engine::Current() {
    if (g_current == nullptr) throw std::logic_error("No engine is running");
    return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

void Engine::DrainAtShutdown() {
    _quitting = true;
    _sceneManager->CancelPending();
    // Tweens die while what they animate still exists, and again after the
    // teardown for any started by the destroy callbacks.
    _tweens->KillAll(false);
    while (!_scenes.empty()) UnloadScene(_scenes.back().get());
    if (!_persistent->_roots.empty()) {
        std::vector<std::shared_ptr<GameObject>> roots = _persistent->_roots.items();
        for (auto& r : roots) Destroy(r.get());
        ProcessDestroys();
    }
    _tweens->KillAll(false);
    // Waits end as cancelled so their coroutines unwind; what is left after
    // that (waiting on something that will never come) is freed unresumed.
    for (int round = 0; round < 100 && _scheduler->CancelAll() > 0; ++round) {
    }
    if (_previous == nullptr) detail::CoroutineRegistry::DestroyAll();
}

// ---- frame loop ----

void Engine::Step(float unscaledDelta) {
    ++_frameCount;
    _scheduler->BeginFrame();
    _unscaledDeltaTime = unscaledDelta;
    _unscaledTime += unscaledDelta;
    _deltaTime = unscaledDelta * _timeScale;
    _time += _deltaTime;

    RunStarts();

    _fixedAccumulator += _deltaTime;
    while (_timeScale > 0.f && _fixedAccumulator + 1e-6 >= kFixedDeltaTime) {
        _fixedAccumulator -= kFixedDeltaTime;
        _fixedTime += kFixedDeltaTime;
        RunFixedStep();
    }

    ForEachLiveComponent(Component::kNoUpdate, [](Component* c) { Guard(c, "Update", [c] { c->Update(); }); });
    _scheduler->Run(WaitPhase::Update, deltaTime(), _unscaledDeltaTime);
    for (std::size_t i = 0; i < _systems.size(); ++i) _systems[i]->Step(_deltaTime);
    _tweens->Update(_deltaTime, _unscaledDeltaTime);
    ForEachLiveComponent(Component::kNoLateUpdate,
                         [](Component* c) { Guard(c, "LateUpdate", [c] { c->LateUpdate(); }); });
    ProcessDestroys();
    _sceneManager->Advance();
}

void Engine::RunFixedStep() {
    _inFixedStep = true;
    _scheduler->BeginFixedStep();
    ForEachLiveComponent(Component::kNoFixedUpdate,
                         [](Component* c) { Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
    _scheduler->Run(WaitPhase::FixedUpdate, deltaTime(), _unscaledDeltaTime);
    _inFixedStep = false;
}

template <class F>
void Engine::Guard(Component* c, const char* callback, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string(callback) + " of " + c->name() + ": " + e.what());
    }
}

void Engine::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void Engine::StepSeconds(float seconds) {
    double end = _unscaledTime + seconds - 1e-6;
    while (_unscaledTime < end) Step();
}

void Engine::RunRealTime(const std::function<bool()>& stop) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!stop()) {
        int fps = _targetFrameRate > 0 ? _targetFrameRate : 60;
        auto frameLength = std::chrono::duration<double>(1.0 / fps);
        std::this_thread::sleep_until(last + std::chrono::duration_cast<clock::duration>(frameLength));
        auto now = clock::now();
        float dt = static_cast<float>(std::chrono::duration<double>(now - last).count());
        last = now;
        Step(std::min(dt, kMaximumDeltaTime));
    }
}

template <class F>
void Engine::ForEachLiveComponent(std::uint8_t skip, F&& f) {
    // A pass may start inside another (a notice raised from Update): only the
    // outermost one packs the list, so no pass loses its place.
    ++_livePasses;
    const std::uint8_t wanted = kRuns | skip;
    const std::size_t count = _live.size();
    for (std::size_t i = 0; i < count; ++i) {
        if ((_liveFlags[i] & wanted) != kRuns) continue;
        // Components lie apart in memory: ask for one due a little later early.
        if (i + kPrefetchAhead < count && (_liveFlags[i + kPrefetchAhead] & wanted) == kRuns)
            __builtin_prefetch(_live[i + kPrefetchAhead]);
        Component* c = _live[i];
        f(c);
        // A type without this callback ran the default, which noted so. (A
        // component still in its slot has not been released.)
        if (_live[i] == c) _liveFlags[i] |= c->_callbacksMissing;
    }
    if (--_livePasses == 0 && _live.size() > 64 && _liveHoles > _live.size() / 2) {
        std::size_t packed = 0;
        for (std::size_t i = 0; i < _live.size(); ++i) {
            Component* c = _live[i];
            if (c == nullptr) continue;
            c->_liveIndex = static_cast<int>(packed);
            _liveFlags[packed] = _liveFlags[i];
            _live[packed++] = c;
        }
        _live.resize(packed);
        _liveFlags.resize(packed);
        _liveHoles = 0;
    }
}

void Engine::SyncLive(const Component* c) {
    const auto slot = static_cast<std::size_t>(c->_liveIndex);
    if (c->_liveIndex < 0 || slot >= _live.size() || _live[slot] != c) return;
    const bool runs = c->_enabledRuntime && c->_started && c->IsAlive();
    _liveFlags[slot] = static_cast<std::uint8_t>((_liveFlags[slot] & ~kRuns) | (runs ? kRuns : 0));
}

void Engine::RunStarts() {
    auto pending = std::move(_pendingStarts);
    _pendingStarts.clear();
    for (auto& weak : pending) {
        auto owner = weak.lock();
        if (!owner) continue;
        Component* c = owner.get();
        c->_startQueued = false;
        if (!c->IsAlive() || c->_started) continue;
        if (!c->_enabledRuntime) continue;
        c->_started = true;
        SyncLive(c);
        Guard(c, "Start", [c] { c->Start(); });
    }
}

std::chrono::system_clock::time_point Engine::UtcNow() const {
    if (!_hasUtcOverride) return std::chrono::system_clock::now();
    auto elapsed = std::chrono::duration<double>(_unscaledTime - _utcBaseUnscaled);
    return _utcBase + std::chrono::duration_cast<std::chrono::system_clock::duration>(elapsed);
}

void Engine::SetUtcNow(std::chrono::system_clock::time_point now) {
    _hasUtcOverride = true;
    _utcBase = now;
    _utcBaseUnscaled = _unscaledTime;
}

// ---- lifecycle ----

void Engine::OnComponentAttached(Component* c) {
    GameObject* g = c->gameObject();
    if (g == nullptr || !g->activeInHierarchy()) return;
    if (!c->_awoken) {
        c->_awoken = true;
        // A transform has no per-frame callbacks or notices: it stays out of the passes.
        if (dynamic_cast<Transform*>(c) == nullptr) {
            c->_liveIndex = static_cast<int>(_live.size());
            _live.push_back(c);
            _liveFlags.push_back(0);
        }
        Guard(c, "Awake", [c] { c->Awake(); });
    }
    if (c->_enabled && !c->_enabledRuntime && c->IsAlive() && g->activeInHierarchy()) EnableComponent(c);
}

void Engine::EnableComponent(Component* c) {
    if (c->_enabledRuntime) return;
    c->_enabledRuntime = true;
    // A transform (the one component out of the passes) has no Start to wait for.
    if (c->_liveIndex < 0 && !c->_started && c->IsAlive()) c->_started = true;
    SyncLive(c);
    if (!c->_started && !c->_startQueued) {
        c->_startQueued = true;
        _pendingStarts.push_back(std::static_pointer_cast<Component>(SharedFrom(c)));
    }
    Guard(c, "OnEnable", [c] { c->OnEnable(); });
}

void Engine::DisableComponent(Component* c) {
    if (!c->_enabledRuntime) return;
    c->_enabledRuntime = false;
    SyncLive(c);
    c->StopAllRoutines();
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
}

namespace {
// Runs f over the object's components as they were when it began (a callback
// may add or remove some), without a copy on the heap for the usual few.
template <class F>
void ForEachComponentAsListed(const std::vector<std::shared_ptr<Component>>& listed, F&& f) {
    constexpr std::size_t kFew = 4;
    if (listed.size() > kFew) {
        auto copy = listed;
        for (auto& c : copy) f(c.get());
        return;
    }
    std::array<std::shared_ptr<Component>, kFew> few;
    std::copy(listed.begin(), listed.end(), few.begin());
    const std::size_t count = listed.size();
    for (std::size_t i = 0; i < count; ++i) f(few[i].get());
}
}  // namespace

void Engine::Activate(GameObject* root) {
    std::vector<std::shared_ptr<GameObject>> objects;
    root->ForEachInHierarchy([&](GameObject* g) { objects.push_back(std::static_pointer_cast<GameObject>(g->shared_from_this())); });
    for (auto& g : objects) {
        if (!g->IsAlive() || !g->activeInHierarchy()) continue;
        ForEachComponentAsListed(g->_components, [this, &g](Component* c) {
            if (c->IsAlive() && g->activeInHierarchy()) OnComponentAttached(c);
        });
    }
}

void Engine::Deactivate(GameObject* root) {
    auto disable = [this](GameObject* g) {
        ForEachComponentAsListed(g->_components, [this, g](Component* c) {
            if (c->_enabledRuntime && !g->activeInHierarchy()) DisableComponent(c);
        });
    };
    if (root->_children.empty()) {
        auto keep = root->shared_from_this();
        disable(root);
        return;
    }
    std::vector<std::shared_ptr<GameObject>> objects;
    root->ForEachInHierarchy([&](GameObject* g) { objects.push_back(std::static_pointer_cast<GameObject>(g->shared_from_this())); });
    for (auto& g : objects) disable(g.get());
}

// ---- objects ----

GameObject* Engine::CreateGameObject(std::string name, Transform* parent) {
    auto g = GameObject::New(std::move(name));
    Scene* scene = parent ? parent->gameObject()->scene() : ActiveScene();
    if (scene == nullptr) throw std::logic_error("No scene is loaded to create an object in");
    g->_scene = scene;
    if (parent) {
        g->_parent = parent->gameObject();
        parent->gameObject()->_children.Add(g);
    } else {
        scene->_roots.Add(g);
    }
    if (g->activeInHierarchy()) Activate(g.get());
    return g.get();
}

std::shared_ptr<GameObject> Engine::CreateTemplate(std::string name) { return GameObject::New(std::move(name)); }

std::shared_ptr<GameObject> Engine::CloneHierarchy(const GameObject& original, CloneMap& map) {
    auto clone = MakeShared<GameObject>(original.name());
    clone->_activeSelf = original._activeSelf;
    map.Add(&original, clone.get());
    clone->_components.reserve(original._components.size());
    for (const auto& c : original._components) {
        if (!c->IsAlive()) continue;
        auto copy = c->Clone();
        map.Add(c.get(), copy.get());
        copy->_gameObjectRef = clone;
        copy->_gameObject = clone.get();
        // The copy of the original's transform is the clone's.
        if (c.get() == original._transform) clone->_transform = static_cast<Transform*>(copy.get());
        clone->_components.push_back(std::move(copy));
    }
    for (const auto& child : original._children.items()) {
        if (!child->IsAlive()) continue;
        auto childClone = CloneHierarchy(*child, map);
        childClone->_parent = clone.get();
        clone->_children.Add(std::move(childClone));
    }
    return clone;
}

GameObject* Engine::Instantiate(const GameObject& original, Transform* parent) {
    Transform* t = original.transform();
    Vector3 pos = t->localPosition();
    Quaternion rot = t->localRotation();
    if (parent) {
        pos = parent->TransformPoint(pos);
        rot = parent->rotation() * rot;
    }
    return Instantiate(original, pos, rot, parent);
}

GameObject* Engine::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation, Transform* parent) {
    Scene* scene = parent ? parent->gameObject()->scene() : ActiveScene();
    if (scene == nullptr) throw std::logic_error("No scene is loaded to instantiate into");
    CloneMap map;
    auto clone = CloneHierarchy(original, map);
    clone->ForEachInHierarchy([&](GameObject* g) {
        g->_scene = scene;
        for (auto& c : g->_components) c->OnCloned(map);
    });
    if (parent) {
        clone->_parent = parent->gameObject();
        parent->gameObject()->_children.Add(clone);
    } else {
        scene->_roots.Add(clone);
    }
    clone->transform()->SetPosition(position);
    clone->transform()->SetRotation(rotation);
    if (clone->activeInHierarchy()) Activate(clone.get());
    return clone.get();
}

Component* Engine::FindMatchingComponent(const Component& original, GameObject* clone) {
    // The clone's component at the same index on the cloned root.
    const GameObject* g = original.gameObject();
    if (g == nullptr || clone == nullptr) return nullptr;
    const auto& list = g->components();
    for (std::size_t i = 0; i < list.size() && i < clone->components().size(); ++i)
        if (list[i].get() == &original) return clone->components()[i].get();
    return nullptr;
}

void Engine::Destroy(Object* object) {
    if (object == nullptr || !object->IsAlive() || object->_destroyPending) return;
    object->_destroyPending = true;
    _destroyQueue.push_back({object, SharedFrom(object), dynamic_cast<GameObject*>(object)});
}

void Engine::PrefetchDestroyLists(const QueuedDestroy& queued) {
    const GameObject* g = queued.gameObject;
    if (g == nullptr || queued.object.expired()) return;
    __builtin_prefetch(g->_components.data());
    g->_children.PrefetchStorage();
}

void Engine::PrefetchDestroyParts(const QueuedDestroy& queued) {
    // The first components and children: most destroyed objects have no more.
    constexpr std::size_t kParts = 2;
    const GameObject* g = queued.gameObject;
    if (g == nullptr || queued.object.expired()) return;
    for (std::size_t i = 0; i < g->_components.size() && i < kParts; ++i) PrefetchShared(g->_components[i].get(), 64);
    g->_children.PrefetchMembers(kParts);
}

void Engine::ProcessDestroys() {
    for (int round = 0; round < 16 && !_destroyQueue.empty(); ++round) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        for (std::size_t i = 0; i < queue.size(); ++i) {
            // Each object well ahead, then its lists, then what they list.
            if (i + kPrefetchAhead < queue.size()) PrefetchShared(queue[i + kPrefetchAhead].at, sizeof(GameObject));
            if (i + kPrefetchAhead / 2 < queue.size()) PrefetchDestroyLists(queue[i + kPrefetchAhead / 2]);
            if (i + kPrefetchAhead / 4 < queue.size()) PrefetchDestroyParts(queue[i + kPrefetchAhead / 4]);
            auto object = queue[i].object.lock();
            if (!object || !object->IsAlive()) continue;
            if (GameObject* g = queue[i].gameObject) {
                const std::shared_ptr<GameObject> listed(object, g);
                DestroyNow({&listed, 1}, {});
            } else if (auto* c = dynamic_cast<Component*>(object.get())) {
                const std::shared_ptr<Component> single(object, c);
                DestroyNow({}, {&single, 1});
            }
        }
    }
}

void Engine::DestroyNow(std::span<const std::shared_ptr<GameObject>> listed,
                        std::span<const std::shared_ptr<Component>> single) {
    // Each pass below reads every object of a large unload once, so there are
    // as few as the order of the callbacks allows. The objects lie parents
    // first, a root's subtree together; the components of each object lie
    // together, in its order, after the single ones.
    using Root = DestroyLists::Root;
    DestroyLists own;
    DestroyLists& lists = _destroyListsBusy ? own : _destroyLists;
    struct Hold {
        DestroyLists& lists;
        bool& busy;
        bool held;
        ~Hold() {
            lists.roots.clear();
            lists.objects.clear();
            lists.componentsEnd.clear();
            lists.components.clear();
            if (held) busy = false;
        }
    } hold{lists, _destroyListsBusy, !_destroyListsBusy};
    _destroyListsBusy = true;
    auto& roots = lists.roots;
    auto& objects = lists.objects;
    auto& componentsEnd = lists.componentsEnd;
    auto& components = lists.components;
    roots.reserve(listed.size());
    objects.reserve(listed.size());
    componentsEnd.reserve(listed.size());
    components.reserve(single.size() + listed.size());
    components.assign(single.begin(), single.end());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        PrefetchAhead(listed, i);
        // Its components' list, once the object itself is at hand.
        if (i + kPrefetchAhead / 2 < listed.size())
            __builtin_prefetch(listed[i + kPrefetchAhead / 2]->_components.data());
        const std::shared_ptr<GameObject>& r = listed[i];
        // Whether it was active, read before it is marked dying.
        const bool wasActive = r->activeInHierarchy();
        r->ForEachInHierarchy([&](GameObject* g) {
            objects.push_back(std::static_pointer_cast<GameObject>(g->shared_from_this()));
            g->_dying = true;
            // A component destroyed earlier is already dead and gets no second callback.
            for (auto& c : g->_components)
                if (c->IsAlive()) components.push_back(c);
            componentsEnd.push_back(components.size());
        });
        roots.push_back({r, objects.size(), wasActive});
    }

    // Where the components of the objects from this one on begin.
    auto componentsFrom = [&](std::size_t object) { return object == 0 ? single.size() : componentsEnd[object - 1]; };

    // 1. Disable. A dying subtree reads as inactive, so nothing made under it
    // during these callbacks wakes or enables: the components listed are all
    // there is to disable.
    std::size_t first = 0;
    for (const Root& r : roots) {
        if (r.wasActive)
            for (std::size_t i = componentsFrom(first); i < componentsEnd[r.objectsEnd - 1]; ++i) {
                PrefetchAhead(components, i);
                if (components[i]->_enabledRuntime) DisableComponent(components[i].get());
            }
        first = r.objectsEnd;
    }
    for (auto& c : single) DisableComponent(c.get());
    // 2. Destroy callbacks, all of them before anything is released.
    for (std::size_t i = 0; i < components.size(); ++i) {
        PrefetchAhead(components, i);
        Component* c = components[i].get();
        c->StopAllRoutines();
        c->CancelDestroyToken();
        if (c->_awoken) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
    // 3. Mark dead, object by object with its components, each root leaving its list after its subtree.
    auto markDead = [this](Component* c) {
        c->_destroyed = true;
        auto slot = static_cast<std::size_t>(c->_liveIndex);
        if (c->_liveIndex >= 0 && slot < _live.size() && _live[slot] == c) {
            _live[slot] = nullptr;
            _liveFlags[slot] = 0;
            ++_liveHoles;
        }
        c->_liveIndex = -1;
    };
    for (std::size_t i = 0; i < single.size(); ++i) markDead(components[i].get());
    std::size_t k = 0;
    for (const Root& r : roots) {
        for (; k < r.objectsEnd; ++k) {
            PrefetchAhead(objects, k);
            for (std::size_t i = componentsFrom(k); i < componentsEnd[k]; ++i) {
                PrefetchAhead(components, i);
                markDead(components[i].get());
            }
            objects[k]->_destroyed = true;
        }
        Detach(r.object.get());
    }
    // 4. Release, root by root, so that an object is freed while its memory is still at hand.
    for (std::size_t i = 0; i < single.size(); ++i) components[i].reset();
    k = 0;
    for (Root& r : roots) {
        for (; k < r.objectsEnd; ++k) {
            PrefetchAhead(objects, k);
            for (std::size_t i = componentsFrom(k); i < componentsEnd[k]; ++i) {
                PrefetchAhead(components, i);
                components[i].reset();
            }
            objects[k].reset();
        }
        r.object.reset();
    }
}

void Engine::Detach(GameObject* g) {
    auto keep = std::static_pointer_cast<GameObject>(g->shared_from_this());
    if (GameObject* p = g->_parent) {
        p->_children.Remove(g);
        g->_parent = nullptr;
    } else if (Scene* s = g->_scene) {
        s->_roots.Remove(g);
    }
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!IsAlive(object)) return;
    GameObject* root = object;
    while (root->_parent) root = root->_parent;
    if (root->_scene == _persistent.get()) return;
    auto keep = std::static_pointer_cast<GameObject>(root->shared_from_this());
    if (Scene* s = root->_scene) s->_roots.Remove(root);
    _persistent->_roots.Add(keep);
    root->ForEachInHierarchy([this](GameObject* g) { g->_scene = _persistent.get(); });
}

void Engine::VisitSceneObjects(const std::function<void(GameObject*)>& visit) const {
    auto visitScene = [&](const Scene& s) {
        auto roots = s._roots.items();
        for (auto& r : roots)
            r->ForEachInHierarchy([&](GameObject* g) {
                if (g->IsAlive()) visit(g);
            });
    };
    for (const auto& s : _scenes) visitScene(*s);
    visitScene(*_persistent);
}

// ---- scenes ----

Scene* Engine::ActiveScene() const { return _scenes.empty() ? nullptr : _scenes.back().get(); }

Scene* Engine::CreateScene(std::string name, int buildIndex) {
    _scenes.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
    return _scenes.back().get();
}

void Engine::ActivateScene(Scene* scene) {
    auto roots = scene->_roots.items();
    for (auto& r : roots)
        if (r->IsAlive() && r->activeInHierarchy()) Activate(r.get());
}

void Engine::UnloadScene(Scene* scene) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [scene](auto& s) { return s.get() == scene; });
    if (it == _scenes.end()) return;
    DestroyNow(scene->_roots.items(), {});
    // Objects made by those callbacks landed in this scene: they go with it.
    for (int round = 0; round < 16 && !scene->_roots.empty(); ++round) DestroyNow(scene->_roots.items(), {});
    scene->_loaded = false;
    std::unique_ptr<Scene> owned = std::move(*it);
    _scenes.erase(it);
}

// ---- application ----

void Engine::NotifyApplicationFocus(bool focused) {
    ForEachLiveComponent(0, [focused](Component* c) { Guard(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); }); });
    if (ApplicationFocusChanged.HasListeners()) ApplicationFocusChanged.InvokeGuarded("ApplicationFocusChanged", focused);
}

void Engine::NotifyApplicationQuit() {
    _quitting = true;
    ForEachLiveComponent(0, [](Component* c) { Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
    if (ApplicationQuitting.HasListeners()) ApplicationQuitting.InvokeGuarded("ApplicationQuitting");
}

}  // namespace engine
