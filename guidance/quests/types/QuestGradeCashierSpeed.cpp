/*
 * Tracks a grade that belongs to the cashiers service as a whole, so there is no single cashier to
 * find or wait for. OnStarted only has to watch it.
 */
#include "guidance/quests/types/QuestGradeCashierSpeed.h"

#include "engine/core/Log.h"
#include "framework/localization/LocalizationManager.h"
#include "production/cashiers/CashiersService.h"

namespace zorez::quests {

std::int32_t QuestGradeCashierSpeed::Count() const {
    // Read from the service rather than from _grade, so the level is right even before the quest
    // starts; without a service it is 0.
    return _cashiersService != nullptr ? _cashiersService->ServeTimeLevelUpService().CurrentLevel() : 0;
}

std::string QuestGradeCashierSpeed::GetDescription() const {
    return localization::LocalizationManager::Localize("QuestGradeCashierSpeed", {std::to_string(MaxCount())});
}

void QuestGradeCashierSpeed::OnStarted() {
    if (_cashiersService == nullptr) {
        engine::Log::Error("QuestGradeCashierSpeed: CashiersService is null");
        return;
    }
    _grade.Watch(_cashiersService->ServeTimeLevelUpService(), [this] { OnEvent(); });
}

engine::Task<> QuestGradeCashierSpeed::ShowPlace(engine::CancellationToken token) {
    return _cashiersService->ShowCashiersGradePlace(token);
}

}  // namespace zorez::quests
