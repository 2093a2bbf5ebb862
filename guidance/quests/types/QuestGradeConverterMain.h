#pragma once
// Done when the main grade (the profit factor) of the converter making its
// resource reaches its target level; it shows the icon of that converter's
// price-level quest.
#include "guidance/quests/types/ConverterGradeQuest.h"

namespace zorez::quests {

class QuestGradeConverterMain : public ConverterGradeQuest {
public:
    explicit QuestGradeConverterMain(resources::ResId resId = resources::ResId::Converted_1)
        : ConverterGradeQuest(resId) {}
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<QuestGradeConverterMain>(*this); }
    bool IsIconKey(const BaseQuest& key) const override;

protected:
    const char* TypeName() const override { return "QuestGradeConverterMain"; }
    upgrades::ILevelUpService<>& Grade(production::ConverterController& converter) const override;
};

}  // namespace zorez::quests
