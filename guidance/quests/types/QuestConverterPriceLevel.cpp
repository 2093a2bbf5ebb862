/*
 * Picks the converter's price grade for the base quest to watch, and matches icons by quest type
 * and resource, whatever the target level.
 */
#include "guidance/quests/types/QuestConverterPriceLevel.h"

#include "production/converters/ConverterController.h"

namespace zorez::quests {

bool QuestConverterPriceLevel::IsIconKey(const BaseQuest& key) const {
    const auto* price = dynamic_cast<const QuestConverterPriceLevel*>(&key);
    return price != nullptr && price->ResId() == ResId();
}

upgrades::ILevelUpService<>& QuestConverterPriceLevel::Grade(production::ConverterController& converter) const {
    return converter.PriceLevelUpService();
}

}  // namespace zorez::quests
