/*
 * Builds the tagged string by plain appending; both arguments go in unchanged, without escaping.
 */
#include "framework/tools/StringExtensions.h"

namespace zorez::tools {

std::string StringExtensions::ColorTo(std::string_view value, std::string_view color) {
    std::string text = "<color=";
    text.append(color).append(">").append(value).append("</color>");
    return text;
}

}  // namespace zorez::tools
