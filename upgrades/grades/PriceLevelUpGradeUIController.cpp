/*
 * Makes the row's value text from the level's value and a multiplier fetched anew for each text,
 * so a changed multiplier shows only at the next redraw.
 */
#include "upgrades/grades/PriceLevelUpGradeUIController.h"

#include "core/currencies/Price.h"

namespace zorez::upgrades {

PriceLevelUpGradeUIController::PriceLevelUpGradeUIController(
    views::hud::GradeUIView& gradeUIView, ISingleLevelUpService<numbers::BigValue>& levelUpService,
    tools::Delegates::GetFloat multiplierProvider, currencies::CurrencyService& currencyService)
    : LevelUpGradeUIController(gradeUIView, levelUpService, currencyService),
      _multiplierProvider(std::move(multiplierProvider)) {
    // The base constructor drew with the base text, before _multiplierProvider existed; this draw
    // uses the override.
    UpdateUI();
}

std::string PriceLevelUpGradeUIController::GetLevelDataAsString(int level) const {
    // Without a provider the value is shown times 1.
    const float multiplier = _multiplierProvider ? _multiplierProvider() : 1.f;
    // The currency id never reaches the text; the Price is made for its multiplication.
    const currencies::Price value(currencies::CurrencyId::Soft, LevelUpService().GetLevelData(level));
    return numbers::FloatExtensions::ToABCString(value.GetMultipliedPrice(multiplier).Amount());
}

}  // namespace zorez::upgrades
