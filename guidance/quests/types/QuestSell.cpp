/*
 * Feeds cashier sales into a quest's counter through one listener that is attached in OnStarted
 * and removed in OnEnded. The listener captures this object, so it has to be removed before the
 * object goes away.
 */
#include "guidance/quests/types/QuestSell.h"

#include "engine/core/Log.h"
#include "production/cashiers/CashiersService.h"

namespace zorez::quests {

std::string QuestSell::GetDescription() const { return ResourceDescription("QuestSell", _resVisualData, _resId); }

void QuestSell::OnStarted() {
    if (_cashiersService == nullptr) {
        engine::Log::Error("QuestSell: CashiersService is null");
        return;
    }
    _sold = _cashiersService->EventSell.Add([this](const resources::ResCount& sale) {
        // A sale of 3 of this resource adds 3; other resources and amounts of zero or less add
        // nothing.
        if (sale.Id() == _resId && sale.Count() > 0) Add(sale.Count());
    });
}

void QuestSell::OnEnded() {
    // A zero id means OnStarted attached nothing, so there is nothing to remove.
    if (_cashiersService != nullptr && _sold != 0) _cashiersService->EventSell.Remove(_sold);
    _sold = 0;
}

engine::Task<> QuestSell::ShowPlace(engine::CancellationToken token) {
    return _cashiersService->ShowCashiersGradePlace(token);
}

bool QuestSell::IsIconKey(const BaseQuest& key) const {
    const auto* sell = dynamic_cast<const QuestSell*>(&key);
    return sell != nullptr && sell->_resId == _resId;
}

}  // namespace zorez::quests
