#pragma once
// Ground pick-ups, named by the resource and the amount they were authored for.
#include <cstdint>
#include <string>
#include <string_view>

namespace zorez::resources {

enum class PickUpId : std::int32_t {
    Res1_1 = 1,
    Res1_5 = 2,
    Res2_1 = 21,
    Res2_5 = 22,
    Res3_1 = 31,
    Res3_5 = 32,
    Res4_1 = 41,
    Res4_5 = 42,
    Res5_1 = 51,
    Res5_5 = 52,
    Cookie = 100,
};

// The member name, or the number for a value without a member.
std::string ToString(PickUpId id);
// The id named by its member name; false for any other text.
bool TryParse(std::string_view name, PickUpId& id);

}  // namespace zorez::resources
