/*
 * Sells the next island for one currency and reports whether it can be paid. Each change of that
 * currency passes through OnCurrencyChanged to the listeners, while TryBuyLevel spends, raises the
 * saved level, resets the island saves and announces the purchase, in that order.
 */
#include "core/levels/LevelsService.h"

namespace zorez::levels {

LevelsService::LevelsService(saves::IResetLevelSaves& toResetSaves, LevelsSave& save,
                             const LevelsStaticData& staticData, currencies::CurrencyService& currencyService,
                             currencies::CurrencyId currencyId)
    : _toResetSaves(&toResetSaves),
      _save(&save),
      _staticData(&staticData),
      _currencyService(&currencyService),
      _currencyId(currencyId) {
    _currencyService->Changed.Add(this, &LevelsService::OnCurrencyChanged);
}

bool LevelsService::TryBuyLevel() {
    if (_isLevelBought) return false;
    // Set before the spend, so that the change it announces already says no.
    _isLevelBought = true;
    if (!_currencyService->TrySpend(_currencyId, NextLevelPrice())) {
        // Taken back after a refusal, so that a later try can succeed.
        _isLevelBought = false;
        return false;
    }
    // Raised after the spend, because the price is read from the current level, and before the
    // event, so that it carries the new island's data.
    _save->Level += 1;
    _toResetSaves->ResetLevelSaves();
    if (EventBuyLevel.HasListeners()) EventBuyLevel.Invoke(CurrentLevelData());
    return true;
}

void LevelsService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Stops the currency service from calling an object that is being destroyed.
    _currencyService->Changed.Remove(this, &LevelsService::OnCurrencyChanged);
    EventCanPayLevelChanged.Clear();
    EventBuyLevel.Clear();
}

void LevelsService::OnCurrencyChanged(const currencies::CurrencyService::ChangeEvent& change) {
    // Changes of other currencies cannot alter the answer and are ignored.
    if (change.Id() != _currencyId) return;
    if (EventCanPayLevelChanged.HasListeners()) EventCanPayLevelChanged.Invoke(IsCanBuyLevel());
}

}  // namespace zorez::levels
