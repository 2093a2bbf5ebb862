/*
 * Checks that eight id enums survive being stored by name: ToString gives a value its text and
 * TryParse must turn that text back into the same value. One template helper walks a number range,
 * and the test runs it once for each enum.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/currencies/CurrencyId.h"
#include "core/resources/PickUpId.h"
#include "core/resources/ResId.h"
#include "core/saves/CheckId.h"
#include "core/saves/GiverId.h"
#include "core/saves/PlaceId.h"
#include "core/saves/PlayerParameterId.h"
#include "core/saves/QuestId.h"

namespace {

// Every member name reads back as its member; the number text of a value
// without a member, other numbers and unknown names read as nothing.
template <class T>
void ExpectEveryMemberRoundTrips(int first, int last) {
    int members = 0;
    // Five numbers beyond each end are tried too, so a range from 0 starts at -5.
    for (int i = first - 5; i <= last + 5; ++i) {
        const T value = static_cast<T>(i);
        const std::string name = ToString(value);
        T parsed{};
        // A value without a member prints as its number: if 7 had none, its text "7" must be
        // refused.
        if (name == std::to_string(i)) {
            EXPECT_FALSE(TryParse(name, parsed)) << name;
            continue;
        }
        ++members;
        ASSERT_TRUE(TryParse(name, parsed)) << name;
        EXPECT_EQ(parsed, value) << name;
    }
    T parsed{};
    // Without this count, a ToString that printed only numbers would pass the loop.
    EXPECT_GT(members, 1);
    EXPECT_FALSE(TryParse("", parsed));
    EXPECT_FALSE(TryParse("NoSuchMember", parsed));
    EXPECT_FALSE(TryParse("-1", parsed));
}

TEST(MemberNameTest, IdsReadBackFromTheirMemberNames) {
    ExpectEveryMemberRoundTrips<zorez::currencies::CurrencyId>(0, 106);
    ExpectEveryMemberRoundTrips<zorez::resources::ResId>(0, 25);
    ExpectEveryMemberRoundTrips<zorez::resources::PickUpId>(1, 100);
    ExpectEveryMemberRoundTrips<zorez::places::PlaceId>(0, 307);
    ExpectEveryMemberRoundTrips<zorez::checks::CheckId>(1, 30);
    ExpectEveryMemberRoundTrips<zorez::quests::QuestId>(0, 177);
    ExpectEveryMemberRoundTrips<zorez::givers::GiverId>(0, 100);
    ExpectEveryMemberRoundTrips<zorez::player::PlayerParameterId>(0, 3);
}

}  // namespace
