#pragma once
// Original → clone for every object and component of a cloned hierarchy, so a
// cloned component can point its references at the clone's own parts.
//
// The pairs are listed flat as the hierarchy is cloned and sorted once, on
// the first lookup: an instantiate makes no allocation per object for them.
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {

class CloneMap {
public:
    void Add(const Object* original, Object* clone) {
        _pairs.push_back({original, clone});
        _sorted = false;
    }

    // The clone of a referenced object inside the hierarchy, else the reference as it was.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        T* target = ref.get();
        if (target == nullptr) return ref;
        Object* clone = Find(target);
        return clone == nullptr ? ref : Ref<T>(dynamic_cast<T*>(clone));
    }
    template <class T>
    T* Remap(T* raw) const {
        if (raw == nullptr) return nullptr;
        Object* clone = Find(raw);
        return clone == nullptr ? raw : dynamic_cast<T*>(clone);
    }

private:
    // The clone of an original, or null where it is not part of the hierarchy.
    Object* Find(const Object* original) const;

    struct Pair {
        const Object* original;
        Object* clone;
    };
    mutable std::vector<Pair> _pairs;
    mutable bool _sorted = true;
};

}  // namespace engine
