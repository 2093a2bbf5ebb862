#pragma once
// The HUD's player-upgrade panel: the list of the upgrade sequence (reached
// rows lit), the next upgrade with its price, the parameters' values, the
// energy points, and the open, close and level-up buttons.
#include <memory>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/hud/PlayerGradeUIView.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "hunt/player/PlayerGradesController.h"
#include "hunt/player/PlayerStaticData.h"

namespace zorez::player {

class PlayerGradeUIController {
public:
    static constexpr float kScrollDuration = 1.4f;
    static constexpr float kCountDuration = 0.4f;
    // Up to this many upgrades the list stays at its start.
    static constexpr int kScrollFromLevel = 4;

    // Builds the rows, draws the panel and shows only its open button. The
    // controller, the static data and the currency service outlive it.
    PlayerGradeUIController(PlayerGradesController& gradesController, views::hud::PlayerGradeUIView& view,
                            std::shared_ptr<const PlayerStaticData> staticData,
                            currencies::CurrencyService& currencyService);
    ~PlayerGradeUIController() { Dispose(); }
    PlayerGradeUIController(const PlayerGradeUIController&) = delete;
    PlayerGradeUIController& operator=(const PlayerGradeUIController&) = delete;

    views::hud::PlayerGradeUIView& View() const { return *_view; }
    // The next upgrade is paid for and is not past the sequence.
    bool IsCanLevelUp() const;
    void SetButtonActive(bool isActive);
    void Dispose();

private:
    void CreateLevelViews();
    void UpdateUi();
    void UpdateButtonState();
    void ScrollToPosition(int level);
    void OnCurrencyChanged(const currencies::CurrencyService::ChangeEvent& change);
    void OnOpenClicked();
    void OnCloseTapped();
    void OnLevelUpClicked();

    PlayerGradesController* _gradesController;
    engine::Ref<views::hud::PlayerGradeUIView> _view;
    std::shared_ptr<const PlayerStaticData> _staticData;
    currencies::CurrencyService* _currencyService;
    std::vector<engine::Ref<views::hud::PlayerGradeLevelView>> _levelViews;
    engine::ListenerId _closeListener = 0;
    engine::ListenerId _openListener = 0;
    engine::ListenerId _levelUpListener = 0;
    bool _disposed = false;
};

}  // namespace zorez::player
