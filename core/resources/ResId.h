#pragma once
// The resources: five gathered kinds and six products made by converters.
#include <cstdint>
#include <string>
#include <string_view>

namespace zorez::resources {

enum class ResId : std::int32_t {
    Res_1 = 0,
    Res_2 = 1,
    Res_3 = 2,
    Res_4 = 3,
    Res_5 = 4,
    Converted_1 = 20,
    Converted_2 = 21,
    Converted_3 = 22,
    Converted_4 = 23,
    Converted_5 = 24,
    Converted_6 = 25,
};

// The member name, or the number for a value without a member.
std::string ToString(ResId id);
// The id named by its member name; false for any other text.
bool TryParse(std::string_view name, ResId& id);

}  // namespace zorez::resources
