#pragma once
// A small UI pool: per component type, the copies made so far; Get hands out
// the first idle (inactive) one or makes a new copy under the container.
#include <typeindex>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace zorez::ui::pool {

class LazyPool : public engine::ComponentOf<LazyPool> {
public:
    LazyPool() = default;
    // A copy starts with no copies of its own.
    LazyPool(const LazyPool& other) : ComponentOf(other) {}

    template <class T>
    T* Get(T* prefab, engine::Transform* container) {
        auto& list = _pool[std::type_index(typeid(T))];
        for (const auto& entry : list) {
            auto* component = dynamic_cast<T*>(entry.get());
            if (component && !component->gameObject()->activeSelf()) {
                component->gameObject()->SetActive(true);
                return component;
            }
        }
        if (!engine::IsAlive(prefab))
            return nullptr;
        T* copy = engine::Engine::Current().Instantiate(*prefab, container);
        if (!copy)
            return nullptr;
        list.emplace_back(copy);
        copy->gameObject()->SetActive(true);
        return copy;
    }

    // Switches every copy off; the lists keep them.
    void Clear();

private:
    engine::OrderedMap<std::type_index, std::vector<engine::Ref<engine::Component>>> _pool;
};

}  // namespace zorez::ui::pool
