/*
 * Pins down the iteration order of OrderedMap, which is the order of its slots and not simply the
 * order of insertion. A removed entry leaves a free slot, and the next new key takes the slot
 * freed last, so order depends on the history of removals. Small hand-worked cases cover reuse,
 * clearing, copying, lookups and errors. A long run of random operations then compares the map
 * with a simple model that follows the same slot rule.
 */
#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::OrderedMap;

// Copies the pairs out in iteration order, so that comparing two results checks order as well as
// content.
template <class K, class V>
std::vector<std::pair<K, V>> Entries(const OrderedMap<K, V>& map) {
    std::vector<std::pair<K, V>> out;
    for (const auto& [key, value] : map)
        out.emplace_back(key, value);
    return out;
}

TEST(OrderedMapTest, IteratesInEntryOrder) {
    OrderedMap<std::string, int> map;
    map.Add("c", 3);
    map.Add("a", 1);
    map.Add("b", 2);
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(map.Values(), (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(map.Count(), 3u);
}

TEST(OrderedMapTest, ANewKeyTakesTheMostRecentlyFreedSlotFirst) {
    OrderedMap<char, int> map;
    for (char c : std::string("abcd"))
        map.Add(c, c);
    // Slots 0 to 3 hold a, b, c and d. Removing a and then c frees 0 and then 2, so e goes to slot
    // 2, f to slot 0 and g to a new slot 4.
    map.Remove('a');
    map.Remove('c');
    map.Add('e', 0);  // c's slot, freed last
    map.Add('f', 0);  // then a's slot
    map.Add('g', 0);  // no slot free: the end
    EXPECT_EQ(map.Keys(), (std::vector<char>{'f', 'b', 'e', 'd', 'g'}));

    OrderedMap<char, int> other;
    for (char c : std::string("abc"))
        other.Add(c, 0);
    other.Remove('b');
    other.Add('d', 0);
    EXPECT_EQ(other.Keys(), (std::vector<char>{'a', 'd', 'c'}));
    // The free list was used up by d and now fills again: slots 0 and 2 are freed, e takes 2 and f
    // takes 0.
    other.Remove('a');
    other.Remove('c');
    other.Add('e', 0);
    other.Add('f', 0);
    EXPECT_EQ(other.Keys(), (std::vector<char>{'f', 'd', 'e'}));
}

TEST(OrderedMapTest, ChangingAPresentValueKeepsItsPlace) {
    OrderedMap<int, int> map;
    map.Add(1, 10);
    map.Add(2, 20);
    map.Add(3, 30);
    // Set, the index operator and a reference from the loop each overwrite the value in its slot,
    // so none of them may move the key.
    map.Set(1, 11);
    map[2] = 22;
    for (auto& [key, value] : map)
        if (key == 3)
            value = 33;
    EXPECT_EQ(Entries(map), (std::vector<std::pair<int, int>>{{1, 11}, {2, 22}, {3, 33}}));
}

TEST(OrderedMapTest, ClearRestartsTheOrder) {
    OrderedMap<int, int> map;
    for (int i = 0; i < 5; ++i)
        map.Add(i, i);
    map.Remove(1);
    map.Remove(3);
    // Slots 1 and 3 are free at this point. If they stayed on the free list, 7 would land in slot
    // 3 and 8 in slot 1, and the keys would come out as 8, 7.
    map.Clear();
    EXPECT_EQ(map.Count(), 0u);
    EXPECT_FALSE(map.Contains(0));
    map.Add(7, 0);
    map.Add(8, 0);
    EXPECT_EQ(map.Keys(), (std::vector<int>{7, 8}));
}

TEST(OrderedMapTest, LookupsAndErrors) {
    OrderedMap<std::string, int> map;
    map.Add("x", 5);
    int value = 0;
    EXPECT_TRUE(map.TryGetValue("x", value));
    EXPECT_EQ(value, 5);
    // A failed lookup leaves the caller's variable as it was, here still 5.
    EXPECT_FALSE(map.TryGetValue("y", value));
    EXPECT_EQ(value, 5);
    ASSERT_NE(map.Find("x"), nullptr);
    EXPECT_EQ(map.Find("y"), nullptr);
    EXPECT_TRUE(map.Contains("x"));
    EXPECT_EQ(map.At("x"), 5);
    EXPECT_THROW(map.At("y"), std::out_of_range);

    // Add refuses a present key by throwing, with this exact text, and keeps the old value; TryAdd
    // reports the same case by returning false.
    try {
        map.Add("x", 6);
        FAIL() << "a duplicate key was added";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "An item with the same key has already been added.");
    }
    EXPECT_EQ(map.At("x"), 5);
    EXPECT_FALSE(map.TryAdd("x", 7));

    EXPECT_EQ(map["fresh"], 0);  // inserted with a default value
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"x", "fresh"}));

    int removed = 0;
    EXPECT_TRUE(map.Remove("x", removed));
    EXPECT_EQ(removed, 5);
    EXPECT_FALSE(map.Remove("x"));
    OrderedMap<int, int> empty;
    EXPECT_FALSE(empty.Remove(1));
}

TEST(OrderedMapTest, CopiesAreIndependentAndKeepTheFreeList) {
    OrderedMap<int, std::string> map;
    map.Add(1, "one");
    map.Add(2, "two");
    map.Add(3, "three");
    map.Remove(2);
    OrderedMap<int, std::string> copy = map;
    copy.Add(4, "four");  // takes 2's slot in the copy only
    // The original still has 2's slot free, since the copy used only its own free list; 5
    // therefore lands between 1 and 3 as well.
    map.Add(5, "five");
    EXPECT_EQ(copy.Keys(), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(map.Keys(), (std::vector<int>{1, 5, 3}));

    OrderedMap<int, std::string> assigned;
    assigned.Add(9, "nine");
    // Assignment replaces the earlier entry 9 and takes over the order of the source.
    assigned = copy;
    EXPECT_EQ(assigned.Keys(), (std::vector<int>{1, 4, 3}));
    OrderedMap<int, std::string> moved = std::move(assigned);
    EXPECT_EQ(moved.Keys(), (std::vector<int>{1, 4, 3}));
    EXPECT_EQ(moved.At(4), "four");
}

// A plain model of the rule: a slot array walked in order and a stack of freed slots.
class ModelMap {
public:
    // The whole array is searched before a free slot is used; otherwise a present key could be
    // stored twice.
    void Insert(int key, int value) {
        for (auto& slot : _slots) {
            if (slot && slot->first == key) {
                slot->second = value;
                return;
            }
        }
        if (_free.empty()) {
            _slots.emplace_back(std::in_place, key, value);
        } else {
            _slots[_free.back()].emplace(key, value);
            _free.pop_back();
        }
    }
    // Leaves a hole instead of closing the gap, so the other entries keep their positions. An
    // absent key changes nothing.
    void Erase(int key) {
        for (std::size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i] && _slots[i]->first == key) {
                _slots[i].reset();
                _free.push_back(i);
                return;
            }
        }
    }
    std::vector<std::pair<int, int>> Entries() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& slot : _slots)
            if (slot)
                out.push_back(*slot);
        return out;
    }

private:
    // The index is the place in iteration order, and an empty optional is a hole.
    std::vector<std::optional<std::pair<int, int>>> _slots;
    // Holds the index of each hole exactly once, with the one freed last at the back.
    std::vector<std::size_t> _free;
};

TEST(OrderedMapTest, MatchesTheSlotModelOverManyOperations) {
    // A fixed seed gives the same sequence on every run, so a failing step can be reproduced.
    std::mt19937 random(12345);
    OrderedMap<int, int> map;
    ModelMap model;
    for (int step = 0; step < 20000; ++step) {
        // With only 300 keys over 20000 steps, overwrites, removals and slot reuse all come up
        // often.
        const int key = static_cast<int>(random() % 300);
        const int op = static_cast<int>(random() % 9);
        if (op < 5) {
            map.Set(key, step);
            model.Insert(key, step);
        } else {
            map.Remove(key);
            model.Erase(key);
        }
        // Clears both at steps 4998, 9997, 14996 and 19995, so the run also covers a restart from
        // an empty map.
        if (step % 4999 == 4998) {
            map.Clear();
            model = ModelMap();
        }
        if (step % 97 == 0) {
            ASSERT_EQ(Entries(map), model.Entries()) << "step " << step;
        }
    }
    // The last comparison in the loop is at step 19982, before the final clear, so the end state
    // needs its own check.
    ASSERT_EQ(Entries(map), model.Entries());
    // Iteration and lookup by key are separate paths; this confirms that At finds what the walk
    // shows.
    for (const auto& [key, value] : model.Entries()) {
        ASSERT_EQ(map.At(key), value);
    }
}

// The values are far apart and not in declaration order, so neither could pass for the order of
// entry.
enum class Id { A = 0, B = 1024, C = 2048, D = 101 };

TEST(OrderedMapTest, EnumKeysWithWideGaps) {
    OrderedMap<Id, int> map;
    map.Add(Id::C, 3);
    map.Add(Id::A, 1);
    map.Add(Id::D, 4);
    map.Add(Id::B, 2);
    EXPECT_EQ(map.Keys(), (std::vector<Id>{Id::C, Id::A, Id::D, Id::B}));
    EXPECT_EQ(map.At(Id::B), 2);
    map.Remove(Id::A);
    EXPECT_FALSE(map.Contains(Id::A));
    EXPECT_EQ(map.At(Id::D), 4);
}

}  // namespace
