/*
 * Fills in what the shared workers quest needs to know about the miners: their grade, their place
 * and the names that go with them. The grade comes from a borrowed service, so it is null until
 * SetService has run.
 */
#pragma once
// Done when the miners' damage grade reaches its target level.
#include "guidance/quests/types/WorkersGradeQuest.h"
#include "production/miners/ISetMinersService.h"

namespace zorez::quests {

class QuestGradeHuntersDamage : public WorkersGradeQuest, public production::ISetMinersService {
public:
    using WorkersGradeQuest::SetService;
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<QuestGradeHuntersDamage>(*this); }
    // No resource or id is compared: any two quests of this type match.
    bool IsIconKey(const BaseQuest& key) const override { return dynamic_cast<const QuestGradeHuntersDamage*>(&key) != nullptr; }
    // Joins the overloads of WorkersGradeQuest, which the using declaration keeps visible.
    void SetService(production::MinersService& service) override { _minersService = &service; }

protected:
    const char* TypeName() const override { return "QuestGradeHuntersDamage"; }
    const char* ServiceName() const override { return "MinersService"; }
    places::PlaceId Place() const override { return places::PlaceId::Miners; }
    upgrades::ILevelUpService<>* Grade() const override;

private:
    production::MinersService* _minersService = nullptr;
};

}  // namespace zorez::quests
