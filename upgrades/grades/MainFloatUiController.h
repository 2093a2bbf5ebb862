#pragma once
// A main grade whose value is a multiplier, shown as a percentage ("+25%" for 1.25).
#include <string>

#include "upgrades/grades/MultiCurrencyLevelUpUIController.h"

namespace zorez::upgrades {

class MainFloatUiController : public MultiCurrencyLevelUpUIController<float> {
public:
    // Draws once more, now with the percentage text.
    MainFloatUiController(views::hud::MainGradeUIView& view, views::hud::MainDescriptionView& descriptionView,
                          IMultiCurrencyLevelUpService<float>& levelUpService,
                          currencies::CurrencyService& currencyService)
        : MultiCurrencyLevelUpUIController(view, descriptionView, levelUpService, currencyService) {
        UpdateUI();
    }

protected:
    std::string GetLevelDataAsString(int level) const override;
};

}  // namespace zorez::upgrades
