#pragma once
#include <string>
#include <string_view>

namespace zorez::tools {

class StringExtensions {
public:
    StringExtensions() = delete;

    // Rich-text colouring: "<color=" + color + ">" + value + "</color>".
    static std::string ColorTo(std::string_view value, std::string_view color);
};

}  // namespace zorez::tools
