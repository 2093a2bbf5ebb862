/*
 * Keeps listeners in two linked structures: a list per event type for broadcasting, and a lookup
 * from key to slot for removal. Adding and removing must keep both in step. Removal empties a slot
 * instead of shifting the list, and the gaps are closed later.
 */
#include "framework/events/EventManager.h"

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

// The listeners of one event type in the order they were added. A removed one
// leaves a hole, packed away once holes are the majority, so adding and
// removing take constant amortised time.
struct Listeners {
    std::vector<WrapperPtr> wrappers;
    std::vector<engine::ListenerKey> keys;
    std::size_t holes = 0;
};

struct Registration {
    WrapperPtr wrapper;
    std::size_t slot = 0;
};

struct Bus {
    engine::OrderedMap<std::type_index, Listeners> events;
    engine::OrderedMap<engine::ListenerKey, Registration, KeyHash> lookups;

    void Pack(Listeners& list) {
        std::size_t packed = 0;
        for (std::size_t i = 0; i < list.wrappers.size(); ++i) {
            if (!list.wrappers[i]) continue;
            // The registration is found through the key, so this comes before the key is moved
            // away. Listeners at slots 1 and 4 of five get slots 0 and 1.
            if (Registration* r = lookups.Find(list.keys[i])) r->slot = packed;
            list.wrappers[packed] = std::move(list.wrappers[i]);
            list.keys[packed] = std::move(list.keys[i]);
            ++packed;
        }
        list.wrappers.resize(packed);
        list.keys.resize(packed);
        list.holes = 0;
    }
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
    Listeners& list = bus.events[type];
    bus.lookups.Set(key, Registration{stored, list.wrappers.size()});
    list.wrappers.push_back(std::move(stored));
    list.keys.push_back(key);
}

void EventManager::Remove(std::type_index type, const engine::ListenerKey& key) {
    Bus& bus = TheBus();
    // Holds the wrapper until return, so what it captured is not destroyed before the bus is up to
    // date.
    Registration removed;
    if (!bus.lookups.Remove(key, removed)) return;
    Listeners* list = bus.events.Find(type);
    if (list == nullptr || removed.slot >= list->wrappers.size() || list->wrappers[removed.slot] != removed.wrapper)
        return;
    list->wrappers[removed.slot].reset();
    ++list->holes;
    // An emptied type is dropped at once, because HasListeners only looks for its entry. Otherwise
    // packing waits for a majority: of five slots, two holes stay and the third triggers it.
    if (list->holes == list->wrappers.size())
        bus.events.Remove(type);
    else if (list->holes > list->wrappers.size() / 2)
        bus.Pack(*list);
}

void EventManager::Broadcast(const GameEvent& evt) {
    const Listeners* list = TheBus().events.Find(typeid(evt));
    if (list == nullptr) return;
    // The copied pointers keep each wrapper alive, even one that removes itself while running. A
    // listener removed during the broadcast is still called in it.
    const std::vector<WrapperPtr> snapshot = list->wrappers;
    for (const WrapperPtr& wrapper : snapshot)
        if (wrapper) (*wrapper)(evt);
}

void EventManager::Clear() {
    TheBus().events.Clear();
    TheBus().lookups.Clear();
}

bool EventManager::HasListeners(std::type_index type) { return TheBus().events.Contains(type); }

}  // namespace zorez::events
