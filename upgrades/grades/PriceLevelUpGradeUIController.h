#pragma once
// The converter price row: shows each level's price times the live multiplier,
// truncated. Refresh redraws after the multiplier changed.
#include <string>

#include "framework/async/Delegates.h"
#include "upgrades/grades/LevelUpGradeUIController.h"

namespace zorez::upgrades {

class PriceLevelUpGradeUIController : public LevelUpGradeUIController<numbers::BigValue> {
public:
    PriceLevelUpGradeUIController(views::hud::GradeUIView& gradeUIView,
                                  ISingleLevelUpService<numbers::BigValue>& levelUpService,
                                  tools::Delegates::GetFloat multiplierProvider,
                                  currencies::CurrencyService& currencyService);

    void Refresh() { UpdateUI(); }

protected:
    std::string GetLevelDataAsString(int level) const override;

private:
    tools::Delegates::GetFloat _multiplierProvider;
};

}  // namespace zorez::upgrades
