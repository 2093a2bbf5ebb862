#pragma once
// Counts the saved kills of its boss; starting it spawns one boss of that kind.
#include "core/saves/GiverId.h"
#include "guidance/quests/BaseQuest.h"
#include "hunt/camera/ISetCameraService.h"
#include "hunt/spawners/ISetBossesSpawnService.h"

namespace zorez::quests {

class QuestKillBoss : public BaseQuest, public spawners::ISetBossesSpawnService, public camera::ISetCameraService {
public:
    explicit QuestKillBoss(givers::GiverId id = givers::GiverId::Boss1) : _id(id) {}
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<QuestKillBoss>(*this); }

    givers::GiverId Id() const { return _id; }
    void SetService(spawners::BossesSpawnService& service) override { _bossService = &service; }
    void SetService(camera::CameraService& service) override { _cameraService = &service; }

    std::int32_t Count() const override;
    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override;
    // The camera on the oldest living boss of the kind for 3 s; with none alive,
    // an update so that the quest is checked again.
    engine::Task<> ShowPlace(engine::CancellationToken token) override;
    bool IsIconKey(const BaseQuest& key) const override;

private:
    givers::GiverId _id;
    spawners::BossesSpawnService* _bossService = nullptr;
    camera::CameraService* _cameraService = nullptr;
    engine::ListenerId _killed = 0;
};

}  // namespace zorez::quests
