/*
 * Shows progression changes on two views. The service's event starts one AnimateStar coroutine per
 * change, which waits for the star, refreshes the bar and, for a level-up, opens the popup until
 * it is closed. Dispose unsubscribes and cancels the token these coroutines share.
 */
#include "core/levels/ProgressionUIController.h"

#include "engine/async/Awaiters.h"

namespace zorez::levels {

std::shared_ptr<ProgressionUIController> ProgressionUIController::Create(
    views::levels::ILevelUpMenuView& levelUpMenuView, views::levels::IProgressionView& progressionView,
    ProgressionService& progressionService) {
    // The constructor is private, so std::make_shared cannot reach it; a shared_ptr must own the
    // object for shared_from_this to work in AnimateStar.
    return std::shared_ptr<ProgressionUIController>(
        new ProgressionUIController(levelUpMenuView, progressionView, progressionService));
}

ProgressionUIController::ProgressionUIController(views::levels::ILevelUpMenuView& levelUpMenuView,
                                                 views::levels::IProgressionView& progressionView,
                                                 ProgressionService& progressionService)
    : _levelUpMenuView(&levelUpMenuView), _progressionView(&progressionView), _progressionService(&progressionService) {
    _levelUpMenuView->SetActive(false);
    _progressionService->EventProgressionChanged.Add(this, &ProgressionUIController::OnProgressionChanged);
    _progressionView->Init();
    UpdateView();
}

void ProgressionUIController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _progressionService->EventProgressionChanged.Remove(this, &ProgressionUIController::OnProgressionChanged);
    _cts.Cancel();
    _cts.Dispose();
}

void ProgressionUIController::OnProgressionChanged(const ProgressionChangeData& data) {
    engine::Forget(AnimateStar(data));
}

// Takes the data by value because the event passes a reference to a temporary, which is gone once
// the coroutine suspends.
engine::Task<> ProgressionUIController::AnimateStar(ProgressionChangeData data) {
    // Keeps the controller alive across the waits, so its destructor cannot be relied on to stop a
    // running animation; an explicit Dispose does that.
    auto self = shared_from_this();
    const engine::CancellationToken token = _cts.Token();
    co_await _progressionView->AnimateStar(data.Position);
    // The star animation takes no token, so a cancel during it is noticed only here, before the
    // views are touched again.
    token.ThrowIfCancellationRequested();
    UpdateView();
    co_await engine::Delay(kLevelUpDelay, token);
    if (!data.IsLevelUp) co_return;
    _levelUpMenuView->SetLevel(data.Level);
    // The same index the service paid from: reaching level 2 shows entry 1. Should one star raise
    // several levels, only the last one's rewards are shown.
    _levelUpMenuView->SetRewards(_progressionService->Data().GetLevelRewards(data.Level - 1));
    _levelUpMenuView->SetActive(true);
    co_await _levelUpMenuView->WaitCloseButton(token);
    token.ThrowIfCancellationRequested();
    _levelUpMenuView->SetActive(false);
}

void ProgressionUIController::UpdateView() {
    // Reads the service's current state, not the change being animated, so the bar may already
    // count stars whose animation is still running.
    _progressionView->SetProgress(_progressionService->StarsCount(), _progressionService->StarsToLevelUp(),
                                  _progressionService->Level());
    _levelUpMenuView->SetLevel(_progressionService->Level());
}

}  // namespace zorez::levels
