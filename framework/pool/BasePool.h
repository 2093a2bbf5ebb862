#pragma once
// The pool of one template: idle copies in a first-in-first-out queue, copies
// in use in hand-out order (oldest first), parked under a holder transform.
//
// Handing out, returning and the in-use check take constant time.
//
// A copy returns the moment its PooledBehaviour is disabled: it goes to the
// back of the idle queue at once and is parked under the holder (and
// deactivated) one frame later, unless it was handed out again by then.
// With a maximum above zero, handing out at the maximum takes back the oldest
// copy in use first.
//
// Lifetime: a pool is owned through a shared_ptr. A copy's return handler
// holds the pool weakly and does nothing once the pool is gone; the one-frame
// parking holds the pool strongly and the copy by Ref, so it never runs on a
// freed pool or copy.
#include <algorithm>
#include <deque>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Vector3.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "framework/pool/ComponentBehaviour.h"
#include "framework/pool/IClearAble.h"
#include "framework/pool/PooledBehaviour.h"

namespace zorez::pool {

inline constexpr const char* kMissingTemplateError = "Cannot create object with null key/prefab";

template <class T>
class BasePool : public IClearAble, public std::enable_shared_from_this<BasePool<T>> {
public:
    // Pre-creates initialCount inactive copies under the holder.
    BasePool(T* prefab, int initialCount, int maxCount, engine::Transform* holder)
        : _maxCount(maxCount), _transform(holder), _prefab(prefab) {
        for (int i = 0; i < initialCount; ++i) {
            engine::GameObject* copy = CreateCopy(engine::Vector3::Zero(), std::nullopt, holder);
            if (copy == nullptr) break;
            copy->SetActive(false);
            _pool.push_back(engine::Ref<engine::GameObject>(copy));
        }
    }

    bool TryGetInstance(T*& instance, engine::Vector3 position, std::optional<engine::Vector3> forward,
                        engine::Transform* parent) {
        instance = nullptr;
        if (_maxCount >= 1 && static_cast<int>(_inGame.size()) >= _maxCount) {
            // Deactivating returns it at once, to the back of the idle queue.
            if (engine::GameObject* oldest = _inGame.front().get()) oldest->SetActive(false);
        }

        engine::GameObject* copy = nullptr;
        if (!_pool.empty()) {
            copy = _pool.front().get();
            _pool.pop_front();
            if (copy != nullptr) {
                engine::Transform* t = copy->transform();
                t->SetPosition(position);
                if (forward) t->SetForward(*forward);
                t->SetParent(parent, true);
            }
        }
        if (copy == nullptr) copy = CreateCopy(position, forward, parent);
        if (copy == nullptr) return false;

        const ComponentBehaviour<T>* record = _components.Find(copy->GetInstanceID());
        if (record == nullptr) return false;
        _inGame.push_back(engine::Ref<engine::GameObject>(copy));
        _inGameAt[copy->GetInstanceID()] = std::prev(_inGame.end());
        instance = record->Component.get();
        if (PooledBehaviour* behaviour = record->Behaviour.get()) {
            std::weak_ptr<BasePool> weak = this->weak_from_this();
            behaviour->EventDisabled.Add(ReturnKey(), [weak](PooledBehaviour* returned) {
                if (auto pool = weak.lock()) pool->Return(returned);
            });
        }
        copy->SetActive(true);
        return true;
    }

    // Forgets the copies: unsubscribes from those in use and empties both lists.
    // Copies are not destroyed.
    void Clear() override {
        for (const auto& ref : _inGame) {
            engine::GameObject* copy = ref.get();
            if (copy == nullptr) continue;
            if (const ComponentBehaviour<T>* record = _components.Find(copy->GetInstanceID()))
                if (PooledBehaviour* behaviour = record->Behaviour.get()) behaviour->EventDisabled.Remove(ReturnKey());
        }
        _pool.clear();
        _inGame.clear();
        _inGameAt.clear();
        _transform.reset();
    }

private:
    engine::ListenerKey ReturnKey() const { return engine::ListenerKey{this, "BasePool.Return"}; }

    engine::GameObject* CreateCopy(engine::Vector3 position, std::optional<engine::Vector3> forward,
                                   engine::Transform* parent) {
        T* prefab = _prefab.get();
        if (prefab == nullptr || prefab->gameObject() == nullptr) {
            engine::Log::Error(kMissingTemplateError);
            return nullptr;
        }
        engine::Quaternion rotation = prefab->transform()->rotation();
        T* component = engine::Engine::Current().Instantiate(*prefab, position, rotation, parent);
        if (component == nullptr) return nullptr;
        engine::GameObject* copy = component->gameObject();
        if (forward) copy->transform()->SetForward(*forward);
        PooledBehaviour* behaviour = copy->GetComponent<PooledBehaviour>();
        if (behaviour == nullptr) behaviour = copy->AddComponent<PooledBehaviour>();
        _components.Set(copy->GetInstanceID(),
                        ComponentBehaviour<T>{engine::Ref<T>(component), engine::Ref<PooledBehaviour>(behaviour)});
        return copy;
    }

    bool IsInGame(const engine::GameObject* copy) const { return _inGameAt.contains(copy->GetInstanceID()); }

    void Return(PooledBehaviour* behaviour) {
        if (!engine::IsAlive(behaviour)) return;
        behaviour->EventDisabled.Remove(ReturnKey());
        engine::Ref<engine::GameObject> copy(behaviour->gameObject());
        if (!copy) return;
        _pool.push_back(copy);
        if (auto at = _inGameAt.find(copy->GetInstanceID()); at != _inGameAt.end()) {
            _inGame.erase(at->second);
            _inGameAt.erase(at);
        }
        engine::Forget(Park(this->shared_from_this(), copy));
    }

    // One frame after a return: back under the holder, inactive, unless handed out again.
    static engine::Task<> Park(std::shared_ptr<BasePool> pool, engine::Ref<engine::GameObject> copy) {
        co_await engine::Yield();
        engine::GameObject* parked = copy.get();
        if (parked == nullptr || pool->IsInGame(parked)) co_return;
        parked->transform()->SetParent(pool->_transform.get(), true);
        parked->SetActive(false);
    }

    int _maxCount;
    std::deque<engine::Ref<engine::GameObject>> _pool;
    // In hand-out order, and where each copy stands in it by instance id.
    std::list<engine::Ref<engine::GameObject>> _inGame;
    std::unordered_map<int, typename std::list<engine::Ref<engine::GameObject>>::iterator> _inGameAt;
    engine::OrderedMap<int, ComponentBehaviour<T>> _components;
    engine::Ref<engine::Transform> _transform;
    engine::Ref<T> _prefab;
};

}  // namespace zorez::pool
