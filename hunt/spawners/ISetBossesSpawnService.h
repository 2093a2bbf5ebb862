#pragma once
// How quests receive the island's boss spawner.
#include "core/game/ISetService.h"

namespace zorez::spawners {

class BossesSpawnService;

class ISetBossesSpawnService : public virtual game::ISetService {
public:
    virtual void SetService(BossesSpawnService& service) = 0;
};

}  // namespace zorez::spawners
