#pragma once
// A quest on the level of one grade of the converter making its resource. The
// grade is found when the quest starts (or when the converter arrives while it
// runs), so its progress reads 0 until then.
#include <string>

#include "core/resources/ResId.h"
#include "guidance/quests/BaseQuest.h"
#include "guidance/quests/types/ConverterQuestBinding.h"
#include "guidance/quests/types/GradeLevelWatch.h"
#include "production/converters/ISetConverterService.h"

namespace zorez::quests {

class ConverterGradeQuest : public BaseQuest, public production::ISetConverterService {
public:
    resources::ResId ResId() const { return _resId; }
    void SetService(production::ConvertersService& service) override { _convertersService = &service; }

    std::int32_t Count() const override { return _grade.Level(); }
    // The type's key with the machine's localised name and the target level.
    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override;
    engine::Task<> ShowPlace(engine::CancellationToken token) override;

protected:
    explicit ConverterGradeQuest(resources::ResId resId) : _resId(resId) {}
    ConverterGradeQuest(const ConverterGradeQuest&) = default;

    // The type's name: its localisation key and the prefix of its log lines.
    virtual const char* TypeName() const = 0;
    virtual upgrades::ILevelUpService<>& Grade(production::ConverterController& converter) const = 0;

private:
    resources::ResId _resId;
    production::ConvertersService* _convertersService = nullptr;
    ConverterQuestBinding _binding;
    GradeLevelWatch _grade;
};

}  // namespace zorez::quests
