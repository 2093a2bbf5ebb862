#pragma once
// The kinds of resource givers, bosses and the cookie giver.
#include <cstdint>
#include <string>
#include <string_view>

namespace zorez::givers {

enum class GiverId : std::int32_t {
    Giver1 = 0,
    Giver2 = 1,
    Giver3 = 2,
    Giver4 = 3,
    Giver5 = 4,
    Giver1Big = 10,
    Giver2Big = 11,
    Giver4Big = 13,
    Boss1 = 30,
    Cookie = 100,
};

// The member name, or the number for a value without a member.
std::string ToString(GiverId id);
// The id named by its member name; false for any other text.
bool TryParse(std::string_view name, GiverId& id);

}  // namespace zorez::givers
