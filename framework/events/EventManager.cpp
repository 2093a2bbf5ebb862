#include "framework/events/EventManager.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/OrderedMap.h"

namespace zorez::events {
namespace {

struct KeyHash {
    std::size_t operator()(const engine::ListenerKey& key) const {
        return std::hash<const void*>()(key.target) * 31u ^ std::hash<std::string>()(key.member);
    }
};

using WrapperPtr = std::shared_ptr<const std::function<void(const GameEvent&)>>;

struct Bus {
    engine::OrderedMap<std::type_index, std::vector<WrapperPtr>> events;
    engine::OrderedMap<engine::ListenerKey, WrapperPtr, KeyHash> lookups;
};

Bus& TheBus() {
    static Bus bus;
    return bus;
}

}  // namespace

void EventManager::Add(std::type_index type, const engine::ListenerKey& key, Wrapper wrapper) {
    Bus& bus = TheBus();
    if (bus.lookups.Contains(key)) return;
    auto stored = std::make_shared<const Wrapper>(std::move(wrapper));
    bus.lookups.Set(key, stored);
    bus.events[type].push_back(std::move(stored));
}

void EventManager::Remove(std::type_index type, const engine::ListenerKey& key) {
    Bus& bus = TheBus();
    WrapperPtr wrapper;
    if (!bus.lookups.Remove(key, wrapper)) return;
    if (std::vector<WrapperPtr>* list = bus.events.Find(type)) {
        auto at = std::find(list->begin(), list->end(), wrapper);
        if (at != list->end()) list->erase(at);
        if (list->empty()) bus.events.Remove(type);
    }
}

void EventManager::Broadcast(const GameEvent& evt) {
    const std::vector<WrapperPtr>* list = TheBus().events.Find(typeid(evt));
    if (list == nullptr) return;
    const std::vector<WrapperPtr> snapshot = *list;
    for (const WrapperPtr& wrapper : snapshot) (*wrapper)(evt);
}

void EventManager::Clear() {
    TheBus().events.Clear();
    TheBus().lookups.Clear();
}

bool EventManager::HasListeners(std::type_index type) { return TheBus().events.Contains(type); }

}  // namespace zorez::events
