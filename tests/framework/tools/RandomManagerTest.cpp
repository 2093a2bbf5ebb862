/*
 * Checks a random source that answers true once in each run of a fixed number of questions, at a
 * position drawn from a range. RandomManager keeps such runs by key, and RandomValue is a single
 * run used directly. A short test of ReactiveValue's change notices closes the set.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "framework/tools/RandomManager.h"
#include "framework/tools/ReactiveValue.h"
#include "tests/support/EngineFixture.h"

namespace {
using zorez::random_management::RandomManager;
using zorez::random_management::RandomValue;
using Key = RandomManager::RandomKey;

class RandomManagerTest : public zorez::testing::EngineTest {
protected:
    // The keys live in static state that outlasts a fixture, so they are cleared on both sides of
    // a test.
    RandomManagerTest() { RandomManager::Clear(); }
    ~RandomManagerTest() override { RandomManager::Clear(); }
};

// The positions answering true in `runs` runs of `total` questions.
std::vector<std::vector<int>> TruePositions(Key key, int total, int runs) {
    // A run without a true answer keeps an empty list. The positions are right only if the key
    // stands at the start of a run when the questions begin.
    std::vector<std::vector<int>> out(static_cast<std::size_t>(runs));
    for (int r = 0; r < runs; ++r)
        for (int i = 0; i < total; ++i)
            if (RandomManager::IsTrue(key))
                out[static_cast<std::size_t>(r)].push_back(i);
    return out;
}

TEST_F(RandomManagerTest, EveryRunHasExactlyOneTrueWithinTheRange) {
    struct Case {
        int min, max, total;
        int lowest, highest;
    };
    // A new key lowers its range into the run.
    for (const Case& c : {Case{0, 5, 5, 0, 4}, Case{2, 4, 6, 2, 3}, Case{7, 9, 5, 4, 4}}) {
        engine::Random::SetSeed(11);
        RandomManager::Clear();
        // The upper bound is exclusive: 2 to 4 allows positions 2 and 3. The range 7 to 9 lies
        // beyond a run of five, so it ends up at the last position, 4.
        RandomManager::Init(Key::Victim, c.min, c.max, c.total);
        for (const auto& run : TruePositions(Key::Victim, c.total, 40)) {
            ASSERT_EQ(run.size(), 1u) << c.min << " " << c.max << " " << c.total;
            EXPECT_GE(run[0], c.lowest);
            EXPECT_LE(run[0], c.highest);
        }
    }
}

TEST_F(RandomManagerTest, InitAgainRestartsTheRunWithTheRangeAsGiven) {
    RandomManager::Init(Key::HeadOff, 0, 3, 3);
    // Two questions leave the run of three unfinished; without a restart, the positions counted
    // below would be shifted.
    RandomManager::IsTrue(Key::HeadOff);
    RandomManager::IsTrue(Key::HeadOff);
    // Taken as given now: the range 3 to 4 puts the true answer at the fourth question.
    RandomManager::Init(Key::HeadOff, 3, 4, 4);
    EXPECT_EQ(TruePositions(Key::HeadOff, 4, 3), (std::vector<std::vector<int>>{{3}, {3}, {3}}));
}

TEST_F(RandomManagerTest, AKeyNeverInitialisedWarnsAndAnswersFalse) {
    EXPECT_FALSE(RandomManager::IsTrue(Key::HeadOff));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No key HeadOff in RandomManager"));
}

TEST_F(RandomManagerTest, ResetStartsANewRun) {
    // The range 0 to 1 holds just position 0, so the result is certain without a seed. Two of
    // three questions are asked before the reset, which shows that it doesn't wait for the run to
    // end.
    RandomValue value(0, 1, 3);
    EXPECT_TRUE(value.Get());
    EXPECT_FALSE(value.Get());
    value.Reset();
    EXPECT_EQ(value.Index, 0);
    EXPECT_TRUE(value.Get());
}

TEST(ReactiveValueTest, EveryAssignmentIsAnnouncedButTheQuietOneIsNot) {
    zorez::tools::ReactiveValue<int> value;
    EXPECT_EQ(value.Value(), 0);
    std::vector<int> seen;
    value.Changed.Add([&seen](const int& v) { seen.push_back(v); });
    value.SetValue(4);
    // Assigning an equal value is announced again, so a listener can't take a notice as proof of a
    // difference.
    value.SetValue(4);
    value.SetValueWithoutChangeNotification(9);
    EXPECT_EQ(seen, (std::vector<int>{4, 4}));
    EXPECT_EQ(value.Value(), 9);
}

}  // namespace
