#pragma once
// The project's one ordered map: a hash map whose iteration follows entry order.
//
// Entries live in a slot array that iteration walks front to back, skipping free
// slots. A removed entry's slot goes on a free list, and the next insertion takes
// the most recently freed slot first, so the new key appears at that position;
// only when no slot is free does a new key go to the end. Clear() empties the
// map and the order starts afresh; assigning to a present key keeps its place.
//
// Insertion may reallocate the slot array and so invalidates iterators and
// references; removal invalidates only those of the removed entry.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedMap {
    struct Slot;

public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;

    template <bool IsConst>
    class Iterator {
        using SlotPtr = std::conditional_t<IsConst, const Slot*, Slot*>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = OrderedMap::value_type;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<IsConst, const value_type&, value_type&>;
        using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;

        Iterator() = default;
        Iterator(SlotPtr at, SlotPtr end) : _at(at), _end(end) { SkipFree(); }
        // A mutable iterator converts to a const one.
        template <bool C = IsConst, class = std::enable_if_t<C>>
        Iterator(const Iterator<false>& other) : _at(other._at), _end(other._end) {}

        reference operator*() const { return *_at->entry; }
        pointer operator->() const { return &*_at->entry; }
        Iterator& operator++() {
            ++_at;
            SkipFree();
            return *this;
        }
        Iterator operator++(int) {
            Iterator copy = *this;
            ++*this;
            return copy;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a._at == b._at; }

    private:
        friend class OrderedMap;
        template <bool>
        friend class Iterator;

        void SkipFree() {
            while (_at != _end && !_at->entry)
                ++_at;
        }

        SlotPtr _at = nullptr;
        SlotPtr _end = nullptr;
    };

    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other) {
        if (this != &other) {
            OrderedMap copy(other);
            Swap(copy);
        }
        return *this;
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept {
        OrderedMap moved(std::move(other));
        Swap(moved);
        return *this;
    }

    size_type Count() const { return _slots.size() - _freeCount; }
    bool Empty() const { return Count() == 0; }

    bool Contains(const K& key) const { return FindSlot(key) >= 0; }

    V* Find(const K& key) {
        const std::int32_t at = FindSlot(key);
        return at < 0 ? nullptr : &_slots[static_cast<size_type>(at)].entry->second;
    }
    const V* Find(const K& key) const {
        const std::int32_t at = FindSlot(key);
        return at < 0 ? nullptr : &_slots[static_cast<size_type>(at)].entry->second;
    }

    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        if (found == nullptr)
            return false;
        value = *found;
        return true;
    }

    // The value of a present key; throws std::out_of_range for a missing one.
    V& At(const K& key) {
        V* found = Find(key);
        if (found == nullptr)
            throw std::out_of_range("The given key was not present in the dictionary.");
        return *found;
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    // The value of key, inserting a default value first when the key is missing.
    V& operator[](const K& key) {
        const std::size_t hash = _hash(key);
        const std::int32_t at = FindSlot(key, hash);
        if (at >= 0)
            return _slots[static_cast<size_type>(at)].entry->second;
        return Insert(hash, key, V{});
    }

    // Stores value under key: a present key keeps its place, a new one is inserted.
    template <class U>
    void Set(const K& key, U&& value) {
        const std::size_t hash = _hash(key);
        const std::int32_t at = FindSlot(key, hash);
        if (at >= 0)
            _slots[static_cast<size_type>(at)].entry->second = std::forward<U>(value);
        else
            Insert(hash, key, std::forward<U>(value));
    }

    // Inserts a new key; throws std::invalid_argument when the key is present.
    template <class U>
    void Add(const K& key, U&& value) {
        if (!TryAdd(key, std::forward<U>(value)))
            throw std::invalid_argument("An item with the same key has already been added.");
    }

    template <class U>
    bool TryAdd(const K& key, U&& value) {
        const std::size_t hash = _hash(key);
        if (FindSlot(key, hash) >= 0)
            return false;
        Insert(hash, key, std::forward<U>(value));
        return true;
    }

    bool Remove(const K& key) { return RemoveSlot(key, nullptr); }
    // Removes key and hands its value out through value.
    bool Remove(const K& key, V& value) { return RemoveSlot(key, &value); }

    void Clear() {
        _slots.clear();
        _buckets.clear();
        _freeList = kNone;
        _freeCount = 0;
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(Count());
        for (const auto& entry : *this)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(Count());
        for (const auto& entry : *this)
            values.push_back(entry.second);
        return values;
    }

    iterator begin() { return iterator(_slots.data(), _slots.data() + _slots.size()); }
    iterator end() { return iterator(_slots.data() + _slots.size(), _slots.data() + _slots.size()); }
    const_iterator begin() const { return const_iterator(_slots.data(), _slots.data() + _slots.size()); }
    const_iterator end() const {
        return const_iterator(_slots.data() + _slots.size(), _slots.data() + _slots.size());
    }

    void Swap(OrderedMap& other) noexcept {
        using std::swap;
        swap(_slots, other._slots);
        swap(_buckets, other._buckets);
        swap(_freeList, other._freeList);
        swap(_freeCount, other._freeCount);
        swap(_hash, other._hash);
        swap(_equal, other._equal);
    }

private:
    static constexpr std::int32_t kNone = -1;

    struct Slot {
        std::optional<value_type> entry;
        std::size_t hash = 0;
        // A live slot: the next slot of its bucket chain; a free slot: the next free slot.
        std::int32_t next = kNone;
    };

    size_type BucketOf(std::size_t hash) const {
        // Fibonacci mixing, so identity hashes of enum ids spread over the buckets.
        const std::uint64_t mixed = static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_type>(mixed >> 32) & (_buckets.size() - 1);
    }

    std::int32_t FindSlot(const K& key) const { return FindSlot(key, _hash(key)); }

    std::int32_t FindSlot(const K& key, std::size_t hash) const {
        if (_buckets.empty())
            return kNone;
        for (std::int32_t at = _buckets[BucketOf(hash)]; at != kNone;) {
            const Slot& slot = _slots[static_cast<size_type>(at)];
            if (slot.hash == hash && _equal(slot.entry->first, key))
                return at;
            at = slot.next;
        }
        return kNone;
    }

    template <class U>
    V& Insert(std::size_t hash, const K& key, U&& value) {
        std::int32_t at;
        if (_freeList != kNone) {
            at = _freeList;
            _freeList = _slots[static_cast<size_type>(at)].next;
            --_freeCount;
        } else {
            if (_slots.size() >= static_cast<size_type>(INT32_MAX))
                throw std::length_error("OrderedMap is full");
            at = static_cast<std::int32_t>(_slots.size());
            _slots.emplace_back();
        }
        Slot& slot = _slots[static_cast<size_type>(at)];
        try {
            slot.entry.emplace(key, std::forward<U>(value));
        } catch (...) {
            slot.next = _freeList;
            _freeList = at;
            ++_freeCount;
            throw;
        }
        slot.hash = hash;
        if (Count() > _buckets.size()) {
            Rehash();
        } else {
            std::int32_t& head = _buckets[BucketOf(hash)];
            slot.next = head;
            head = at;
        }
        return slot.entry->second;
    }

    void Rehash() {
        size_type size = 8;
        while (size < Count() * 2)
            size *= 2;
        _buckets.assign(size, kNone);
        for (size_type i = 0; i < _slots.size(); ++i) {
            Slot& slot = _slots[i];
            if (!slot.entry)
                continue;
            std::int32_t& head = _buckets[BucketOf(slot.hash)];
            slot.next = head;
            head = static_cast<std::int32_t>(i);
        }
    }

    bool RemoveSlot(const K& key, V* value) {
        if (_buckets.empty())
            return false;
        const std::size_t hash = _hash(key);
        std::int32_t* link = &_buckets[BucketOf(hash)];
        while (*link != kNone) {
            const std::int32_t at = *link;
            Slot& slot = _slots[static_cast<size_type>(at)];
            if (slot.hash == hash && _equal(slot.entry->first, key)) {
                *link = slot.next;
                if (value != nullptr)
                    *value = std::move(slot.entry->second);
                slot.entry.reset();
                slot.next = _freeList;
                _freeList = at;
                ++_freeCount;
                return true;
            }
            link = &slot.next;
        }
        return false;
    }

    std::vector<Slot> _slots;
    std::vector<std::int32_t> _buckets;
    std::int32_t _freeList = kNone;
    size_type _freeCount = 0;
    [[no_unique_address]] Hash _hash;
    [[no_unique_address]] KeyEqual _equal;
};

}  // namespace engine
