/*
 * Turns the cashiers' sales of one chosen resource into quest progress. The cashiers' service has
 * to be set before OnStarted, which listens to it until OnEnded, while the visual data is used for
 * the description.
 */
#pragma once
// Counts every sale of its resource at the cashier desks into its saved counter.
#include "core/resources/ISetResVisualData.h"
#include "core/resources/ResId.h"
#include "guidance/quests/BaseCountQuest.h"
#include "production/cashiers/ISetCashiersService.h"

namespace zorez::quests {

class QuestSell : public BaseCountQuest, public production::ISetCashiersService, public resources::ISetResVisualData {
public:
    explicit QuestSell(resources::ResId resId = resources::ResId::Converted_1) : _resId(resId) {}
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<QuestSell>(*this); }

    resources::ResId ResId() const { return _resId; }
    using BaseCountQuest::SetService;
    // The using-declaration above keeps the base's SetService overloads visible, which the two
    // declared here would otherwise hide.
    void SetService(production::CashiersService& service) override { _cashiersService = &service; }
    void SetService(const resources::ResVisualData& service) override { _resVisualData = &service; }

    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override;
    engine::Task<> ShowPlace(engine::CancellationToken token) override;
    // Matches a sell quest of the same resource; progress and target are not compared.
    bool IsIconKey(const BaseQuest& key) const override;

private:
    resources::ResId _resId;
    production::CashiersService* _cashiersService = nullptr;
    const resources::ResVisualData* _resVisualData = nullptr;
    // Zero while no listener is attached.
    engine::ListenerId _sold = 0;
};

}  // namespace zorez::quests
