/*
 * Compares the held amount of one currency with a target, at the hand-over and after changes to
 * that currency. Changes to other currencies are filtered out by id before the test.
 */
#include "upgrades/features/CurrencyCondition.h"

#include "framework/localization/LocalizationManager.h"
#include "framework/numbers/FloatExtensions.h"

namespace zorez::conditions {

std::string CurrencyCondition::GetDescription() const {
    return localization::LocalizationManager::Localize("QuestCurrency",
                                                       {numbers::FloatExtensions::ToABCString(_count)});
}

void CurrencyCondition::SetService(currencies::CurrencyService& service) {
    _currencyService = &service;
    _changed = service.Changed.Add([this](const currencies::CurrencyService::ChangeEvent& change) {
        if (change.Id() == _id) Test();
    });
    Test();
}

void CurrencyCondition::Test() {
    // The bound is inclusive: with _count 100, holding 99 returns here and holding 100 goes on.
    if (_currencyService->Count(_id) < _count) return;
    // Unsubscribes before reporting, so currency changes made by EventDone listeners do not test
    // this condition again.
    OnDispose();
    OnDone();
}

void CurrencyCondition::OnDispose() {
    if (_currencyService != nullptr) _currencyService->Changed.Remove(_changed);
    _changed = 0;
}

}  // namespace zorez::conditions
