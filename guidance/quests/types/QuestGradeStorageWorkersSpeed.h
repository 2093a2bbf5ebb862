/*
 * Adapts the shared workers quest to the storage workers by naming their grade, place and service.
 * It keeps no level of its own: the grade is fetched through the borrowed service, which has to be
 * set first.
 */
#pragma once
// Done when the storage workers' walking-speed grade reaches its target level.
#include "guidance/quests/types/WorkersGradeQuest.h"
#include "production/storageworkers/ISetStorageWorkersService.h"

namespace zorez::quests {

class QuestGradeStorageWorkersSpeed : public WorkersGradeQuest, public production::ISetStorageWorkersService {
public:
    using WorkersGradeQuest::SetService;
    std::shared_ptr<BaseQuest> Clone() const override {
        return std::make_shared<QuestGradeStorageWorkersSpeed>(*this);
    }
    // The type is the whole key, since the quest carries no id or resource.
    bool IsIconKey(const BaseQuest& key) const override {
        return dynamic_cast<const QuestGradeStorageWorkersSpeed*>(&key) != nullptr;
    }
    void SetService(production::StorageWorkersService& service) override { _service = &service; }

protected:
    const char* TypeName() const override { return "QuestGradeStorageWorkersSpeed"; }
    const char* ServiceName() const override { return "StorageWorkersService"; }
    // Servers is the place id that goes with the storage workers here.
    places::PlaceId Place() const override { return places::PlaceId::Servers; }
    // Null until the service is set, so callers have to check it.
    upgrades::ILevelUpService<>* Grade() const override;

private:
    production::StorageWorkersService* _service = nullptr;
};

}  // namespace zorez::quests
