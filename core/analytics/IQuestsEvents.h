#pragma once
// What the autosave and the analytics hear from the island's quests, and the
// quest figures the analytics events carry.
#include "core/saves/QuestId.h"
#include "engine/core/Event.h"

namespace zorez::analytics {

class IQuestsEvents {
public:
    virtual ~IQuestsEvents() = default;
    virtual engine::Event<quests::QuestId>& EventQuestStarted() = 0;
    virtual engine::Event<quests::QuestId>& EventQuestCompleted() = 0;
    virtual engine::Event<quests::QuestId>& EventQuestRewarded() = 0;
    virtual engine::Event<>& EventQuestsPackStarted() = 0;
    virtual engine::Event<>& EventQuestsPackFinished() = 0;
    // The index of the current quest pack, from 0.
    virtual int Level() const = 0;
    // The done quests of the current pack.
    virtual int CurrentQuestsCountDone() const = 0;
};

}  // namespace zorez::analytics
