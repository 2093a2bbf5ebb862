/*
 * Pins down the edge cases of small helpers for enums, rich text, transforms and random picks.
 * Most checks are tables of inputs placed on or just beside a limit, so a change from an inclusive
 * to an exclusive comparison fails at once. The transform tests need scene objects and therefore a
 * fixture, while the others are plain tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "framework/tools/ArrayExtensions.h"
#include "framework/tools/EnumExtensions.h"
#include "framework/tools/StringExtensions.h"
#include "framework/tools/TransformExtensions.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;
using namespace zorez::tools;

TEST(EnumExtensionsTest, CountsOverRarityAndNextStopsAtTheLast) {
    // Max is the number of values, one more than what Last gives, so a loop from 0 has to stop
    // before it.
    EXPECT_EQ(EnumExtensions::Max(RarityId::Rare), 6);
    EXPECT_EQ(EnumExtensions::Last(RarityId::Common), 5);
    struct Case {
        RarityId from, next;
    };
    for (const Case& c : {Case{RarityId::Common, RarityId::Uncommon}, Case{RarityId::Epic, RarityId::Legendary},
                          Case{RarityId::Legendary, RarityId::Mythic}, Case{RarityId::Mythic, RarityId::Mythic}})
        EXPECT_EQ(EnumExtensions::Next(c.from), c.next) << static_cast<int>(c.from);
}

TEST(StringExtensionsTest, ColorToWrapsTheTextInARichTextColour) {
    EXPECT_EQ(StringExtensions::ColorTo("1.5a", "#FFD700"), "<color=#FFD700>1.5a</color>");
    EXPECT_EQ(StringExtensions::ColorTo("", "red"), "<color=red></color>");
}

class TransformExtensionsTest : public zorez::testing::EngineTest {
protected:
    Transform* At(Vector3 position) {
        Transform* t = Make("T")->transform();
        t->SetPosition(position);
        return t;
    }
};

TEST_F(TransformExtensionsTest, RangesAreInclusiveAndThreeDimensional) {
    Transform* t = At({1, 0, 0});
    // The result is the squared distance: the offset is (0, 3, 4), which gives 9 + 16 = 25, not 5.
    EXPECT_FLOAT_EQ(TransformExtensions::Distance2(*t, {1, 3, 4}), 25.f);
    struct Case {
        Vector3 to;
        float range;
        bool in;
    };
    // The first case lies at distance 2 with range 2 and counts as inside. The third has the
    // offset (3, 4, 0), so its distance is exactly 5. The second and the last differ in height
    // alone, which shows that y is measured too.
    for (const Case& c : {Case{{1, 0, 2}, 2.f, true}, Case{{1, 2, 0}, 1.9f, false}, Case{{4, 4, 0}, 5.f, true},
                          Case{{1, 0, 0}, 0.f, true}, Case{{1, 0.1f, 0}, 0.f, false}}) {
        EXPECT_EQ(TransformExtensions::InRange(*t, c.to, c.range), c.in) << c.to.x << "," << c.to.y << "," << c.to.z;
        EXPECT_EQ(TransformExtensions::NotInRange(*t, c.to, c.range), !c.in);
    }
    int called = 0;
    // The first target is at distance 1 and triggers the callback; the second, at distance 3, must
    // not.
    TransformExtensions::InRange(*t, {1, 0, 1}, 1.f, [&] { ++called; });
    TransformExtensions::InRange(*t, {1, 0, 3}, 1.f, [&] { ++called; });
    EXPECT_EQ(called, 1);
}

TEST_F(TransformExtensionsTest, InSectorComparesTheAngleFromForwardWithHalfTheSector) {
    Transform* t = At({0, 0, 0});  // facing +z
    struct Case {
        Vector3 position;
        float angle;
        bool inside;
    };
    // The angle is what may lie on one side of forward. (1, 0, 1) is 45 degrees off, so 45.1
    // includes it and 44.9 does not. The transform's own position has no direction and counts as
    // inside even at 0.
    for (const Case& c : {Case{{0, 0, 5}, 0.f, true}, Case{{0.01f, 0, 5}, 0.f, false}, Case{{1, 0, 1}, 45.1f, true},
                          Case{{1, 0, 1}, 44.9f, false}, Case{{1, 0, 0}, 90.5f, true}, Case{{1, 0, 0}, 89.5f, false},
                          Case{{0, 0, -1}, 179.f, false}, Case{{0, 0, 0}, 0.f, true}})
        EXPECT_EQ(TransformExtensions::InSector(*t, c.position, c.angle), c.inside)
            << c.position.x << "," << c.position.z << " angle " << c.angle;

    Transform* turned = At({3, 1, 2});
    // A yaw of 90 degrees turns forward from +z to +x. The offset (5, 0, 0.5) is then about 5.7
    // degrees off and inside 10, while (0, 0, 5) is 90 degrees off.
    turned->SetEulerAngles({0, 90, 0});
    EXPECT_TRUE(TransformExtensions::InSector(*turned, {3, 1, 2}, 0.f));
    EXPECT_TRUE(TransformExtensions::InSector(*turned, {8, 1, 2.5f}, 10.f));
    EXPECT_FALSE(TransformExtensions::InSector(*turned, {3, 1, 7}, 10.f));
}

TEST(ArrayExtensionsTest, RandomDrawsEveryElementOfListsAndArraysAndRefusesAnEmptyOne) {
    // A fixed seed makes the draws repeatable, so the test can't fail by chance on some runs.
    Random::SetSeed(7);
    const std::vector<int> list{1, 2, 3, 4};
    std::array<char, 3> letters{'a', 'b', 'c'};
    std::set<int> seenNumbers;
    std::set<char> seenLetters;
    // The sets drop repeats, so 200 draws just need to hit each of the few elements once.
    for (int i = 0; i < 200; ++i) {
        seenNumbers.insert(ArrayExtensions::Random(list));
        seenLetters.insert(ArrayExtensions::Random(letters));
    }
    EXPECT_EQ(seenNumbers, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(seenLetters, (std::set<char>{'a', 'b', 'c'}));
    EXPECT_THROW(ArrayExtensions::Random(std::vector<int>{}), std::out_of_range);
}

}  // namespace
