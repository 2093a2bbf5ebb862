#pragma once
// The base of every scene object and component.
//
// Objects are held by shared ownership: the scene owns what lives in it, and a
// coroutine or callback that must outlive a frame holds a strong reference to
// its owner. Destroying an object runs its callbacks and marks it dead: every
// Ref to it reads as missing from then on, while memory stays valid for any
// strong holder until the last one lets go.
#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;

    int GetInstanceID() const { return _instanceId; }
    bool IsAlive() const { return !_destroyed; }
    // Destroy was asked for and runs at the end of the frame.
    bool IsDestroyPending() const { return _destroyPending; }
    // The shared owner of this object's memory.
    virtual std::shared_ptr<Object> OwnerShared() { return shared_from_this(); }

protected:
    Object();
    // A copy is a new object with an identity of its own.
    Object(const Object&);
    Object& operator=(const Object&) = delete;

private:
    friend class Engine;
    friend class GameObject;
    int _instanceId;
    bool _destroyed = false;
    bool _destroyPending = false;
};

// Whether the object exists: not null and not destroyed.
inline bool IsAlive(const Object* o) { return o != nullptr && o->IsAlive(); }

// A strong reference to an object the caller already holds a pointer to. For
// a component it keeps its whole scene object (and so the component) alive.
template <class T>
std::shared_ptr<T> SharedFrom(T* object) {
    if (object == nullptr) return nullptr;
    return std::shared_ptr<T>(object->OwnerShared(), object);
}

}  // namespace engine
