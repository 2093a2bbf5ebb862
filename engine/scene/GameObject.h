#pragma once
// A scene object: a name, an active flag, a transform, ordered children and
// components. Objects in a scene are owned by it; a template (not in any
// scene) is owned by whoever made it and never gets callbacks.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/SlabAllocator.h"
#include "engine/scene/Object.h"
#include "engine/scene/ObjectList.h"

namespace engine {

class Component;
class Transform;
class Scene;

class GameObject : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;
    // A new object with its transform, outside every scene.
    static std::shared_ptr<GameObject> New(std::string name);

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }
    GameObject* parent() const { return _parent; }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return _children.items(); }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    // Runs the enable or disable callbacks of the affected subtree inside the call.
    void SetActive(bool value);

    // Adds a component; on an active object it wakes and enables inside the call.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        auto c = MakeShared<T>(std::forward<A>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children.items())
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->_parent)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

    // Visits this object and its descendants, parents first. The children
    // lists are read in place: f must not change the hierarchy.
    template <class F>
    void ForEachInHierarchy(F&& f) {
        f(this);
        if (_children.empty()) return;
        for (const auto& child : _children.items()) child->ForEachInHierarchy(f);
    }

private:
    friend class Engine;
    friend class Transform;
    friend class Scene;
    friend class SceneReader;
    friend class SceneManager;
    friend class ObjectList;

    void Attach(std::shared_ptr<Component> c);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : _children.items()) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string _name;
    bool _activeSelf = true;
    // Being destroyed: reads as inactive from the first destroy step on.
    bool _dying = false;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    Transform* _transform = nullptr;
    ObjectList _children;
    // This object's place in its parent's children or its scene's top level.
    std::size_t _slot = 0;
    std::vector<std::shared_ptr<Component>> _components;
};

}  // namespace engine
