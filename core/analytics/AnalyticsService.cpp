/*
 * Listens to the quest, level and progression services and passes what happens on to DataSender.
 * The constructor subscribes one handler per event, and Dispose removes the same handlers. Most
 * handlers read the current figures from the services when the event arrives, so no figures are
 * stored here and the event's own data is used only for the quest id.
 */
#include "core/analytics/AnalyticsService.h"

#include "core/analytics/DataSender.h"

namespace zorez::analytics {

AnalyticsService::AnalyticsService(levels::LevelsService& levelsService, IQuestsEvents& questsService,
                                   levels::ProgressionService& progressionService)
    : _levelsService(&levelsService), _questsService(&questsService), _progressionService(&progressionService) {
    _questsService->EventQuestStarted().Add(this, &AnalyticsService::OnQuestStarted);
    _questsService->EventQuestCompleted().Add(this, &AnalyticsService::OnQuestCompleted);
    _questsService->EventQuestRewarded().Add(this, &AnalyticsService::OnQuestRewarded);
    _questsService->EventQuestsPackStarted().Add(this, &AnalyticsService::OnQuestsPackStarted);
    _questsService->EventQuestsPackFinished().Add(this, &AnalyticsService::OnQuestsPackFinished);
    _levelsService->EventBuyLevel.Add(this, &AnalyticsService::OnBuyLevel);
    _progressionService->EventProgressionChanged.Add(this, &AnalyticsService::OnProgressionChanged);
}

// Also run by the destructor, so the flag makes the second call harmless. Each Remove must name
// the same event and handler as its Add in the constructor; a new subscription needs its line here
// too.
void AnalyticsService::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _questsService->EventQuestStarted().Remove(this, &AnalyticsService::OnQuestStarted);
    _questsService->EventQuestCompleted().Remove(this, &AnalyticsService::OnQuestCompleted);
    _questsService->EventQuestRewarded().Remove(this, &AnalyticsService::OnQuestRewarded);
    _questsService->EventQuestsPackStarted().Remove(this, &AnalyticsService::OnQuestsPackStarted);
    _questsService->EventQuestsPackFinished().Remove(this, &AnalyticsService::OnQuestsPackFinished);
    _levelsService->EventBuyLevel.Remove(this, &AnalyticsService::OnBuyLevel);
    _progressionService->EventProgressionChanged.Remove(this, &AnalyticsService::OnProgressionChanged);
}

// Level and QLevel count from one: a service level of 0 is sent as 1.
engine::PubkitParameters AnalyticsService::QuestParameters() const {
    engine::PubkitParameters parameters;
    parameters.Set("Level", Level());
    parameters.Set("QDone", QuestsCountDone());
    parameters.Set("QLevel", QuestsLevel());
    parameters.Set("QTotalDone", TotalStars());
    return parameters;
}

// Adds the quest's id and status after the four shared figures, so all three quest events have the
// same shape and differ only in QStatus.
void AnalyticsService::SendQuest(quests::QuestId id, const char* status) const {
    engine::PubkitParameters parameters = QuestParameters();
    parameters.Set("QId", quests::ToString(id));
    parameters.Set("QStatus", std::string(status));
    DataSender::LogEvent("Quests", parameters);
}

void AnalyticsService::OnQuestsPackStarted() {
    engine::PubkitParameters parameters;
    parameters.Set("Level", Level());
    DataSender::MiniLevelStarted(QuestsLevel(), parameters);
}

void AnalyticsService::OnQuestsPackFinished() { DataSender::MiniLevelCompleted(); }

// Sends the service's level as it stands, without the one that Level() adds: at a service level of
// 2 this sends 2, while a Level parameter reads 3.
void AnalyticsService::OnBuyLevel(const levels::LevelData&) { DataSender::LevelUp(_levelsService->Level(), {}); }

void AnalyticsService::OnProgressionChanged(const levels::ProgressionChangeData&) {
    DataSender::LogEvent("Progression", QuestParameters());
}

}  // namespace zorez::analytics
