/*
 * Runs the cookie batches from a single loop that either throws or watches the refill timer,
 * depending on the saved count. Initialize must be called to start it, and sets up a trigger that
 * shows or hides the timer as the player comes and goes. Count and last throw time live in the
 * save, so a batch carries over between runs. Dispose cancels the loop and the throws in flight
 * through their shared token.
 */
#include "hunt/spawners/CookieSpawnService.h"

#include <cmath>

#include "engine/async/Awaiters.h"

namespace zorez::spawners {

CookieSpawnService::CookieSpawnService(saves::CookieSave& save, const CookieStaticData& staticData,
                                       ICookieSpawnerView& view,
                                       std::shared_ptr<player::PlayerMoveController> moveController,
                                       givers::GiversGenerationService& giversService)
    : _save(&save),
      _staticData(&staticData),
      _view(&view),
      _moveController(std::move(moveController)),
      _giversService(&giversService),
      _cts(std::make_unique<engine::CancellationTokenSource>()) {
    _view->Initialize();
}

CookieSpawnService::~CookieSpawnService() {
    Dispose();
}

void CookieSpawnService::Initialize() {
    // The trigger pointer stays set after Dispose, so a disposed spawner cannot be started again.
    if (_plantTrigger || !_cts)
        return;
    // The lambda captures the view and not the service, so the trigger's poll never reaches the
    // service for its centre.
    ICookieSpawnerView* view = _view;
    _plantTrigger = player::PlayerTrigger::Create(
        _moveController, [view] { return view->Position(); }, view->Range() * TriggerRangeFactor,
        TriggerInterval);
    _plantTrigger->EventPlayerEnter.Add(this, &CookieSpawnService::OnPlayerEnter);
    _plantTrigger->EventPlayerExit.Add(this, &CookieSpawnService::OnPlayerExit);
    _plantTrigger->Activate();
    // Unlike CheckTimer this does not ask whether the batch is empty: after a long enough break a
    // half-used batch is full again too.
    if (SavedUtcTime::Now() - LastSpawnTime() >= Cooldown())
        _save->CountLeft = _staticData->MaxCount();
    _view->SetTimerActive(false);
    engine::Forget(SpawnLoop(this, _cts->Token()));
}

void CookieSpawnService::Dispose() {
    if (_plantTrigger) {
        _plantTrigger->EventPlayerEnter.Remove(this, &CookieSpawnService::OnPlayerEnter);
        _plantTrigger->EventPlayerExit.Remove(this, &CookieSpawnService::OnPlayerExit);
        _plantTrigger->Dispose();
    }
    if (!_cts)
        return;
    _cts->Cancel();
    _cts->Dispose();
    _cts.reset();
}

// Touches the service only while its token is not cancelled; disposal cancels.
engine::Task<> CookieSpawnService::SpawnLoop(CookieSpawnService* self, engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        // With 3 cookies and an interval of 1.5 s, unblocked throws come at 0, 1.5 and 3 s, and
        // the first timer check at 4.5 s.
        if (self->_save->CountLeft > 0) {
            self->TrySpawn();
            co_await engine::Delay(self->_staticData->SpawnInterval(), token);
        } else {
            self->CheckTimer();
            co_await engine::Delay(TimerCheckInterval, token);
        }
    }
}

void CookieSpawnService::TrySpawn() {
    // A blocked attempt uses up no cookie and leaves the last throw time alone; the loop tries
    // again after the interval.
    if (_giversService->Count(_staticData->GiverId()) >= _staticData->MaxVisibleCount())
        return;
    engine::Forget(Throw(this, _cts->Token()));
    // The cookie is counted when thrown, not when it lands, and each throw restarts the cooldown.
    _save->LastSpawnTime = SavedUtcTime::Format(SavedUtcTime::Now());
    if (--_save->CountLeft <= 0)
        _view->SetTimerActive(true);
}

engine::Task<> CookieSpawnService::Throw(CookieSpawnService* self, engine::CancellationToken token) {
    const engine::Vector3 landing = co_await self->_view->PlaySpawnAnimation(token);
    // The animation may return after a cancellation, when the service may be gone, so the token is
    // tested before self is used.
    if (token.IsCancellationRequested())
        co_return;
    self->_giversService->CreateNewGiver(self->_staticData->GiverId(), landing);
}

void CookieSpawnService::CheckTimer() {
    const std::chrono::seconds elapsed = SavedUtcTime::Now() - LastSpawnTime();
    if (elapsed >= Cooldown()) {
        // The loop sees the new count on its next pass and goes back to throwing.
        _save->CountLeft = _staticData->MaxCount();
        _view->SetTimerActive(false);
    } else {
        _view->UpdateTimer(Cooldown() - elapsed);
    }
}

std::chrono::seconds CookieSpawnService::Cooldown() const {
    // Rounds to whole seconds: 180 minutes give 10800 s, and 0.01 minutes (0.6 s) give 1 s.
    return std::chrono::seconds(
        static_cast<std::int64_t>(std::llround(_staticData->CooldownMinutes() * 60.f)));
}

void CookieSpawnService::OnPlayerEnter() {
    if (_save->CountLeft <= 0)
        _view->SetTimerActive(true);
}

void CookieSpawnService::OnPlayerExit() {
    if (_save->CountLeft <= 0)
        _view->SetTimerActive(false);
}

}  // namespace zorez::spawners
