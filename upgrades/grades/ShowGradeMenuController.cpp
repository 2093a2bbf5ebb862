/*
 * Links a stop zone to a menu. The constructor subscribes to the zone once, and that subscription
 * lasts until Dispose; Activate and Deactivate switch the zone's own listeners and show or hide
 * its view.
 */
#include "upgrades/grades/ShowGradeMenuController.h"

namespace zorez::upgrades {

ShowGradeMenuController::ShowGradeMenuController(views::player::StopZoneView* stopZoneView, const places::StopZoneFactory& zones,
                                                 views::hud::GradeMenuView& gradeMenuView)
    : _stopZoneView(stopZoneView), _gradeMenuView(&gradeMenuView), _stopZone(zones(stopZoneView, false)) {
    _stopped = _stopZone->EventPlayerStopped().Add([this] { OnPlayerStopped(); });
}

void ShowGradeMenuController::Activate() {
    _stopZone->AddListeners();
    // The view may be null, yet the zone's listeners are switched either way.
    if (auto* view = _stopZoneView.get()) view->SetActive(true);
}

void ShowGradeMenuController::Deactivate() {
    _stopZone->RemoveListeners();
    if (auto* view = _stopZoneView.get()) view->SetActive(false);
}

void ShowGradeMenuController::OnPlayerStopped() {
    if (views::hud::GradeMenuView* menu = _gradeMenuView.get()) menu->ShowMenu();
}

// The handler captures this, so it is removed before the zone is disposed. The zone object itself
// stays owned until the controller is destroyed.
void ShowGradeMenuController::Dispose() {
    _stopZone->EventPlayerStopped().Remove(_stopped);
    _stopZone->Dispose();
    _stopped = 0;
}

}  // namespace zorez::upgrades
