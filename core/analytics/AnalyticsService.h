#pragma once
// Turns quest, quest-pack, progression and island-purchase events into events
// of the analytics kit. The figures are read when each event is sent.
#include "core/analytics/IQuestsEvents.h"
#include "core/levels/LevelsService.h"
#include "core/levels/ProgressionService.h"
#include "engine/platform/Pubkit.h"

namespace zorez::analytics {

class AnalyticsService {
public:
    // The services outlive this one.
    AnalyticsService(levels::LevelsService& levelsService, IQuestsEvents& questsService,
                     levels::ProgressionService& progressionService);
    ~AnalyticsService() { Dispose(); }
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    void Dispose();

private:
    int Level() const { return _levelsService->Level() + 1; }
    int TotalStars() const { return _progressionService->GetTotalStarsCount(); }
    int QuestsLevel() const { return _questsService->Level() + 1; }
    int QuestsCountDone() const { return _questsService->CurrentQuestsCountDone(); }

    // "Level", "QDone", "QLevel", "QTotalDone", in that order.
    engine::PubkitParameters QuestParameters() const;
    void SendQuest(quests::QuestId id, const char* status) const;

    void OnQuestStarted(quests::QuestId id) { SendQuest(id, "Started"); }
    void OnQuestCompleted(quests::QuestId id) { SendQuest(id, "Completed"); }
    void OnQuestRewarded(quests::QuestId id) { SendQuest(id, "Rewarded"); }
    void OnQuestsPackStarted();
    void OnQuestsPackFinished();
    void OnBuyLevel(const levels::LevelData& data);
    void OnProgressionChanged(const levels::ProgressionChangeData& data);

    levels::LevelsService* _levelsService;
    IQuestsEvents* _questsService;
    levels::ProgressionService* _progressionService;
    bool _disposed = false;
};

}  // namespace zorez::analytics
