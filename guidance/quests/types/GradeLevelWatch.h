#pragma once
// The level of the grade a quest counts: read from its level-up service and
// reported on every level reached while watched.
#include <functional>

#include "engine/core/Event.h"
#include "upgrades/grades/ILevelUpService.h"

namespace zorez::quests {

class GradeLevelWatch {
public:
    void Watch(upgrades::ILevelUpService<>& service, std::function<void()> onLevel);
    void Stop();
    // The grade's level; 0 before the first Watch.
    int Level() const { return _service != nullptr ? _service->CurrentLevel() : 0; }

private:
    upgrades::ILevelUpService<>* _service = nullptr;
    engine::ListenerId _reached = 0;
};

}  // namespace zorez::quests
