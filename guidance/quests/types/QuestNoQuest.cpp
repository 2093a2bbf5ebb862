/*
 * Shows no place: the task is already complete, so a caller goes straight on.
 */
#include "guidance/quests/types/QuestNoQuest.h"

namespace zorez::quests {

engine::Task<> QuestNoQuest::ShowPlace(engine::CancellationToken) { return engine::Task<>::CompletedTask(); }

}  // namespace zorez::quests
