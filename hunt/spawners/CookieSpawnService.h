#pragma once
// Throws cookie givers beside the spawner in batches: one attempt every
// SpawnInterval of game time while cookies are left, none while MaxVisibleCount
// of the kind are alive. An empty batch shows the refill timer and refills
// once CooldownMinutes of wall-clock time have passed since the last throw,
// also while the game was closed.
#include <memory>

#include "core/saves/CookieSave.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "hunt/givers/GiversGenerationService.h"
#include "hunt/player/PlayerMoveController.h"
#include "hunt/player/PlayerTrigger.h"
#include "hunt/spawners/CookieStaticData.h"
#include "hunt/spawners/ICookieSpawnerView.h"
#include "hunt/spawners/SavedUtcTime.h"

namespace zorez::spawners {

class CookieSpawnService {
public:
    static constexpr float TriggerRangeFactor = 1.5f;
    static constexpr float TriggerInterval = 0.5f;
    static constexpr float TimerCheckInterval = 1.f;

    // The collaborators outlive the service.
    CookieSpawnService(saves::CookieSave& save, const CookieStaticData& staticData, ICookieSpawnerView& view,
                       std::shared_ptr<player::PlayerMoveController> moveController,
                       givers::GiversGenerationService& giversService);
    ~CookieSpawnService();
    CookieSpawnService(const CookieSpawnService&) = delete;
    CookieSpawnService& operator=(const CookieSpawnService&) = delete;

    // Starts the spawner; a second call does nothing.
    void Initialize();
    bool IsInitialized() const { return _plantTrigger != nullptr; }
    std::int32_t CountLeft() const { return _save->CountLeft; }
    bool IsTimerState() const { return _save->CountLeft <= 0; }

    // Stops the trigger, the loop and every throw whose cookie has not landed.
    void Dispose();

private:
    static engine::Task<> SpawnLoop(CookieSpawnService* self, engine::CancellationToken token);
    static engine::Task<> Throw(CookieSpawnService* self, engine::CancellationToken token);
    void TrySpawn();
    void CheckTimer();
    SavedUtcTime::Time LastSpawnTime() { return SavedUtcTime::ReadOrReset(_save->LastSpawnTime); }
    std::chrono::seconds Cooldown() const;
    void OnPlayerEnter();
    void OnPlayerExit();

    saves::CookieSave* _save;
    const CookieStaticData* _staticData;
    ICookieSpawnerView* _view;
    std::shared_ptr<player::PlayerMoveController> _moveController;
    givers::GiversGenerationService* _giversService;
    std::unique_ptr<engine::CancellationTokenSource> _cts;
    std::shared_ptr<player::PlayerTrigger> _plantTrigger;
};

}  // namespace zorez::spawners
