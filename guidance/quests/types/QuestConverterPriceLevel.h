#pragma once
// Done when the price grade of the converter making its resource reaches its target level.
#include "guidance/quests/types/ConverterGradeQuest.h"

namespace zorez::quests {

class QuestConverterPriceLevel : public ConverterGradeQuest {
public:
    explicit QuestConverterPriceLevel(resources::ResId resId = resources::ResId::Converted_1)
        : ConverterGradeQuest(resId) {}
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<QuestConverterPriceLevel>(*this); }
    bool IsIconKey(const BaseQuest& key) const override;

protected:
    const char* TypeName() const override { return "QuestConverterPriceLevel"; }
    upgrades::ILevelUpService<>& Grade(production::ConverterController& converter) const override;
};

}  // namespace zorez::quests
