#pragma once
// Receives the counter service of the island's count quests after construction.
#include "core/game/ISetService.h"
#include "core/saves/IntCountService.h"
#include "core/saves/QuestId.h"

namespace zorez::quests {

class ISetQuestCountService : public virtual game::ISetService {
public:
    virtual void SetService(saves::IntCountService<QuestId>& service) = 0;
};

}  // namespace zorez::quests
