/*
 * Lets a test raise events by hand: the getters return references to public members, so invoking a
 * member reaches whoever subscribed through the interface. The quest numbers are plain fields read
 * at the moment of the call, so a test may set them after the service under test was built. A fake
 * has to outlive the listeners that use its events.
 */
#pragma once
// Event sources standing in for the places and quests services.
#include "core/analytics/ILockedPlacesEvents.h"
#include "core/analytics/IQuestsEvents.h"

namespace zorez::analytics::testing {

class FakePlaces final : public ILockedPlacesEvents {
public:
    engine::Event<places::PlaceId>& EventUnlocked() override { return unlocked; }
    engine::Event<places::PlaceId>& EventBought() override { return bought; }

    engine::Event<places::PlaceId> unlocked, bought;
};

class FakeQuests final : public IQuestsEvents {
public:
    engine::Event<quests::QuestId>& EventQuestStarted() override { return started; }
    engine::Event<quests::QuestId>& EventQuestCompleted() override { return completed; }
    engine::Event<quests::QuestId>& EventQuestRewarded() override { return rewarded; }
    engine::Event<>& EventQuestsPackStarted() override { return packStarted; }
    engine::Event<>& EventQuestsPackFinished() override { return packFinished; }
    int Level() const override { return level; }
    int CurrentQuestsCountDone() const override { return done; }

    engine::Event<quests::QuestId> started, completed, rewarded;
    engine::Event<> packStarted, packFinished;
    int level = 0;
    int done = 0;
};

}  // namespace zorez::analytics::testing
