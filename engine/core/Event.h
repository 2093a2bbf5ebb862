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
// the listeners of that key. A listener's key is kept apart from the list,
// so a raise reads only ids, handlers and marks.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SlabAllocator.h"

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
        keep->Unkey(id);
        keep->Drop(place);
    }

    void Remove(const ListenerKey& key) {
        if (!_list || key.empty()) return;
        std::shared_ptr<List> keep = _list;
        auto it = keep->byKey.find(key);
        if (it == keep->byKey.end()) return;
        const ListenerId id = it->second.back();
        std::size_t place = keep->Find(id);
        it->second.pop_back();
        if (it->second.empty()) keep->byKey.erase(it);
        keep->keyOf.erase(id);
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
        ListenerId id = 0;
        Handler handler;
        // 0 while listed; else 1 + the number of raises begun when it was removed.
        std::uint64_t removedAt = 0;
    };

    // The listeners, shared with the raises running over them (so an event
    // destroyed or cleared during a raise leaves that raise its list).
    struct List {
        // Entries in chunks that never move, so that a listener added during
        // a raise moves none that may be running; in rising id order. Chunks
        // come from slabs, which keep their memory for the next list.
        static constexpr std::size_t kChunk = 32;
        struct Chunk {
            Entry entries[kChunk];
            static void* operator new(std::size_t size) { return AllocateBlock(size); }
            static void operator delete(void* chunk, std::size_t size) noexcept { DeallocateBlock(chunk, size); }
        };
        std::vector<std::unique_ptr<Chunk>> chunks;
        std::size_t size = 0;
        // The key of each keyed listener, and the listed ids of each key, oldest first.
        std::unordered_map<ListenerId, ListenerKey> keyOf;
        std::unordered_map<ListenerKey, std::vector<ListenerId>, ListenerKey::Hash> byKey;
        // Where the listeners removed while a raise ran lie; their handlers go when the last raise ends.
        std::vector<std::size_t> removedInRaise;
        std::size_t live = 0;
        std::uint64_t raisesBegun = 0;
        int raising = 0;

        static constexpr std::size_t kMissing = static_cast<std::size_t>(-1);

        Entry& At(std::size_t place) { return chunks[place / kChunk]->entries[place % kChunk]; }

        void PushBack(ListenerId id, Handler handler) {
            if (size == chunks.size() * kChunk) chunks.push_back(std::make_unique<Chunk>());
            Entry& e = At(size++);
            e.id = id;
            e.handler = std::move(handler);
            e.removedAt = 0;
        }

        // The place of a listed listener, or kMissing.
        std::size_t Find(ListenerId id) {
            std::size_t low = 0;
            std::size_t high = size;
            while (low < high) {
                const std::size_t mid = low + (high - low) / 2;
                if (At(mid).id < id)
                    low = mid + 1;
                else
                    high = mid;
            }
            if (low == size || At(low).id != id) return kMissing;
            return At(low).removedAt == 0 ? low : kMissing;
        }

        void Unkey(ListenerId id) {
            if (keyOf.empty()) return;
            auto key = keyOf.find(id);
            if (key == keyOf.end()) return;
            auto it = byKey.find(key->second);
            keyOf.erase(key);
            if (it == byKey.end()) return;
            auto& listed = it->second;
            for (auto i = listed.size(); i-- > 0;) {
                if (listed[i] != id) continue;
                listed.erase(listed.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
            if (listed.empty()) byKey.erase(it);
        }

        void Drop(std::size_t place) {
            Entry& e = At(place);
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
                released.push_back(std::move(At(i).handler));
                At(i).handler = nullptr;
            }
            removedInRaise.clear();
            PackIfMostlyRemoved();
        }

        void PackIfMostlyRemoved() {
            if (raising > 0 || size - live <= live) return;
            std::size_t packed = 0;
            for (std::size_t i = 0; i < size; ++i) {
                if (At(i).removedAt != 0) continue;
                if (packed != i) At(packed) = std::move(At(i));
                ++packed;
            }
            std::vector<Handler> released;
            for (std::size_t i = packed; i < size; ++i) released.push_back(std::move(At(i).handler));
            size = packed;
            chunks.resize((size + kChunk - 1) / kChunk);
        }
    };

    template <class Call>
    void Raise(Call&& call) const {
        if (!HasListeners()) return;
        std::shared_ptr<List> list = _list;
        const std::size_t count = list->size;
        const std::uint64_t raise = ++list->raisesBegun;
        ++list->raising;
        struct Ending {
            List& list;
            ~Ending() { list.EndRaise(); }
        } ending{*list};
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& e = list->At(i);
            if (e.removedAt != 0 && e.removedAt <= raise) continue;
            call(e.handler);
        }
    }

    ListenerId AddKeyed(ListenerKey key, Handler handler) {
        if (!_list) _list = std::make_shared<List>();
        ListenerId id = ++_nextId;
        if (!key.empty()) {
            _list->byKey[key].push_back(id);
            _list->keyOf.emplace(id, std::move(key));
        }
        _list->PushBack(id, std::move(handler));
        ++_list->live;
        return id;
    }

    std::shared_ptr<List> _list;
    ListenerId _nextId = 0;
};

}  // namespace engine
