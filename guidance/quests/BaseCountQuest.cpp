/*
 * Keeps a quest's progress in the shared counter service under the quest's own id, so Count reads
 * back what Add has written.
 */
#include "guidance/quests/BaseCountQuest.h"

#include "framework/localization/LocalizationManager.h"

namespace zorez::quests {

std::int32_t BaseCountQuest::Count() const {
    return _questCountService != nullptr ? _questCountService->GetCount(Id()) : 0;
}

// The counter changes before the event, so a listener calling IsDone sees the new count; without a
// service Count stays 0.
void BaseCountQuest::Add(std::int32_t count) {
    if (_questCountService != nullptr) _questCountService->Add(Id(), count);
    OnEvent();
}

std::string BaseCountQuest::ResourceDescription(const std::string& key, const resources::ResVisualData* visualData,
                                                resources::ResId resId) const {
    using localization::LocalizationManager;
    const std::string name = visualData != nullptr ? LocalizationManager::Localize(visualData->GetNameKey(resId)) : "";
    return LocalizationManager::Localize(key, {std::to_string(MaxCount()), name});
}

}  // namespace zorez::quests
