/*
 * Runs a coroutine that counts one-second ticks and writes the save when enough have passed, next
 * to handlers that write it on game and application events. Both sides share two counters: one
 * spaces the timed saves, the other limits how often events may write. Create must build the
 * service, since the coroutine needs a shared owner, and Dispose must end it, since the coroutine
 * keeps the service alive until it is cancelled.
 */
#include "core/analytics/AutoSaveService.h"

#include "engine/async/Awaiters.h"
#include "engine/runtime/Engine.h"

namespace zorez::analytics {

std::shared_ptr<AutoSaveService> AutoSaveService::Create(saves::SaveableAsset& saveData, float saveInterval,
                                                         ILockedPlacesEvents* lockedPlacesService,
                                                         levels::LevelsService& levelsService,
                                                         IQuestsEvents* questsService) {
    // The constructor is private, so make_shared cannot reach it. The loop starts only once the
    // shared_ptr exists, because shared_from_this throws without an owner.
    std::shared_ptr<AutoSaveService> service(
        new AutoSaveService(saveData, saveInterval, lockedPlacesService, levelsService, questsService));
    engine::Forget(service->TimerLoop(service->_cts.Token()));
    return service;
}

AutoSaveService::AutoSaveService(saves::SaveableAsset& saveData, float saveInterval,
                                 ILockedPlacesEvents* lockedPlacesService, levels::LevelsService& levelsService,
                                 IQuestsEvents* questsService)
    : _saveData(&saveData),
      _saveInterval(saveInterval),
      _lockedPlacesService(lockedPlacesService),
      _levelsService(&levelsService),
      _questsService(questsService),
      _engine(&engine::Engine::Current()) {
    // Two place events and two quest events share a handler, so each is removed by its id.
    if (_lockedPlacesService) {
        _unlockedListener = _lockedPlacesService->EventUnlocked().Add([this](places::PlaceId id) { OnPlaceEvent(id); });
        _boughtListener = _lockedPlacesService->EventBought().Add([this](places::PlaceId id) { OnPlaceEvent(id); });
    }
    _levelsService->EventBuyLevel.Add(this, &AutoSaveService::OnBuyLevel);
    if (_questsService) {
        _completedListener = _questsService->EventQuestCompleted().Add([this](quests::QuestId id) { OnQuestEvent(id); });
        _rewardedListener = _questsService->EventQuestRewarded().Add([this](quests::QuestId id) { OnQuestEvent(id); });
    }
    _engine->ApplicationFocusChanged.Add(this, &AutoSaveService::OnApplicationFocus);
    _engine->ApplicationQuitting.Add(this, &AutoSaveService::OnApplicationQuit);
}

engine::Task<> AutoSaveService::TimerLoop(engine::CancellationToken token) {
    // Keeps the service alive while the loop is suspended, even if its owner has let it go.
    auto self = shared_from_this();
    _timeSinceLastSave = 0.f;
    // Starts at the full interval, so the first event can write at once.
    _timeSinceLastEventSave = MinEventSaveInterval;
    try {
        while (!token.IsCancellationRequested()) {
            co_await engine::Delay(1.f, token);
            _timeSinceLastSave += 1.f;
            _timeSinceLastEventSave += 1.f;
            if (_timeSinceLastSave >= _saveInterval) {
                // With an interval of 30 the check comes on the 30th tick. A clean save restarts
                // the count, so a change made just afterwards can wait another 30.
                if (_saveData->IsDirty())
                    ForceSave();
                else
                    _timeSinceLastSave = 0.f;
            }
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

// Restarts the timed count whatever caused the save, but leaves the event count alone, so an event
// soon after a timed save may still write.
void AutoSaveService::ForceSave() {
    _timeSinceLastSave = 0.f;
    _saveData->Save();
}

void AutoSaveService::EventTriggeredSave() {
    // One tick after an event's save the count is 1, below 2, so the change is only marked and
    // left for a later save; after two ticks an event writes again.
    if (_timeSinceLastEventSave < MinEventSaveInterval) {
        _saveData->MarkDirty();
        return;
    }
    _timeSinceLastEventSave = 0.f;
    ForceSave();
}

void AutoSaveService::OnApplicationFocus(bool hasFocus) {
    // Writes without asking whether the save is dirty, unlike the timer.
    if (!hasFocus) ForceSave();
}

void AutoSaveService::OnApplicationQuit() {
    // One quit writes once, however often the notification comes.
    if (_quitSaved) return;
    _quitSaved = true;
    ForceSave();
}

void AutoSaveService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Checks IsLoaded first, so a save that was never loaded is not written to the store.
    if (_saveData->IsLoaded() && _saveData->IsDirty()) _saveData->Save();
    if (_lockedPlacesService) {
        _lockedPlacesService->EventUnlocked().Remove(_unlockedListener);
        _lockedPlacesService->EventBought().Remove(_boughtListener);
    }
    _levelsService->EventBuyLevel.Remove(this, &AutoSaveService::OnBuyLevel);
    if (_questsService) {
        _questsService->EventQuestCompleted().Remove(_completedListener);
        _questsService->EventQuestRewarded().Remove(_rewardedListener);
    }
    _engine->ApplicationFocusChanged.Remove(this, &AutoSaveService::OnApplicationFocus);
    _engine->ApplicationQuitting.Remove(this, &AutoSaveService::OnApplicationQuit);
    // Cancelling ends the wait in TimerLoop, which catches the exception and drops its own
    // reference to the service.
    _cts.Cancel();
    _cts.Dispose();
}

}  // namespace zorez::analytics
