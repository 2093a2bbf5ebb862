#pragma once
// A static bus that delivers event objects to listeners by the event's exact
// run-time type (a listener of a base class is not called for a derived event).
//
// A listener is identified by value, by its ListenerKey (target object and
// operation): one added twice is registered once, whatever its type. A
// broadcast calls the listeners in the order they were added, over the list as
// it was when the broadcast started. The bus lives for the whole program, so
// listeners remove themselves before their target goes away.
#include <functional>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Event.h"
#include "framework/events/GameEvent.h"

namespace zorez::events {

class EventManager {
public:
    EventManager() = delete;

    template <class T>
    static void AddListener(const engine::ListenerKey& key, std::function<void(const T&)> listener) {
        Add(typeid(T), key, [listener = std::move(listener)](const GameEvent& e) {
            listener(static_cast<const T&>(e));
        });
    }
    template <class T, class C>
    static void AddListener(C* target, void (C::*member)(const T&)) {
        AddListener<T>(engine::ListenerKey::Of(target, member),
                       std::function<void(const T&)>([target, member](const T& e) { (target->*member)(e); }));
    }

    template <class T>
    static void RemoveListener(const engine::ListenerKey& key) {
        Remove(typeid(T), key);
    }
    template <class T, class C>
    static void RemoveListener(C* target, void (C::*member)(const T&)) {
        RemoveListener<T>(engine::ListenerKey::Of(target, member));
    }

    static void Broadcast(const GameEvent& evt);
    // Forgets every listener.
    static void Clear();

    // Whether any listener of exactly this type is registered.
    template <class T>
    static bool HasListeners() {
        return HasListeners(typeid(T));
    }

private:
    using Wrapper = std::function<void(const GameEvent&)>;
    static void Add(std::type_index type, const engine::ListenerKey& key, Wrapper wrapper);
    static void Remove(std::type_index type, const engine::ListenerKey& key);
    static bool HasListeners(std::type_index type);
};

}  // namespace zorez::events
