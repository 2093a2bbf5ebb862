/*
 * Counts the level of one grade shared by all cashiers. The service must be set before OnStarted,
 * which puts the watch on the grade; ending the quest only stops that watch.
 */
#pragma once
// Done when the cashiers' serve-time grade reaches its target level.
#include "guidance/quests/BaseQuest.h"
#include "guidance/quests/types/GradeLevelWatch.h"
#include "production/cashiers/ISetCashiersService.h"

namespace zorez::quests {

class QuestGradeCashierSpeed : public BaseQuest, public production::ISetCashiersService {
public:
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<QuestGradeCashierSpeed>(*this); }

    void SetService(production::CashiersService& service) override { _cashiersService = &service; }

    std::int32_t Count() const override;
    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override { _grade.Stop(); }
    engine::Task<> ShowPlace(engine::CancellationToken token) override;
    // The type alone decides, because the quest has no id or resource to tell two of them apart.
    bool IsIconKey(const BaseQuest& key) const override {
        return dynamic_cast<const QuestGradeCashierSpeed*>(&key) != nullptr;
    }

private:
    production::CashiersService* _cashiersService = nullptr;
    // Used for its notifications only; Count asks the service directly.
    GradeLevelWatch _grade;
};

}  // namespace zorez::quests
