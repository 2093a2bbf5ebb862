#pragma once
// Decides when the root save is written: every saveInterval ticks (one tick per
// second of game time) when the save is dirty, on losing focus, on quitting,
// on game events (at most one written per MinEventSaveInterval ticks, the others
// only mark the save dirty) and once more, if dirty, when the island ends.
#include <memory>

#include "core/analytics/ILockedPlacesEvents.h"
#include "core/analytics/IQuestsEvents.h"
#include "core/levels/LevelsService.h"
#include "core/saves/SaveableAsset.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"

namespace engine {
class Engine;
}

namespace zorez::analytics {

class AutoSaveService : public std::enable_shared_from_this<AutoSaveService> {
public:
    static constexpr float MinEventSaveInterval = 2.0f;

    // Subscribes and starts the timer on the current engine. The save, the event
    // sources and the engine outlive the service's Dispose, which its owner calls
    // before letting it go. An island without places or quests passes null for
    // that source.
    static std::shared_ptr<AutoSaveService> Create(saves::SaveableAsset& saveData, float saveInterval,
                                                   ILockedPlacesEvents* lockedPlacesService,
                                                   levels::LevelsService& levelsService, IQuestsEvents* questsService);
    ~AutoSaveService() = default;
    AutoSaveService(const AutoSaveService&) = delete;
    AutoSaveService& operator=(const AutoSaveService&) = delete;

    // Saves once more if the save is loaded and dirty, unsubscribes and stops the
    // timer; a second call does nothing.
    void Dispose();

private:
    AutoSaveService(saves::SaveableAsset& saveData, float saveInterval, ILockedPlacesEvents* lockedPlacesService,
                    levels::LevelsService& levelsService, IQuestsEvents* questsService);

    engine::Task<> TimerLoop(engine::CancellationToken token);
    void ForceSave();
    void EventTriggeredSave();
    void OnPlaceEvent(places::PlaceId) { EventTriggeredSave(); }
    void OnBuyLevel(const levels::LevelData&) { EventTriggeredSave(); }
    void OnQuestEvent(quests::QuestId) { EventTriggeredSave(); }
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();

    saves::SaveableAsset* _saveData;
    float _saveInterval;
    ILockedPlacesEvents* _lockedPlacesService;
    levels::LevelsService* _levelsService;
    IQuestsEvents* _questsService;
    engine::Engine* _engine;
    engine::CancellationTokenSource _cts;
    float _timeSinceLastSave = 0.f;
    float _timeSinceLastEventSave = 0.f;
    engine::ListenerId _unlockedListener = 0;
    engine::ListenerId _boughtListener = 0;
    engine::ListenerId _completedListener = 0;
    engine::ListenerId _rewardedListener = 0;
    bool _quitSaved = false;
    bool _disposed = false;
};

}  // namespace zorez::analytics
