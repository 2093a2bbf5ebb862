#pragma once
// A multicast event for the game's plain events.
//
// Raising runs over a snapshot of the listener list: a listener may add or
// remove listeners during a raise; removed ones still run in that raise and
// added ones run from the next raise on. A listener may be added twice and
// then runs twice; a removal takes the most recently added matching one.
//
// The list is copied only when it changes while a raise holds it: adding is
// amortised constant time, removing costs the distance from the newest end.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

using ListenerId = std::uint64_t;

// Identity of a listener: the object it is bound to plus the bound member,
// so two listeners made separately for the same member of one object match.
struct ListenerKey {
    const void* target = nullptr;
    std::string member;
    bool operator==(const ListenerKey&) const = default;

    template <class C, class M>
    static ListenerKey Of(const C* target, M C::*member) {
        std::string bytes(sizeof(member), '\0');
        std::memcpy(bytes.data(), &member, sizeof(member));
        return ListenerKey{target, std::move(bytes)};
    }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy of an event (a cloned component's) starts without listeners.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    ListenerId Add(Handler handler) { return AddKeyed(ListenerKey{}, std::move(handler)); }

    ListenerId Add(ListenerKey key, Handler handler) { return AddKeyed(std::move(key), std::move(handler)); }

    // Binds a member function of target; remove it again with Remove(target, member).
    template <class C, class R, class... P>
    ListenerId Add(C* target, R (C::*member)(P...)) {
        return AddKeyed(ListenerKey::Of(target, member),
                        [target, member](Args... a) { (target->*member)(std::forward<Args>(a)...); });
    }

    template <class C, class R, class... P>
    void Remove(C* target, R (C::*member)(P...)) {
        Remove(ListenerKey::Of(target, member));
    }

    void Remove(ListenerId id) {
        EraseLast([id](const Entry& e) { return e.id == id; });
    }

    void Remove(const ListenerKey& key) {
        if (key.target == nullptr && key.member.empty()) return;
        EraseLast([&key](const Entry& e) { return e.key == key; });
    }

    void Clear() { _entries.reset(); }

    bool HasListeners() const { return _entries && !_entries->empty(); }

    std::size_t ListenerCount() const { return _entries ? _entries->size() : 0; }

    void Invoke(Args... args) const {
        std::shared_ptr<const List> snapshot = _entries;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.handler(args...);
    }

    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    // Raises like Invoke for the host's own notices: a listener that throws is
    // logged under the event's name and the others still run.
    void InvokeGuarded(std::string_view eventName, Args... args) const {
        std::shared_ptr<const List> snapshot = _entries;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) {
            try {
                e.handler(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("A listener of ") + std::string(eventName) + " failed: " + ex.what());
            }
        }
    }

private:
    struct Entry {
        ListenerId id;
        ListenerKey key;
        Handler handler;
    };
    using List = std::vector<Entry>;

    // The list to change: a copy when a raise in progress holds the current one.
    List& Writable() {
        if (!_entries)
            _entries = std::make_shared<List>();
        else if (_entries.use_count() > 1)
            _entries = std::make_shared<List>(*_entries);
        return *_entries;
    }

    ListenerId AddKeyed(ListenerKey key, Handler handler) {
        ListenerId id = ++_nextId;
        Writable().push_back(Entry{id, std::move(key), std::move(handler)});
        return id;
    }

    template <class Pred>
    void EraseLast(Pred pred) {
        if (!_entries) return;
        for (auto i = _entries->size(); i-- > 0;) {
            if (pred((*_entries)[i])) {
                List& list = Writable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                if (list.empty()) _entries.reset();
                return;
            }
        }
    }

    std::shared_ptr<List> _entries;
    ListenerId _nextId = 0;
};

}  // namespace engine
