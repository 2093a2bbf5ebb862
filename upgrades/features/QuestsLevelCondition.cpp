/*
 * Compares the quests' level with a target at the hand-over and on two quest events. Both events
 * lead to the same test, and meeting the target removes both listeners before done is reported.
 */
#include "upgrades/features/QuestsLevelCondition.h"

#include "framework/localization/LocalizationManager.h"
#include "guidance/quests/QuestsService.h"

namespace zorez::conditions {

std::string QuestsLevelCondition::GetDescription() const {
    return localization::LocalizationManager::Localize("QuestsLevelCondition", {std::to_string(_level)});
}

void QuestsLevelCondition::SetService(quests::QuestsService& service) {
    _service = &service;
    _nextLevel = service.EventStartNextLevelQuests().Add([this] { Test(); });
    _noMoreQuests = service.EventNoMoreQuests().Add([this] { Test(); });
    // Both ids must be stored by now, because a test that passes removes the two listeners at
    // once.
    Test();
}

void QuestsLevelCondition::Test() {
    if (_service->Level() < _level) return;
    OnDispose();
    OnDone();
}

void QuestsLevelCondition::OnDispose() {
    if (_service == nullptr) return;
    _service->EventStartNextLevelQuests().Remove(_nextLevel);
    _service->EventNoMoreQuests().Remove(_noMoreQuests);
    _nextLevel = _noMoreQuests = 0;
}

}  // namespace zorez::conditions
