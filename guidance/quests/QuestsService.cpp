/*
 * Drives the current quest pack through its states: started, counted, done, rewarded, replaced by
 * the next. Quest objects live in the static data, the pack number and rewarded flags in the save,
 * and the checks read both afresh. Progress enters through OnQuestCounterUpdate, which
 * StartCurrentQuests hooks up, while MarkAsRewarded and StartNextQuests are called from outside
 * and do nothing until their conditions hold.
 */
#include "guidance/quests/QuestsService.h"

#include <algorithm>

namespace zorez::quests {

namespace {

template <class... A>
void Raise(engine::Event<A...>& event, A... args) {
    if (event.HasListeners()) event.Invoke(args...);
}

}  // namespace

QuestsService::QuestsService(saves::QuestsSaveData& saveData, const QuestsStaticData& staticData,
                             levels::ProgressionService& progressionService)
    : _staticData(&staticData), _progressionService(&progressionService), _saveData(&saveData) {
    staticData.Initialize();
    _countService = std::make_unique<saves::IntCountService<QuestId>>(saveData.CountableQuests());
}

std::vector<QuestsStaticData::QuestPtr> QuestsService::GetCurrentQuests() const {
    std::vector<QuestsStaticData::QuestPtr> quests;
    for (QuestId id : GetCurrentQuestRewards()) quests.push_back(_staticData->GetQuest(id));
    return quests;
}

int QuestsService::CurrentQuestsCountDone() const {
    const auto& ids = GetCurrentQuestRewards();
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [this](QuestId id) { return IsDone(id); }));
}

int QuestsService::CurrentQuestsCountIsRewarded() const {
    const auto& ids = GetCurrentQuestRewards();
    return static_cast<int>(std::count_if(ids.begin(), ids.end(), [this](QuestId id) { return IsRewarded(id); }));
}

void QuestsService::StartCurrentQuests() {
    const std::vector<QuestId> ids = GetCurrentQuestsIds();
    for (QuestId id : ids) {
        // A quest already done, from the save or from live state, is not attached, so it raises
        // neither a started nor a completed event here.
        if (IsDone(id)) continue;
        BaseQuest& quest = GetQuest(id);
        // The listener comes first, so progress raised from inside OnStarted is already heard.
        quest.OnQuestCounterUpdate.Add(this, &QuestsService::OnQuestCounterUpdate);
        quest.SetId(id);
        quest.OnStarted();
        Raise(_eventQuestStarted, id);
    }
    Raise(_eventQuestsPackStarted);
}

void QuestsService::OnQuestCounterUpdate(BaseQuest& quest) {
    const QuestId id = quest.Id();
    Raise(_eventQuestCounterUpdate, id);
    if (!IsDone(id)) return;
    // Later updates of the quest no longer arrive here, so its completion is raised once per
    // start.
    quest.OnQuestCounterUpdate.Remove(this, &QuestsService::OnQuestCounterUpdate);
    quest.OnEnded();
    Raise(_eventQuestCompleted, id);
    if (IsAllCurrentQuestsDone()) Raise(_eventAllQuestsDone);
}

void QuestsService::MarkAsRewarded(QuestId id, engine::Vector3 starPosition) {
    if (IsRewarded(id) || !IsDone(id)) return;
    // Saved before the event, so listeners counting rewarded quests include this one.
    _saveData->SetRewardedState(id, true);
    const auto& ids = GetCurrentQuestRewards();
    // A done quest outside the current pack is marked and announced but gives no star.
    if (id != QuestId::None && std::find(ids.begin(), ids.end(), id) != ids.end())
        _progressionService->AddStar(starPosition);
    Raise(_eventQuestRewarded, id);
}

void QuestsService::StartNextQuests() {
    if (!IsAllCurrentQuestsDone() || !IsAllCurrentQuestsRewarded()) return;
    Raise(_eventQuestsPackFinished);
    // Must run before NextLevel, since it finds the quests to detach through the current level.
    ClearCurrentQuests();
    _saveData->NextLevel();
    if (IsNoMoreQuests()) {
        Raise(_eventNoMoreQuests);
        return;
    }
    StartCurrentQuests();
    Raise(_eventStartNextLevelQuests);
}

engine::Task<> QuestsService::FindQuestInLevel(QuestId id, engine::CancellationToken token) {
    return GetQuest(id).ShowPlace(token);
}

void QuestsService::ClearCurrentQuests() {
    for (QuestId id : GetCurrentQuestsIds()) {
        BaseQuest& quest = GetQuest(id);
        quest.OnQuestCounterUpdate.Remove(this, &QuestsService::OnQuestCounterUpdate);
        quest.OnEnded();
    }
}

void QuestsService::Dispose() { ClearCurrentQuests(); }

}  // namespace zorez::quests
