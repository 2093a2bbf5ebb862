/*
 * Ties a quest to one place while the bought state itself stays in the locked places service. The
 * service must be set before OnStarted, which otherwise logs an error and listens to nothing;
 * OnEnded then undoes the subscription.
 */
#pragma once
// Done when its place is bought.
#include "core/saves/PlaceId.h"
#include "guidance/quests/BaseQuest.h"
#include "upgrades/places/ISetLockedPlacesService.h"

namespace zorez::quests {

class QuestBuild : public BaseQuest, public lockedplaces::ISetLockedPlacesService {
public:
    explicit QuestBuild(places::PlaceId id = places::PlaceId::Undefined) : _id(id) {}
    // The copy keeps the place id and points at the same service, which neither quest owns.
    std::shared_ptr<BaseQuest> Clone() const override { return std::make_shared<QuestBuild>(*this); }

    places::PlaceId PlaceId() const { return _id; }
    void SetService(lockedplaces::LockedPlacesService& service) override { _lockedPlacesService = &service; }

    std::int32_t Count() const override;
    std::string GetDescription() const override;
    void OnStarted() override;
    void OnEnded() override;
    engine::Task<> ShowPlace(engine::CancellationToken token) override;
    bool IsIconKey(const BaseQuest& key) const override;

private:
    void OnBought(places::PlaceId id);

    places::PlaceId _id;
    lockedplaces::LockedPlacesService* _lockedPlacesService = nullptr;
    // The id needed to remove the purchase listener; 0 while there is none.
    engine::ListenerId _bought = 0;
};

}  // namespace zorez::quests
