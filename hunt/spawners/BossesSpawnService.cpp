/*
 * Keeps bosses returning after their kills and records each kill in the save. The constructor goes
 * through the saved records and spawns each boss or schedules it for the rest of its cooldown.
 * From then on a removed giver leads to a saved kill, an event and a delayed spawn. Pending spawns
 * share one cancellation source, which Dispose cancels, so none of them reaches a destroyed
 * service.
 */
#include "hunt/spawners/BossesSpawnService.h"

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"

namespace zorez::spawners {

namespace {

void LogMissingSpawnData(givers::GiverId id) {
    engine::Log::Error("Spawn data " + ToString(id) + " was not found");
}

}  // namespace

// The cancellation source must exist before the loop, because TrySpawnBoss takes tokens from it.
BossesSpawnService::BossesSpawnService(givers::GiversGenerationService& giversService,
                                       saves::BossesSaves& save, const BossesStaticData& staticData)
    : _giversService(&giversService),
      _staticData(&staticData),
      _save(&save),
      _cts(std::make_unique<engine::CancellationTokenSource>()) {
    // A record appended while spawning is not visited.
    const std::vector<std::shared_ptr<saves::BossSave>> records = _save->Saves();
    for (const auto& record : records)
        TrySpawnBoss(record->Id);
}

BossesSpawnService::~BossesSpawnService() {
    Dispose();
}

// A respawn already pending is not cancelled, so it still adds its own boss later.
void BossesSpawnService::Spawn(givers::GiverId id) {
    SpawnBoss(id);
}

std::int32_t BossesSpawnService::GetKillCount(givers::GiverId id) const {
    const saves::BossSave* record = FindRecord(id);
    return record != nullptr ? record->KilledCount : 0;
}

engine::Transform* BossesSpawnService::GetBossTransform(givers::GiverId id) const {
    givers::GiversGenerationService::GiverPtr boss;
    return _giversService->TryGetFirstUnit(id, boss) ? boss->View().Transform() : nullptr;
}

void BossesSpawnService::Dispose() {
    // Stops further kills from being handled before the pending respawns are cancelled.
    _giversService->EventUnitRemoved.Remove(this, &BossesSpawnService::OnUnitRemoved);
    if (!_cts)
        return;
    _cts->Cancel();
    _cts->Dispose();
    _cts.reset();
}

void BossesSpawnService::TrySpawnBoss(givers::GiverId id) {
    const SpawnData* data = _staticData->GetSpawnData(id);
    if (data == nullptr) {
        LogMissingSpawnData(id);
        return;
    }
    const auto elapsed = std::chrono::duration<float>(SavedUtcTime::Now() - LastSpawnTime(id)).count();
    // With a cooldown of 5400 s, a kill 5000 s ago leaves 400 s to wait, while one 6000 s ago
    // gives -600 and the boss spawns at once.
    const float remaining = data->CooldownSeconds() - elapsed;
    if (remaining > 0.f)
        engine::Forget(SpawnBossWithDelay(this, id, remaining, _cts->Token()));
    else
        SpawnBoss(id);
}

SavedUtcTime::Time BossesSpawnService::LastSpawnTime(givers::GiverId id) {
    saves::BossSave* record = FindRecord(id);
    if (record == nullptr) {
        LogMissingSpawnData(id);
        return SavedUtcTime::MinValue();
    }
    return SavedUtcTime::ReadOrReset(record->LastKillTime);
}

void BossesSpawnService::SpawnBoss(givers::GiverId id) {
    _giversService->CreateNewGiver(id);
    // Removing before adding leaves a single subscription however many bosses have spawned;
    // otherwise one kill would be counted several times. The service hears no removals until its
    // first spawn.
    _giversService->EventUnitRemoved.Remove(this, &BossesSpawnService::OnUnitRemoved);
    _giversService->EventUnitRemoved.Add(this, &BossesSpawnService::OnUnitRemoved);
    EventBossSpawned.Invoke(id);
}

// Touches the service only after a wait that was not cancelled; disposal cancels.
engine::Task<> BossesSpawnService::SpawnBossWithDelay(BossesSpawnService* self, givers::GiverId id,
                                                      float seconds, engine::CancellationToken token) {
    co_await engine::Delay(seconds, token);
    self->SpawnBoss(id);
}

void BossesSpawnService::OnUnitRemoved(const givers::GiversGenerationService::GiverPtr& giver) {
    const givers::GiverId id = giver->Id();
    // The static data acts as the filter: a giver kind without an entry is not a boss and is
    // ignored.
    const SpawnData* data = _staticData->GetSpawnData(id);
    if (data == nullptr)
        return;
    SaveBossDie(id);
    EventBossKilled.Invoke(id);
    // A listener of EventBossKilled may have disposed the service, and the source is needed for
    // the token below.
    if (!_cts)
        return;
    engine::Forget(SpawnBossWithDelay(this, id, data->CooldownSeconds(), _cts->Token()));
}

void BossesSpawnService::SaveBossDie(givers::GiverId id) {
    saves::BossSave* record = FindRecord(id);
    if (record == nullptr) {
        auto created = std::make_shared<saves::BossSave>();
        created->Id = id;
        _save->Saves().push_back(created);
        // The raw pointer stays valid after this block because the save's list shares ownership of
        // the record.
        record = created.get();
    }
    // Stored as text so that TrySpawnBoss can measure the cooldown from it in a later run.
    record->LastKillTime = SavedUtcTime::Format(SavedUtcTime::Now());
    ++record->KilledCount;
}

saves::BossSave* BossesSpawnService::FindRecord(givers::GiverId id) const {
    // The first record of a kind wins; null tells the callers that there is none.
    for (const auto& record : _save->Saves())
        if (record->Id == id)
            return record.get();
    return nullptr;
}

}  // namespace zorez::spawners
