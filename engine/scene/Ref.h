#pragma once
// A weak reference to a scene object or component: it reads as missing once
// the object is destroyed, never dangling.
#include <cstddef>
#include <memory>

#include "engine/core/SlabAllocator.h"
#include "engine/scene/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& p) : _ptr(p), _raw(p.get()) {}
    Ref(T* raw) {
        if (raw != nullptr) {
            _ptr = SharedFrom(raw);
            _raw = raw;
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The object, or nullptr once it is destroyed.
    T* get() const {
        if (_raw == nullptr || _ptr.expired()) return nullptr;
        return _raw->IsAlive() ? _raw : nullptr;
    }
    std::shared_ptr<T> lock() const {
        auto p = _ptr.lock();
        return p && p->IsAlive() ? p : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return _raw == o._raw && !_ptr.owner_before(o._ptr) && !o._ptr.owner_before(_ptr); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    // Asks the processor for the object's first bytes ahead of a read.
    void Prefetch(std::size_t bytes) const {
        if (_raw != nullptr) PrefetchShared(_raw, bytes);
    }
    void reset() {
        _ptr.reset();
        _raw = nullptr;
    }

private:
    std::weak_ptr<T> _ptr;
    T* _raw = nullptr;
};

}  // namespace engine
