/*
 * Enabling the component shows the cheats panel, and disabling it hides the panel again.
 */
#include "framework/cheats/CheatPanelShowHide.h"

#include "framework/cheats/CheatManager.h"

namespace zorez::cheats {

void CheatPanelShowHide::OnEnable() {
    CheatManager::Show();
}

void CheatPanelShowHide::OnDisable() {
    CheatManager::Hide();
}

}  // namespace zorez::cheats
