#pragma once
// A multicast event for the game's plain events.
//
// Raising runs over a snapshot of the listener list: a listener may add or
// remove listeners during a raise; removed ones still run in that raise and
// added ones run from the next raise on. A listener may be added twice and
// then runs twice; a removal takes the most recently added matching one.
//
// Listeners are kept in the order they were added and never copied. A raise
// runs over the ones listed when it began, skipping those removed before it
// began; a removal only marks its listener, and the marked ones are packed
// away once they are the majority and no raise is running. Adding costs
// amortised constant time, removing by id a binary search, removing by key
// the listeners of that key.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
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
    bool empty() const { return target == nullptr && member.empty(); }

    template <class C, class M>
    static ListenerKey Of(const C* target, M C::*member) {
        std::string bytes(sizeof(member), '\0');
        std::memcpy(bytes.data(), &member, sizeof(member));
        return ListenerKey{target, std::move(bytes)};
    }

    struct Hash {
        std::size_t operator()(const ListenerKey& k) const {
            return std::hash<const void*>()(k.target) * 31u ^ std::hash<std::string>()(k.member);
        }
    };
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
        if (id == 0 || !_list) return;
        std::shared_ptr<List> keep = _list;
        std::size_t place = keep->Find(id);
        if (place == List::kMissing) return;
        if (!keep->entries[place].key.empty()) keep->Unkey(keep->entries[place]);
        keep->Drop(place);
    }

    void Remove(const ListenerKey& key) {
        if (!_list || key.empty()) return;
        std::shared_ptr<List> keep = _list;
        auto it = keep->byKey.find(key);
        if (it == keep->byKey.end()) return;
        std::size_t place = keep->Find(it->second.back());
        it->second.pop_back();
        if (it->second.empty()) keep->byKey.erase(it);
        if (place != List::kMissing) keep->Drop(place);
    }

    // Removes every listener; a raise in progress still runs them all.
    void Clear() { _list.reset(); }

    bool HasListeners() const { return _list && _list->live > 0; }

    std::size_t ListenerCount() const { return _list ? _list->live : 0; }

    void Invoke(Args... args) const {
        Raise([&](const Handler& h) { h(args...); });
    }

    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

    // Raises like Invoke for the host's own notices: a listener that throws is
    // logged under the event's name and the others still run.
    void InvokeGuarded(std::string_view eventName, Args... args) const {
        Raise([&](const Handler& h) {
            try {
                h(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("A listener of ") + std::string(eventName) + " failed: " + ex.what());
            }
        });
    }

private:
    struct Entry {
        ListenerId id;
        ListenerKey key;
        Handler handler;
        // 0 while listed; else 1 + the number of raises begun when it was removed.
        std::uint64_t removedAt = 0;
    };

    // The listeners, shared with the raises running over them (so an event
    // destroyed or cleared during a raise leaves that raise its list).
    struct List {
        // A deque, so that a listener added during a raise moves none that may be running.
        std::deque<Entry> entries;
        // The entries' ids, in the same (rising) order.
        std::vector<ListenerId> ids;
        // The listed ids of each key, oldest first.
        std::unordered_map<ListenerKey, std::vector<ListenerId>, ListenerKey::Hash> byKey;
        // Where the listeners removed while a raise ran lie; their handlers go when the last raise ends.
        std::vector<std::size_t> removedInRaise;
        std::size_t live = 0;
        std::uint64_t raisesBegun = 0;
        int raising = 0;

        static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

        // The place of a listed listener, or kMissing.
        std::size_t Find(ListenerId id) const {
            auto it = std::lower_bound(ids.begin(), ids.end(), id);
            if (it == ids.end() || *it != id) return kMissing;
            auto place = static_cast<std::size_t>(it - ids.begin());
            return entries[place].removedAt == 0 ? place : kMissing;
        }

        void Unkey(const Entry& e) {
            auto it = byKey.find(e.key);
            if (it == byKey.end()) return;
            auto& listed = it->second;
            for (auto i = listed.size(); i-- > 0;) {
                if (listed[i] != e.id) continue;
                listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
            if (listed.empty()) byKey.erase(it);
        }

        void Drop(std::size_t place) {
            Entry& e = entries[place];
            e.removedAt = raisesBegun + 1;
            --live;
            if (raising > 0) {
                removedInRaise.push_back(place);
                return;
            }
            // No raise can run it any more; it is released once the list is consistent.
            Handler released = std::move(e.handler);
            e.handler = nullptr;
            PackIfMostlyRemoved();
        }

        // After the last raise ends: releases what was removed during it, packs if due.
        void EndRaise() {
            if (--raising > 0) return;
            std::vector<Handler> released;
            released.reserve(removedInRaise.size());
            for (std::size_t i : removedInRaise) {
                released.push_back(std::move(entries[i].handler));
                entries[i].handler = nullptr;
            }
            removedInRaise.clear();
            PackIfMostlyRemoved();
        }

        void PackIfMostlyRemoved() {
            if (raising > 0 || entries.size() - live <= live) return;
            std::size_t packed = 0;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                if (entries[i].removedAt != 0) continue;
                if (packed != i) entries[packed] = std::move(entries[i]);
                ids[packed] = entries[packed].id;
                ++packed;
            }
            entries.resize(packed);
            ids.resize(packed);
        }
    };

    template <class Call>
    void Raise(Call&& call) const {
        if (!HasListeners()) return;
        std::shared_ptr<List> list = _list;
        const std::size_t count = list->entries.size();
        const std::uint64_t raise = ++list->raisesBegun;
        ++list->raising;
        struct Ending {
            List& list;
            ~Ending() { list.EndRaise(); }
        } ending{*list};
        auto it = list->entries.cbegin();
        for (std::size_t i = 0; i < count; ++i, ++it) {
            if (it->removedAt != 0 && it->removedAt <= raise) continue;
            const std::size_t listed = list->entries.size();
            call(it->handler);
            // A listener added meanwhile moved no entry but invalidated the iterator.
            if (list->entries.size() != listed) it = list->entries.cbegin() + static_cast<std::ptrdiff_t>(i);
        }
    }

    ListenerId AddKeyed(ListenerKey key, Handler handler) {
        if (!_list) _list = std::make_shared<List>();
        ListenerId id = ++_nextId;
        if (!key.empty()) _list->byKey[key].push_back(id);
        _list->entries.push_back(Entry{id, std::move(key), std::move(handler)});
        _list->ids.push_back(id);
        ++_list->live;
        return id;
    }

    std::shared_ptr<List> _list;
    ListenerId _nextId = 0;
};

}  // namespace engine
