#pragma once
// A quest whose progress is a counter in the quest save, so it survives a
// reload; every other quest computes its progress from live game state.
#include "core/resources/ResId.h"
#include "core/resources/ResVisualData.h"
#include "guidance/quests/BaseQuest.h"
#include "guidance/quests/ISetQuestCountService.h"

namespace zorez::quests {

class BaseCountQuest : public BaseQuest, public ISetQuestCountService {
public:
    std::int32_t Count() const override;
    void SetService(saves::IntCountService<QuestId>& service) override { _questCountService = &service; }

protected:
    // Adds to the saved counter, then raises OnQuestCounterUpdate.
    void Add(std::int32_t count);
    // The text of the key with the target and the resource's localised name;
    // the name is empty without visual data.
    std::string ResourceDescription(const std::string& key, const resources::ResVisualData* visualData,
                                    resources::ResId resId) const;

private:
    saves::IntCountService<QuestId>* _questCountService = nullptr;
};

}  // namespace zorez::quests
