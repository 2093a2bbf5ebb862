#pragma once
// Opens a grade menu when the player stops in its zone. The zone is silent
// until Activate; Deactivate silences and hides it again.
#include <memory>

#include "core/hud/GradeMenuView.h"
#include "engine/scene/Ref.h"
#include "hunt/views/player/StopZoneView.h"
#include "upgrades/places/IStopZone.h"

namespace zorez::upgrades {

class ShowGradeMenuController {
public:
    ShowGradeMenuController(views::player::StopZoneView* stopZoneView, const places::StopZoneFactory& zones,
                            views::hud::GradeMenuView& gradeMenuView);
    ShowGradeMenuController(const ShowGradeMenuController&) = delete;
    ShowGradeMenuController& operator=(const ShowGradeMenuController&) = delete;

    void Activate();
    void Deactivate();
    void Dispose();

private:
    void OnPlayerStopped();

    engine::Ref<views::player::StopZoneView> _stopZoneView;
    engine::Ref<views::hud::GradeMenuView> _gradeMenuView;
    std::unique_ptr<places::IStopZone> _stopZone;
    engine::ListenerId _stopped = 0;
};

}  // namespace zorez::upgrades
