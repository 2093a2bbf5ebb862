/*
 * Joins the prefix and the number with nothing between them.
 */
#include "framework/ui/tools/SpeedLabel.h"

#include <fmt/format.h>

namespace zorez::ui::tools {

std::string SpeedLabel(std::string_view prefix, float speed) {
    return fmt::format("{}{}", prefix, speed);
}

}  // namespace zorez::ui::tools
