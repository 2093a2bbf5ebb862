/*
 * Checks the static Random functions in two ways: seeded runs are compared value by value, and
 * averages over kDraws samples are compared with what a uniform distribution predicts. The draws
 * share one generator state, so each test seeds it first and its statistics come out the same on
 * every run. Bounds inside the loops use ASSERT, so one bad draw ends the test instead of logging
 * thousands of failures.
 */
#include "engine/core/Random.h"

#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr int kDraws = 100000;

// Interleaves four kinds of draw, giving 200 values, so a kind that ignored the seed or kept state
// of its own would show up in the comparison.
std::vector<float> MixedSequence() {
    std::vector<float> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::Value());
        out.push_back(Random::Range(-3.f, 8.f));
        out.push_back(static_cast<float>(Random::Range(0, 1000)));
        out.push_back(Random::InsideUnitSphere().z);
    }
    return out;
}

TEST(RandomTest, TheSameSeedGivesTheSameDraws) {
    Random::SetSeed(1234);
    auto first = MixedSequence();
    Random::SetSeed(1234);
    EXPECT_EQ(MixedSequence(), first);
    Random::SetSeed(1235);
    EXPECT_NE(MixedSequence(), first);
}

TEST(RandomTest, FloatDrawsStayInTheirClosedRanges) {
    Random::SetSeed(7);
    double sum = 0;
    for (int i = 0; i < kDraws; ++i) {
        float v = Random::Value();
        ASSERT_GE(v, 0.f);
        ASSERT_LE(v, 1.f);
        sum += v;
        // Neither 0.1 nor 0.3 has an exact float form, so rounding could carry a draw just past an
        // end.
        float r = Random::Range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        float reversed = Random::Range(5.f, -5.f);
        ASSERT_GE(reversed, -5.f);
        ASSERT_LE(reversed, 5.f);
    }
    // The mean of 100000 uniform draws has a standard error of about 0.0009, so 0.01 leaves wide
    // room.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, IntegerDrawsAreHalfOpenAndCoverTheRange) {
    Random::SetSeed(11);
    std::array<int, 10> counts{};
    for (int i = 0; i < kDraws; ++i) {
        int v = Random::Range(-5, 5);
        ASSERT_GE(v, -5);
        ASSERT_LT(v, 5);
        // Shifts -5..4 to the indices 0..9; the two asserts above keep the index inside the array.
        ++counts[static_cast<std::size_t>(v + 5)];
    }
    // Each value is expected 10000 times with a spread of about 95, and 1000 either way is
    // allowed.
    for (int c : counts)
        EXPECT_NEAR(c, kDraws / 10, kDraws / 100);

    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range gives its first argument.
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(5, 6), 5);
    for (int i = 0; i < 1000; ++i) {
        // The width of this range is 2^32 - 1, which a signed int cannot hold.
        int wide = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(wide, INT_MAX);
    }
}

TEST(RandomTest, PointsFillTheUnitDiscAndBallUniformly) {
    Random::SetSeed(3);
    int discInner = 0;
    int ballInner = 0;
    double zSum = 0;
    for (int i = 0; i < kDraws; ++i) {
        Vector2 p = Random::InsideUnitCircle();
        ASSERT_LE(p.SqrMagnitude(), 1.f);
        if (p.SqrMagnitude() <= 0.25f)
            ++discInner;
        Vector3 q = Random::InsideUnitSphere();
        ASSERT_LE(q.SqrMagnitude(), 1.f);
        if (q.SqrMagnitude() <= 0.25f)
            ++ballInner;
        zSum += q.z;
    }
    // Area and volume within radius 0.5: a quarter of the disc, an eighth of the ball.
    EXPECT_NEAR(static_cast<double>(discInner) / kDraws, 0.25, 0.01);
    EXPECT_NEAR(static_cast<double>(ballInner) / kDraws, 0.125, 0.01);
    EXPECT_NEAR(zSum / kDraws, 0.0, 0.01);
}

TEST(RandomTest, PointsOnTheSphereHaveUnitLengthAndNoPreferredSide) {
    Random::SetSeed(5);
    Vector3 sum;
    int upperCap = 0;
    for (int i = 0; i < kDraws; ++i) {
        Vector3 p = Random::OnUnitSphere();
        ASSERT_NEAR(p.Magnitude(), 1.f, 1e-5f);
        sum += p;
        if (p.y > 0.5f)
            ++upperCap;
    }
    // Opposite directions cancel out, so a mean vector near zero length shows that no side is
    // favoured.
    EXPECT_NEAR(sum.Magnitude() / kDraws, 0.0, 0.01);
    // A cap above height 0.5 holds a quarter of a uniform sphere's area.
    EXPECT_NEAR(static_cast<double>(upperCap) / kDraws, 0.25, 0.01);
}

}  // namespace
}  // namespace engine
