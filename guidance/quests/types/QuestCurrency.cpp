/*
 * Measures a quest by the balance held now, not by what was earned since the start. Done state and
 * progress text are read from the currency service on demand, and the change listener only tells
 * the quest that they may differ.
 */
#include "guidance/quests/types/QuestCurrency.h"

#include "core/currencies/CurrencyService.h"
#include "engine/core/Log.h"
#include "framework/localization/LocalizationManager.h"

namespace zorez::quests {

bool QuestCurrency::IsDone() const {
    // Reaching the target exactly is enough: with a target of 100, 99 is not done and 100 is.
    // Spending back below it makes this false again.
    return _currencyService != nullptr && _currencyService->Count(_currencyId) >= _maxCurrencyCount;
}

std::string QuestCurrency::CountText() const {
    const numbers::BigValue held = _currencyService != nullptr ? _currencyService->Count(_currencyId) : numbers::BigValue(0);
    return held.ToCompactString();
}

std::string QuestCurrency::GetDescription() const {
    return localization::LocalizationManager::Localize("QuestCurrency", {_maxCurrencyCount.ToCompactString()});
}

void QuestCurrency::OnStarted() {
    if (_currencyService == nullptr) {
        engine::Log::Error("QuestCurrency: CurrencyService is null");
        return;
    }
    _changed = _currencyService->Changed.Add([this](const currencies::CurrencyService::ChangeEvent& change) {
        // Decreases are reported as well as gains, so the shown amount follows both.
        if (change.Id() == _currencyId) OnEvent();
    });
}

void QuestCurrency::OnEnded() {
    if (_currencyService != nullptr && _changed != 0) _currencyService->Changed.Remove(_changed);
    _changed = 0;
}

// A currency has no place to show, so the task is already complete.
engine::Task<> QuestCurrency::ShowPlace(engine::CancellationToken) { return engine::Task<>::CompletedTask(); }

// The target is left out of the comparison, so one icon serves every amount of the same currency.
bool QuestCurrency::IsIconKey(const BaseQuest& key) const {
    const auto* currency = dynamic_cast<const QuestCurrency*>(&key);
    return currency != nullptr && currency->_currencyId == _currencyId;
}

}  // namespace zorez::quests
