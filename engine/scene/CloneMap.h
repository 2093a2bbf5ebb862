#pragma once
// Original → clone for every object and component of a cloned hierarchy, so a
// cloned component can point its references at the clone's own parts.
#include <unordered_map>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class CloneMap {
public:
    void Add(const Object* original, Object* clone) { _map[original] = clone; }

    // The clone of a referenced object inside the hierarchy, else the reference as it was.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        T* target = ref.get();
        if (target == nullptr) return ref;
        auto it = _map.find(target);
        if (it == _map.end()) return ref;
        return Ref<T>(dynamic_cast<T*>(it->second));
    }
    template <class T>
    T* Remap(T* raw) const {
        if (raw == nullptr) return nullptr;
        auto it = _map.find(raw);
        return it == _map.end() ? raw : dynamic_cast<T*>(it->second);
    }

private:
    std::unordered_map<const Object*, Object*> _map;
};

}  // namespace engine
