#pragma once
// Brings killed bosses back after their cooldown and counts kills per boss
// kind in the save. A kill recorded in an earlier run comes back once its
// cooldown has passed by the wall clock since the saved kill time; a kill in
// this run after the cooldown in game time.
#include <memory>

#include "core/saves/BossesSaves.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "hunt/givers/GiversGenerationService.h"
#include "hunt/spawners/BossesStaticData.h"
#include "hunt/spawners/SavedUtcTime.h"

namespace zorez::spawners {

class BossesSpawnService {
public:
    engine::Event<givers::GiverId> EventBossSpawned;
    // After the kill is recorded, before the respawn is scheduled.
    engine::Event<givers::GiverId> EventBossKilled;

    // The collaborators outlive the service. Spawns or schedules every saved boss.
    BossesSpawnService(givers::GiversGenerationService& giversService, saves::BossesSaves& save,
                       const BossesStaticData& staticData);
    ~BossesSpawnService();
    BossesSpawnService(const BossesSpawnService&) = delete;
    BossesSpawnService& operator=(const BossesSpawnService&) = delete;

    // A boss of the kind at once, whether or not one lives or is due.
    void Spawn(givers::GiverId id);
    std::int32_t GetKillCount(givers::GiverId id) const;
    // The transform of the oldest live boss of the kind, or none.
    engine::Transform* GetBossTransform(givers::GiverId id) const;

    // Cancels every pending respawn and stops listening to the givers.
    void Dispose();

private:
    void TrySpawnBoss(givers::GiverId id);
    SavedUtcTime::Time LastSpawnTime(givers::GiverId id);
    void SpawnBoss(givers::GiverId id);
    static engine::Task<> SpawnBossWithDelay(BossesSpawnService* self, givers::GiverId id, float seconds,
                                             engine::CancellationToken token);
    void OnUnitRemoved(const givers::GiversGenerationService::GiverPtr& giver);
    void SaveBossDie(givers::GiverId id);
    saves::BossSave* FindRecord(givers::GiverId id) const;

    givers::GiversGenerationService* _giversService;
    const BossesStaticData* _staticData;
    saves::BossesSaves* _save;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
};

}  // namespace zorez::spawners
