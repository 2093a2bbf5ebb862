#pragma once
// Runs the island's current quest pack (the pack whose number is the saved
// quest level): starts its quests, hears their progress, grants a quest's
// star when it is rewarded and moves on to the next pack once every quest of
// the pack is done and rewarded. Events are raised synchronously inside the
// operation that causes them, each only when someone listens.
#include <memory>
#include <vector>

#include "core/analytics/IQuestsEvents.h"
#include "core/currencies/Price.h"
#include "core/levels/ProgressionService.h"
#include "core/saves/IntCountService.h"
#include "core/saves/QuestsSaveData.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"
#include "guidance/quests/QuestsStaticData.h"

namespace zorez::quests {

class QuestsService : public analytics::IQuestsEvents {
public:
    // Makes the asset's runtime quests; starts none. The arguments outlive the service.
    QuestsService(saves::QuestsSaveData& saveData, const QuestsStaticData& staticData,
                  levels::ProgressionService& progressionService);
    ~QuestsService() override = default;
    QuestsService(const QuestsService&) = delete;
    QuestsService& operator=(const QuestsService&) = delete;

    engine::Event<>& EventAllQuestsDone() { return _eventAllQuestsDone; }
    engine::Event<>& EventNoMoreQuests() { return _eventNoMoreQuests; }
    engine::Event<>& EventStartNextLevelQuests() { return _eventStartNextLevelQuests; }
    engine::Event<>& EventQuestsPackStarted() override { return _eventQuestsPackStarted; }
    engine::Event<>& EventQuestsPackFinished() override { return _eventQuestsPackFinished; }
    engine::Event<QuestId>& EventQuestStarted() override { return _eventQuestStarted; }
    engine::Event<QuestId>& EventQuestCompleted() override { return _eventQuestCompleted; }
    engine::Event<QuestId>& EventQuestRewarded() override { return _eventQuestRewarded; }
    engine::Event<QuestId>& EventQuestCounterUpdate() { return _eventQuestCounterUpdate; }

    saves::IntCountService<QuestId>& CountService() { return *_countService; }
    const QuestsStaticData& StaticData() const { return *_staticData; }
    int Level() const override { return _saveData->Level(); }
    int LevelsCount() const { return _staticData->GetLevelsCount(); }
    bool IsNoMoreQuests() const { return Level() >= LevelsCount(); }

    // The current pack's ids: the asset's own list.
    const std::vector<QuestId>& GetCurrentQuestRewards() const { return _staticData->GetQuestsByLevel(Level()); }
    std::vector<QuestId> GetCurrentQuestsIds() const { return GetCurrentQuestRewards(); }
    std::vector<QuestsStaticData::QuestPtr> GetCurrentQuests() const;
    int CurrentQuestsCount() const { return static_cast<int>(GetCurrentQuestRewards().size()); }
    int CurrentQuestsCountDone() const override;
    int CurrentQuestsCountIsRewarded() const;
    bool IsAllCurrentQuestsDone() const { return CurrentQuestsCountDone() >= CurrentQuestsCount(); }
    bool IsAllCurrentQuestsRewarded() const { return CurrentQuestsCountIsRewarded() >= CurrentQuestsCount(); }
    // The pack reward of the current level, or of the given one; none without rewards.
    const std::vector<currencies::Price>* GetReward() const { return GetReward(Level()); }
    const std::vector<currencies::Price>* GetReward(int level) const { return _staticData->GetReward(level); }

    BaseQuest& GetQuest(QuestId id) const { return *_staticData->GetQuest(id); }
    // A rewarded quest stays done, whatever its service says later (money spent).
    bool IsDone(QuestId id) const { return IsRewarded(id) || GetQuest(id).IsDone(); }
    bool IsRewarded(QuestId id) const { return _saveData->IsRewarded(id); }

    // Starts the quests of the current pack that are not done yet.
    void StartCurrentQuests();
    // Grants the star of a done quest not yet rewarded, flying from the world position.
    void MarkAsRewarded(QuestId id, engine::Vector3 starPosition);
    // Finishes the current pack and starts the next one, once every quest of
    // the pack is done and rewarded.
    void StartNextQuests();
    // Shows where the quest is done: the quest's own ShowPlace.
    engine::Task<> FindQuestInLevel(QuestId id, engine::CancellationToken token);

    // Detaches every quest of the current pack.
    void Dispose();

private:
    void OnQuestCounterUpdate(BaseQuest& quest);
    void ClearCurrentQuests();

    const QuestsStaticData* _staticData;
    levels::ProgressionService* _progressionService;
    saves::QuestsSaveData* _saveData;
    std::unique_ptr<saves::IntCountService<QuestId>> _countService;
    engine::Event<> _eventAllQuestsDone;
    engine::Event<> _eventNoMoreQuests;
    engine::Event<> _eventStartNextLevelQuests;
    engine::Event<> _eventQuestsPackStarted;
    engine::Event<> _eventQuestsPackFinished;
    engine::Event<QuestId> _eventQuestStarted;
    engine::Event<QuestId> _eventQuestCompleted;
    engine::Event<QuestId> _eventQuestRewarded;
    engine::Event<QuestId> _eventQuestCounterUpdate;
};

}  // namespace zorez::quests
