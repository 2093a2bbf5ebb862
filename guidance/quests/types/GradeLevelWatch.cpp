/*
 * Keeps at most one level listener, dropping the old one before another service is watched.
 */
#include "guidance/quests/types/GradeLevelWatch.h"

namespace zorez::quests {

void GradeLevelWatch::Watch(upgrades::ILevelUpService<>& service, std::function<void()> onLevel) {
    Stop();
    _service = &service;
    _reached = service.EventLevelReached().Add([onLevel = std::move(onLevel)](int) { onLevel(); });
}

// _service is kept, so Level still reads the grade afterwards.
void GradeLevelWatch::Stop() {
    if (_service != nullptr && _reached != 0) _service->EventLevelReached().Remove(_reached);
    _reached = 0;
}

}  // namespace zorez::quests
