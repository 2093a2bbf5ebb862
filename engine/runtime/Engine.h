#pragma once
// The host: owns the scenes, the clocks and the frame loop.
//
// One frame, in order:
//   1. clocks advance (scaled delta = unscaled delta × time scale);
//   2. Start for every enabled component that has not started yet;
//   3. fixed steps: as many 0.02 s steps of scaled time as have accumulated
//      (none at time scale 0), each running FixedUpdate and then resuming
//      fixed-step waits;
//   4. Update, then the resumption of frame waits, delays and wait-untils,
//      then the engine systems (navigation agents step, EngineSystem.h);
//   5. tweens;
//   6. LateUpdate;
//   7. deferred destroys (disable, then destroy callbacks, then release);
//   8. scene loads in progress advance.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/runtime/EngineSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

class FrameScheduler;
class TweenManager;
class SceneManager;
class CloneMap;

struct EngineOptions {
    // The frame length of the virtual clock.
    float frameDelta = 1.f / 60.f;
    // Where scene descriptions and other authored data live.
    std::string dataDir = "data";
};

class Engine {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    // Longest scaled frame in real-time mode, so a stall does not run away.
    static constexpr float kMaximumDeltaTime = 1.f / 3.f;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* TryCurrent();

    // One frame of the virtual clock.
    void Step() { Step(_options.frameDelta); }
    void Step(float unscaledDelta);
    void StepFrames(int frames);
    // Frames of the virtual clock until this much unscaled time has passed.
    void StepSeconds(float seconds);
    // Frames paced by the real clock at the target frame rate until stop() is true.
    void RunRealTime(const std::function<bool()>& stop);

    // Clocks. Both game clocks start above zero.
    float time() const { return static_cast<float>(_time); }
    double timeAsDouble() const { return _time; }
    // Inside a fixed step this is the fixed step's length.
    float deltaTime() const { return _inFixedStep ? kFixedDeltaTime : _deltaTime; }
    float unscaledTime() const { return static_cast<float>(_unscaledTime); }
    double unscaledTimeAsDouble() const { return _unscaledTime; }
    float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    float fixedTime() const { return static_cast<float>(_fixedTime); }
    float timeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.f ? 0.f : scale; }
    int frameCount() const { return _frameCount; }
    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }
    std::chrono::system_clock::time_point UtcNow() const;
    // Fixes the wall clock; it then moves on with unscaled time.
    void SetUtcNow(std::chrono::system_clock::time_point now);
    const EngineOptions& options() const { return _options; }

    // Objects.
    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    // An object outside every scene: a template to instantiate.
    static std::shared_ptr<GameObject> CreateTemplate(std::string name);
    // Clones an object and its subtree into the active scene (or under parent);
    // an active clone wakes and enables inside the call.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    template <class T>
    T* Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
        return CloneOf(original, Instantiate(*original.gameObject(), position, rotation, parent));
    }
    template <class T>
    T* Instantiate(const T& original, Transform* parent = nullptr) {
        return CloneOf(original, Instantiate(*original.gameObject(), parent));
    }
    // Destroys at the end of the frame.
    void Destroy(Object* object);
    void DontDestroyOnLoad(GameObject* object);

    // The first component of type T on an active object in the loaded scenes,
    // awake or not.
    template <class T>
    T* FindFirstObjectByType(bool includeInactive = false) const {
        T* found = nullptr;
        if (!includeInactive) {
            VisitActiveObjects([&](GameObject* g) { return (found = g->GetComponent<T>()) != nullptr; });
            return found;
        }
        VisitSceneObjects([&](GameObject* g) {
            if (!found) found = g->GetComponent<T>();
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsByType(bool includeInactive = false) const {
        std::vector<T*> out;
        auto collect = [&](GameObject* g) {
            for (auto* t : g->GetComponents<T>()) out.push_back(t);
            return false;
        };
        if (includeInactive)
            VisitSceneObjects(collect);
        else
            VisitActiveObjects(collect);
        return out;
    }
    // Every active object of the loaded scenes, parents first, until visit
    // returns true; an inactive object's subtree is passed over whole. The
    // lists are read in place: visit must not change the hierarchy.
    template <class Visit>
    bool VisitActiveObjects(Visit&& visit) const {
        auto walk = [&visit](auto& self, GameObject* g) -> bool {
            if (!g->_activeSelf || g->_dying || !g->IsAlive()) return false;
            if (visit(g)) return true;
            for (const auto& child : g->_children.items())
                if (self(self, child.get())) return true;
            return false;
        };
        auto walkScene = [&walk](const Scene& s) {
            if (!s.isLoaded()) return false;
            for (const auto& root : s.roots())
                if (walk(walk, root.get())) return true;
            return false;
        };
        for (const auto& s : _scenes)
            if (walkScene(*s)) return true;
        return walkScene(*_persistent);
    }
    // Every object of the loaded scenes, parents first; visit must not change
    // the hierarchy.
    void VisitSceneObjects(const std::function<void(GameObject*)>& visit) const;

    // Scenes.
    Scene* ActiveScene() const;
    Scene* PersistentScene() const { return _persistent.get(); }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return _scenes; }
    Scene* CreateScene(std::string name, int buildIndex);
    // Wakes the objects of a scene built by a loader, in order.
    void ActivateScene(Scene* scene);
    // Disables every object, then runs every destroy callback, then frees them.
    void UnloadScene(Scene* scene);

    FrameScheduler& Scheduler() { return *_scheduler; }
    TweenManager& Tweens() { return *_tweens; }
    SceneManager& Scenes() { return *_sceneManager; }
    // The engine's system of type T, made on first use.
    template <class T>
    T& System();

    // Application notifications, passed to every active component.
    void NotifyApplicationFocus(bool focused);
    void NotifyApplicationQuit();
    bool IsQuitting() const { return _quitting; }
    Event<bool> ApplicationFocusChanged;
    Event<> ApplicationQuitting;

    // Lifecycle plumbing used by GameObject and Component.
    void Activate(GameObject* root);
    void Deactivate(GameObject* root);
    void OnComponentAttached(Component* c);
    void EnableComponent(Component* c);
    void DisableComponent(Component* c);

private:
    template <class T>
    static T* CloneOf(const T& original, GameObject* clone);
    static Component* FindMatchingComponent(const Component& original, GameObject* clone);

    void RunStarts();
    void RunFixedStep();
    // Runs f on every started, enabled live component whose type has the
    // callback (skip: the Component::kNo... bit of the pass, 0 for notices).
    template <class F>
    void ForEachLiveComponent(std::uint8_t skip, F&& f);
    // Keeps a component's slot in the passes in step with its state.
    void SyncLive(const Component* c);
    // Runs one callback of a component; a failure is logged and the frame goes on.
    template <class F>
    static void Guard(Component* c, const char* callback, F&& f);
    void ProcessDestroys();
    // The listed objects are read before the first callback runs, so the list may be a
    // scene's own list of roots, which the destroy then changes.
    void DestroyNow(std::span<const std::shared_ptr<GameObject>> objects,
                    std::span<const std::shared_ptr<Component>> components);
    void Detach(GameObject* g);
    void DrainAtShutdown();
    std::shared_ptr<GameObject> CloneHierarchy(const GameObject& original, CloneMap& map);

    EngineOptions _options;
    double _time;
    double _unscaledTime;
    double _fixedTime;
    double _fixedAccumulator = 0.0;
    float _deltaTime = 0.f;
    float _unscaledDeltaTime = 0.f;
    float _timeScale = 1.f;
    int _frameCount = 0;
    int _targetFrameRate = -1;
    bool _quitting = false;
    bool _inFixedStep = false;
    bool _hasUtcOverride = false;
    std::chrono::system_clock::time_point _utcBase;
    double _utcBaseUnscaled = 0.0;

    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _scenes;
    // Every awake component in wake order; destroyed ones leave holes until a pass packs the list.
    std::vector<Component*> _live;
    // Beside each: kRuns when it is started, enabled and alive, and the
    // callbacks its type lacks; a pass reads these without touching the component.
    static constexpr std::uint8_t kRuns = 0x80;
    std::vector<std::uint8_t> _liveFlags;
    std::size_t _liveHoles = 0;
    int _livePasses = 0;
    std::vector<std::weak_ptr<Component>> _pendingStarts;
    // What Destroy was asked for, with where it lies so that the end of the frame can prefetch it.
    struct QueuedDestroy {
        const Object* at;
        std::weak_ptr<Object> object;
        // Set when it is a game object: the end of the frame also prefetches its lists.
        GameObject* gameObject;
    };
    // Ask for what destroying a queued object reads: its lists, once the
    // object is at hand; their first entries, once the lists are. An object
    // already gone (destroyed with its parent) is not read.
    static void PrefetchDestroyLists(const QueuedDestroy& queued);
    static void PrefetchDestroyParts(const QueuedDestroy& queued);
    std::vector<QueuedDestroy> _destroyQueue;
    // What a destroy lists, kept between destroys so that each one does not
    // allocate its lists again; one inside another's callbacks makes its own.
    struct DestroyLists {
        struct Root {
            std::shared_ptr<GameObject> object;
            std::size_t objectsEnd;
            bool wasActive;
        };
        std::vector<Root> roots;
        std::vector<std::shared_ptr<GameObject>> objects;
        std::vector<std::size_t> componentsEnd;
        std::vector<std::shared_ptr<Component>> components;
    };
    DestroyLists _destroyLists;
    bool _destroyListsBusy = false;
    std::unique_ptr<FrameScheduler> _scheduler;
    std::unique_ptr<TweenManager> _tweens;
    std::unique_ptr<SceneManager> _sceneManager;
    std::vector<std::unique_ptr<EngineSystem>> _systems;
    Engine* _previous = nullptr;
};

template <class T>
T& Engine::System() {
    for (auto& s : _systems)
        if (auto* found = dynamic_cast<T*>(s.get())) return *found;
    auto made = std::make_unique<T>();
    T& result = *made;
    _systems.push_back(std::move(made));
    return result;
}

template <class T>
T* Engine::CloneOf(const T& original, GameObject* clone) {
    if constexpr (std::is_same_v<T, GameObject>) {
        return clone;
    } else {
        return dynamic_cast<T*>(FindMatchingComponent(original, clone));
    }
}

// Facades over the current engine.
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return Engine::Current().Instantiate(original, parent);
}
template <class T>
T* Instantiate(const T& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr) {
    return Engine::Current().Instantiate(original, position, rotation, parent);
}
inline void Destroy(Object* object) { Engine::Current().Destroy(object); }
inline void DontDestroyOnLoad(GameObject* object) { Engine::Current().DontDestroyOnLoad(object); }
template <class T>
T* FindFirstObjectByType(bool includeInactive = false) {
    return Engine::Current().FindFirstObjectByType<T>(includeInactive);
}

}  // namespace engine
