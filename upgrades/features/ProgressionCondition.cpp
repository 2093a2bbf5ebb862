/*
 * Compares the progression level with a target at the hand-over and on progression changes, and
 * stops listening once the target is reached.
 */
#include "upgrades/features/ProgressionCondition.h"

#include <string>

#include "core/levels/ProgressionService.h"
#include "framework/localization/LocalizationManager.h"

namespace zorez::conditions {

std::string ProgressionCondition::GetDescription() const {
    return localization::LocalizationManager::Localize("ProgressionCondition", {std::to_string(_levelToReach)});
}

void ProgressionCondition::SetService(levels::ProgressionService& service) {
    // Drops the listener on a previously given service, so a repeated call does not leave two; on
    // the first call there is no service and just the id is reset.
    OnDispose();
    _progressionService = &service;
    _changed = service.EventProgressionChanged.Add([this](const levels::ProgressionChangeData&) { Test(); });
    Test();
}

void ProgressionCondition::Test() {
    // With _levelToReach 3, level 2 returns here and level 3 or higher is met.
    if (_progressionService->Level() < _levelToReach) return;
    OnDispose();
    OnDone();
}

void ProgressionCondition::OnDispose() {
    if (_progressionService != nullptr) _progressionService->EventProgressionChanged.Remove(_changed);
    _changed = 0;
}

}  // namespace zorez::conditions
