#pragma once
// A behaviour attached to a scene object, with the engine's lifecycle callbacks.
//
// Awake runs once, when the object is first active; OnEnable on every
// activation; Start once, before the first Update; OnDisable on every
// deactivation (and before destruction); OnDestroy once, at the end of the
// frame in which Destroy was asked for.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SlabAllocator.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class CloneMap;
class SceneReader;

using RoutineId = int;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return _gameObjectRef.expired() ? nullptr : _gameObject; }
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    std::shared_ptr<Object> OwnerShared() override;

    // A token cancelled when this component is destroyed.
    CancellationToken GetCancellationTokenOnDestroy();

    // Engine-stepped routine: the body gets a token that is cancelled when the
    // routine is stopped, when the component is disabled or destroyed.
    RoutineId StartRoutine(std::function<Task<>(CancellationToken)> body);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // A copy of this component for a cloned object (see ComponentOf).
    virtual std::shared_ptr<Component> Clone() const = 0;
    // Points references into the cloned hierarchy after a clone.
    virtual void OnCloned(const CloneMap&) {}
    // Reads the component's authored fields from a scene description.
    virtual void Deserialize(SceneReader&) {}
    // Called once the description's whole tree is built and linked, parents first, before
    // any Awake: what an authored field means may depend on the object's parents.
    virtual void OnLoaded() {}

protected:
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Engine;
    friend class GameObject;
    friend class SceneReader;

    // The per-frame callbacks. These defaults note that the component's type
    // has none, so the frame's passes skip it from then on; they are private
    // so that an override cannot call them and be taken for one that has none.
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();

    enum : std::uint8_t { kNoUpdate = 1, kNoFixedUpdate = 2, kNoLateUpdate = 4 };

    struct Routine {
        RoutineId id;
        std::shared_ptr<CancellationTokenSource> source;
    };
    // Made by the first routine or destroy token: most components have
    // neither, and stay small for the frame's passes.
    struct Routines {
        std::vector<Routine> running;
        RoutineId next = 0;
        std::unique_ptr<CancellationTokenSource> onDestroy;
    };
    Routines& RoutineState();
    // Cancels the token of GetCancellationTokenOnDestroy, if one was asked for.
    void CancelDestroyToken();

    std::weak_ptr<GameObject> _gameObjectRef;
    GameObject* _gameObject = nullptr;
    int _liveIndex = -1;
    bool _startQueued = false;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enabledRuntime = false;
    bool _registered = false;
    std::uint8_t _callbacksMissing = 0;
    std::unique_ptr<Routines> _routines;
};

// Gives a component type its Clone through its copy constructor.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        return MakeShared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
    GameObject* g = gameObject();
    return g ? g->template GetComponent<T>() : nullptr;
}
}  // namespace engine
