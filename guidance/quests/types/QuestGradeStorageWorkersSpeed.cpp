/*
 * Gives the base quest the storage workers' run-speed grade, or null while no service is set.
 */
#include "guidance/quests/types/QuestGradeStorageWorkersSpeed.h"

#include "production/storageworkers/StorageWorkersService.h"

namespace zorez::quests {

upgrades::ILevelUpService<>* QuestGradeStorageWorkersSpeed::Grade() const {
    return _service != nullptr ? &_service->RunSpeedLevelUpService() : nullptr;
}

}  // namespace zorez::quests
