#pragma once
// Drives the progression bar and the level-up popup: each change flies a star
// into the bar, updates it and, 0.5 s of game time later, shows the popup for a
// level reached (the rewards were paid when the level was reached) until its
// close button is pressed. Several animations may run at once.
#include <memory>

#include "core/levels/ILevelUpMenuView.h"
#include "core/levels/IProgressionView.h"
#include "core/levels/ProgressionService.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"

namespace zorez::levels {

class ProgressionUIController : public std::enable_shared_from_this<ProgressionUIController> {
public:
    static constexpr float kLevelUpDelay = 0.5f;

    // The views and the service outlive the controller's Dispose.
    static std::shared_ptr<ProgressionUIController> Create(views::levels::ILevelUpMenuView& levelUpMenuView,
                                                           views::levels::IProgressionView& progressionView,
                                                           ProgressionService& progressionService);
    ~ProgressionUIController() { Dispose(); }

    void Dispose();

private:
    ProgressionUIController(views::levels::ILevelUpMenuView& levelUpMenuView,
                            views::levels::IProgressionView& progressionView, ProgressionService& progressionService);

    void OnProgressionChanged(const ProgressionChangeData& data);
    engine::Task<> AnimateStar(ProgressionChangeData data);
    void UpdateView();

    views::levels::ILevelUpMenuView* _levelUpMenuView;
    views::levels::IProgressionView* _progressionView;
    ProgressionService* _progressionService;
    engine::CancellationTokenSource _cts;
    bool _disposed = false;
};

}  // namespace zorez::levels
