/*
 * Starts the hunt for one boss and follows its kills. OnStarted asks the service to spawn the boss
 * and then listens for kills, while the count itself stays in the service.
 */
#include "guidance/quests/types/QuestKillBoss.h"

#include "engine/core/Log.h"
#include "framework/localization/LocalizationManager.h"
#include "hunt/camera/CameraService.h"
#include "hunt/spawners/BossesSpawnService.h"

namespace zorez::quests {

// The quest keeps no tally of its own, so the number does not depend on when it started listening.
std::int32_t QuestKillBoss::Count() const { return _bossService != nullptr ? _bossService->GetKillCount(_id) : 0; }

std::string QuestKillBoss::GetDescription() const {
    return localization::LocalizationManager::Localize("QuestKillBoss");
}

void QuestKillBoss::OnStarted() {
    if (_bossService == nullptr) {
        engine::Log::Error("QuestKillBoss: BossesSpawnService is null");
        return;
    }
    _bossService->Spawn(_id);
    _killed = _bossService->EventBossKilled.Add([this](givers::GiverId id) {
        // Kills of other bosses raise the same event and are skipped.
        if (id == _id) OnEvent();
    });
}

void QuestKillBoss::OnEnded() {
    if (_bossService != nullptr && _killed != 0) _bossService->EventBossKilled.Remove(_killed);
    _killed = 0;
}

engine::Task<> QuestKillBoss::ShowPlace(engine::CancellationToken token) {
    engine::Transform* boss = _bossService != nullptr ? _bossService->GetBossTransform(_id) : nullptr;
    // With no boss or no camera there is nothing to show: the quest raises OnEvent, as a kill
    // does, and returns a finished task so the caller does not wait.
    if (boss == nullptr || _cameraService == nullptr) {
        OnEvent();
        return engine::Task<>::CompletedTask();
    }
    return _cameraService->AddAsync(boss, 3.f, token);
}

bool QuestKillBoss::IsIconKey(const BaseQuest& key) const {
    const auto* boss = dynamic_cast<const QuestKillBoss*>(&key);
    return boss != nullptr && boss->_id == _id;
}

}  // namespace zorez::quests
