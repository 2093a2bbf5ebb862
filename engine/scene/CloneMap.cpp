/*
 * Looks up clones by binary search over pairs sorted by original address.
 */
#include "engine/scene/CloneMap.h"

#include <algorithm>
#include <functional>

namespace engine {

Object* CloneMap::Find(const Object* original) const {
    // std::less gives a total order even for pointers to unrelated objects, which a plain < does
    // not promise.
    auto before = [](const Pair& a, const Pair& b) { return std::less<const Object*>()(a.original, b.original); };
    if (!_sorted) {
        std::sort(_pairs.begin(), _pairs.end(), before);
        _sorted = true;
    }
    auto it = std::lower_bound(_pairs.begin(), _pairs.end(), Pair{original, nullptr}, before);
    return it != _pairs.end() && it->original == original ? it->clone : nullptr;
}

}  // namespace engine
