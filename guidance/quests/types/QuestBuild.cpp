/*
 * Reads its progress straight from the locked places service and uses the purchase event only as a
 * signal to report it. The listener lives from OnStarted to OnEnded, which has to come before the
 * quest's destruction because the callback holds a plain this.
 */
#include "guidance/quests/types/QuestBuild.h"

#include "engine/core/Log.h"
#include "framework/localization/LocalizationManager.h"
#include "upgrades/places/LockedPlacesService.h"

namespace zorez::quests {

using localization::LocalizationManager;

std::int32_t QuestBuild::Count() const {
    // A missing service reads as 0, the same as a place not yet bought.
    return _lockedPlacesService != nullptr && _lockedPlacesService->IsBought(_id) ? 1 : 0;
}

std::string QuestBuild::GetDescription() const {
    return LocalizationManager::Localize("QuestBuild", {LocalizationManager::Localize("PlaceId." + places::ToString(_id))});
}

void QuestBuild::OnStarted() {
    if (_lockedPlacesService == nullptr) {
        engine::Log::Error("QuestBuild: LockedPlacesService is null");
        return;
    }
    _bought = _lockedPlacesService->EventBought().Add([this](places::PlaceId id) { OnBought(id); });
}

void QuestBuild::OnEnded() {
    if (_lockedPlacesService != nullptr && _bought != 0) _lockedPlacesService->EventBought().Remove(_bought);
    // 0 means no listener, so a second OnEnded removes nothing.
    _bought = 0;
}

void QuestBuild::OnBought(places::PlaceId id) {
    // The event also fires for other places, which leave this quest's count as it was.
    if (id == _id) OnEvent();
}

engine::Task<> QuestBuild::ShowPlace(engine::CancellationToken token) {
    return _lockedPlacesService->ShowPlace(_id, token);
}

bool QuestBuild::IsIconKey(const BaseQuest& key) const {
    const auto* build = dynamic_cast<const QuestBuild*>(&key);
    return build != nullptr && build->_id == _id;
}

}  // namespace zorez::quests
