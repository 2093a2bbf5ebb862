#pragma once
// The helpers who speak in the tutorial's dialogue box.
#include <cstdint>
#include <string>
#include <string_view>

namespace zorez::dialogue {

enum class HelperId : std::int32_t {
    Default = 0,
};

// The member name, or the number for a value without a member.
std::string ToString(HelperId id);
// The id named by its member name; false for any other text.
bool TryParse(std::string_view name, HelperId& id);

}  // namespace zorez::dialogue
