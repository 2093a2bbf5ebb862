#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {
using engine::Event;
using engine::ListenerId;

struct Listener {
    std::vector<std::string>* out;
    std::string name;
    void OnValue(int v) { out->push_back(name + std::to_string(v)); }
};

TEST(EventTest, RaisesOverASnapshotOfItsListeners) {
    Event<int> evt;
    std::vector<std::string> calls;
    ListenerId second = 0;
    ListenerId third = 0;
    evt.Add([&](int v) {
        calls.push_back("a" + std::to_string(v));
        evt.Remove(second);  // removed during the raise: still runs in this one
        evt.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });
    });
    second = evt.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    third = evt.Add([&](int v) {
        calls.push_back("c" + std::to_string(v));
        evt.Remove(third);  // a listener removing itself
    });
    evt(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "c1"}));
    calls.clear();
    evt(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "late2"}));
}

TEST(EventTest, DuplicatesAreAllowedAndRemovalTakesTheLastMatchingOne) {
    Event<int> evt;
    std::vector<std::string> calls;
    Listener x{&calls, "x"};
    Listener y{&calls, "y"};
    evt.Add(&x, &Listener::OnValue);
    evt.Add(&y, &Listener::OnValue);
    evt.Add(&x, &Listener::OnValue);
    evt(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"x1", "y1", "x1"}));
    calls.clear();
    evt.Remove(&x, &Listener::OnValue);
    evt(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"x2", "y2"}));
    evt.Remove(&x, &Listener::OnValue);
    evt.Remove(&y, &Listener::OnValue);
    evt.Remove(&y, &Listener::OnValue);  // not there any more: nothing happens
    EXPECT_FALSE(evt.HasListeners());
    calls.clear();
    evt(3);
    EXPECT_TRUE(calls.empty());
}

TEST(EventTest, CopyOfAnEventStartsWithoutListeners) {
    Event<> evt;
    int count = 0;
    evt.Add([&] { ++count; });
    Event<> copy(evt);
    copy();
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(evt.HasListeners());
    EXPECT_FALSE(copy.HasListeners());
}

}  // namespace
