/*
 * Builds game objects with their transform, works out whether they are active through the parent
 * chain, and tells the engine when that result changes.
 */
#include "engine/scene/GameObject.h"

#include "engine/runtime/Engine.h"

namespace engine {

GameObject::GameObject(std::string name) : _name(std::move(name)) {}

GameObject::~GameObject() {
    // A child also held elsewhere can outlive this object and must not keep a dangling parent
    // pointer.
    for (auto& child : _children.items()) child->_parent = nullptr;
}

std::shared_ptr<GameObject> GameObject::New(std::string name) {
    auto g = MakeShared<GameObject>(std::move(name));
    g->Attach(MakeShared<Transform>());
    return g;
}

bool GameObject::activeInHierarchy() const {
    if (_scene == nullptr || !_scene->isLoaded()) return false;
    for (const GameObject* g = this; g; g = g->_parent)
        if (!g->_activeSelf || g->_dying) return false;
    return true;
}

void GameObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    bool was = activeInHierarchy();
    _activeSelf = value;
    // Under an inactive parent both was and now are false: the flag changes, but the engine is not
    // called.
    bool now = activeInHierarchy();
    Engine* e = Engine::TryCurrent();
    if (was == now || e == nullptr || !IsAlive()) return;
    if (now)
        e->Activate(this);
    else
        e->Deactivate(this);
}

void GameObject::Attach(std::shared_ptr<Component> c) {
    c->_gameObjectRef = std::static_pointer_cast<GameObject>(shared_from_this());
    c->_gameObject = this;
    Component* raw = c.get();
    // The first transform attached stays the object's transform; a later one is merely listed as a
    // component.
    if (_transform == nullptr)
        if (auto* t = dynamic_cast<Transform*>(raw)) _transform = t;
    _components.push_back(std::move(c));
    if (Engine* e = Engine::TryCurrent()) e->OnComponentAttached(raw);
}

}  // namespace engine
