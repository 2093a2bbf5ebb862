/*
 * Turns a level's multiplier into its gain: 1.5 gives (1.5 - 1) * 100 = 50, set between a plus
 * sign and a percent sign.
 */
#include "upgrades/grades/MainFloatUiController.h"

namespace zorez::upgrades {

std::string MainFloatUiController::GetLevelDataAsString(int level) const {
    const float percent = (LevelUpService().GetLevelData(level) - 1.f) * 100.f;
    return "+" + GradeValueText::Of(percent) + "%";
}

}  // namespace zorez::upgrades
