/*
 * Tells listeners of a quest's progress change which quest it was.
 */
#include "guidance/quests/BaseQuest.h"

namespace zorez::quests {

void BaseQuest::OnEvent() {
    if (OnQuestCounterUpdate.HasListeners()) OnQuestCounterUpdate.Invoke(*this);
}

}  // namespace zorez::quests
