#pragma once
// The single access point to the object pools of a scene: pools keyed by the
// identity number of their template's scene object. Not kept across scene
// loads; disabling the manager forgets every pool.
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Transform.h"
#include "framework/pool/BasePool.h"
#include "framework/pool/IClearAble.h"
#include "framework/singletons/StaticBehaviour.h"

namespace zorez::pool {

class PoolManager : public engine::ComponentOf<PoolManager, tools::StaticBehaviour<PoolManager>> {
public:
    static constexpr int kDefaultInitialPoolSize = 5;

    PoolManager() = default;
    // A copy keeps the authored size and starts without pools.
    PoolManager(const PoolManager& other) : ComponentOf(other), _initialPoolSize(other._initialPoolSize) {}

    // Creates the pool of that template, or warns that it exists. The pool
    // recycles whenever maxCount is above 0; the last argument is not consulted.
    template <class T>
    static void FillPool(T* prefab, int initialCount, int maxCount, bool isHideLastOneToCreateNewOne) {
        (void)isHideLastOneToCreateNewOne;
        if (!engine::IsAlive(prefab)) {
            engine::Log::Error(kMissingTemplateError);
            return;
        }
        PoolManager* manager = Instance();
        if (manager->_typedPools.Contains(KeyOf(*prefab))) {
            engine::Log::Warning("Pool for " + prefab->name() + " already exists");
            return;
        }
        manager->CreatePool(prefab, initialCount, maxCount);
    }

    // Hands out a copy at position (facing forward when given, under parent or
    // at the scene's top level); a template without a pool gets one on the spot.
    template <class T>
    static bool TryGetInstance(T*& instance, T* key, engine::Vector3 position,
                               std::optional<engine::Vector3> forward = std::nullopt,
                               engine::Transform* parent = nullptr) {
        instance = nullptr;
        if (!engine::IsAlive(key)) {
            engine::Log::Error(kMissingTemplateError);
            return false;
        }
        PoolManager* manager = Instance();
        std::shared_ptr<IClearAble>* found = manager->_typedPools.Find(KeyOf(*key));
        std::shared_ptr<BasePool<T>> pool;
        if (found == nullptr) {
            pool = manager->CreatePool(key, manager->_initialPoolSize, 0);
            engine::Log::Warning("Pool created on Fly for " + key->name() + " Please Make it onScene load stage");
        } else {
            pool = std::dynamic_pointer_cast<BasePool<T>>(*found);
            // A template is pooled under the one component type its pool was made for.
            if (!pool) throw std::bad_cast();
        }
        return pool->TryGetInstance(instance, position, forward, parent);
    }

    void Deserialize(engine::SceneReader& reader) override;

protected:
    void OnDisable() override;

private:
    template <class T>
    static int KeyOf(const T& prefab) {
        return prefab.gameObject()->GetInstanceID();
    }

    template <class T>
    std::shared_ptr<BasePool<T>> CreatePool(T* prefab, int initialCount, int maxCount) {
        engine::GameObject* holder = engine::Engine::Current().CreateGameObject(prefab->name() + " Pool");
        holder->transform()->SetParent(transform(), true);
        auto pool = std::make_shared<BasePool<T>>(prefab, initialCount, maxCount, holder->transform());
        _typedPools.Set(KeyOf(*prefab), pool);
        return pool;
    }

    int _initialPoolSize = kDefaultInitialPoolSize;
    engine::OrderedMap<int, std::shared_ptr<IClearAble>> _typedPools;
};

}  // namespace zorez::pool
