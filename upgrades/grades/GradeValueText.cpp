/*
 * Formats a float compactly: 0.5 stays 0.5, while 12345678 becomes 1.234568e+07.
 */
#include "upgrades/grades/GradeValueText.h"

#include <fmt/format.h>

namespace zorez::upgrades {

std::string GradeValueText::Of(float value) { return fmt::format("{:.7g}", static_cast<double>(value)); }

}  // namespace zorez::upgrades
