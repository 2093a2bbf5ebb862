/*
 * Picks the converter's price multiplier grade for the base quest to watch.
 */
#include "guidance/quests/types/QuestGradeConverterMain.h"

#include "guidance/quests/types/QuestConverterPriceLevel.h"
#include "production/converters/ConverterController.h"

namespace zorez::quests {

// The key looked for is a price-level quest of the same resource, so a key of this quest's own
// type does not match.
bool QuestGradeConverterMain::IsIconKey(const BaseQuest& key) const {
    const auto* price = dynamic_cast<const QuestConverterPriceLevel*>(&key);
    return price != nullptr && price->ResId() == ResId();
}

upgrades::ILevelUpService<>& QuestGradeConverterMain::Grade(production::ConverterController& converter) const {
    return converter.PriceMultiplierLevelUpService();
}

}  // namespace zorez::quests
