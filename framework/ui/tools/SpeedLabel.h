#pragma once
#include <string>
#include <string_view>

namespace zorez::ui::tools {

// The game speed after a prefix, in its shortest decimal form: "X1", "x1.5".
std::string SpeedLabel(std::string_view prefix, float speed);

}  // namespace zorez::ui::tools
