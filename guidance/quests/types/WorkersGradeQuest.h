#pragma once
// A quest on the level of one grade of the island's hired workers. Its
// progress reads the grade's level whenever asked; it is shown through the
// camera of the workers' place.
#include <string>

#include "core/saves/PlaceId.h"
#include "guidance/quests/BaseQuest.h"
#include "guidance/quests/types/GradeLevelWatch.h"
#include "upgrades/places/ISetLockedPlacesService.h"

namespace zorez::quests {

class WorkersGradeQuest : public BaseQuest, public lockedplaces::ISetLockedPlacesService {
public:
    void SetService(lockedplaces::LockedPlacesService& service) override { _lockedPlacesService = &service; }

    std::int32_t Count() const override;
    // The type's key with the target level.
    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override { _grade.Stop(); }
    // The workers' place camera for 3 s of game time.
    engine::Task<> ShowPlace(engine::CancellationToken token) override;

protected:
    WorkersGradeQuest() = default;
    WorkersGradeQuest(const WorkersGradeQuest&) = default;

    // The type's name: its localisation key and the prefix of its log lines.
    virtual const char* TypeName() const = 0;
    // The name of the workers' service in the log line of a quest without it.
    virtual const char* ServiceName() const = 0;
    virtual places::PlaceId Place() const = 0;
    // The grade counted; none while the workers' service is not set.
    virtual upgrades::ILevelUpService<>* Grade() const = 0;

private:
    lockedplaces::LockedPlacesService* _lockedPlacesService = nullptr;
    GradeLevelWatch _grade;
};

}  // namespace zorez::quests
