/*
 * Gives the base quest the miners' damage grade, or null while no service is set.
 */
#include "guidance/quests/types/QuestGradeHuntersDamage.h"

#include "production/miners/MinersService.h"

namespace zorez::quests {

upgrades::ILevelUpService<>* QuestGradeHuntersDamage::Grade() const {
    return _minersService != nullptr ? &_minersService->DamageLevelUpService() : nullptr;
}

}  // namespace zorez::quests
