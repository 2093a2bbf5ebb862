/*
 * Keeps the quest list, the main quest panel, the toast and the reward popups in step with
 * QuestsService. Start launches the pack, draws it and only then subscribes; from there service
 * events refresh rows and panel, and button clicks go back to the service as MarkAsRewarded,
 * FindQuestInLevel or, after the reward is paid, StartNextQuests. Views may be absent or gone, so
 * they are fetched and tested for null before use. The two coroutines hold the controller by
 * shared pointer, so it has to be owned by one, and Dispose cancels them through their common
 * token source.
 */
#include "guidance/quests/QuestsUIMenuController.h"

#include <vector>

#include "engine/async/OperationCanceledException.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/numbers/FloatExtensions.h"

namespace zorez::quests {

using views::quests::QuestsUIMenuView;

QuestsUIMenuController::QuestsUIMenuController(QuestsMenuView& questsMenu, quests::QuestsService& questsService,
                                               currencies::CurrencyService& currencyService,
                                               const currencies::CurrencyStaticData& currencyStaticData)
    : _questsMenu(&questsMenu),
      _questsService(&questsService),
      _currencyService(&currencyService),
      _currencyStaticData(&currencyStaticData) {
    if (QuestsUIMenuView* list = questsMenu.QuestsUIMenuView()) _getRewardButton = list->GetRewardButton();
    questsMenu.Hide();
    if (auto* popup = questsMenu.RewardMenuView()) popup->SetActive(false);
    if (auto* toast = questsMenu.QuestCompleteView()) toast->SetActive(false);
}

void QuestsUIMenuController::Start() {
    // Activated before ShowCurrentQuests, which hides the menu again when no pack is left.
    if (QuestsMenuView* menu = _questsMenu.get()) menu->gameObject()->SetActive(true);
    // Starting precedes the first subscription, so events raised while quests attach do not reach
    // this controller; ShowCurrentQuests reads the resulting state directly.
    _questsService->StartCurrentQuests();
    ShowCurrentQuests();
    AddQuestsListeners();
}

void QuestsUIMenuController::AddQuestsListeners() {
    // Removing first keeps a second Start from calling each handler twice.
    RemoveQuestsListeners();
    _questsService->EventStartNextLevelQuests().Add(this, &QuestsUIMenuController::ShowCurrentQuests);
    _questsService->EventQuestCounterUpdate().Add(this, &QuestsUIMenuController::UpdateQuestView);
    _questsService->EventQuestRewarded().Add(this, &QuestsUIMenuController::OnQuestRewarded);
    _questsService->EventNoMoreQuests().Add(this, &QuestsUIMenuController::OnNoMoreQuests);
    _questsService->EventQuestCompleted().Add(this, &QuestsUIMenuController::OnQuestCompleted);
    if (engine::Button* button = _getRewardButton.get())
        button->onClick().Add(this, &QuestsUIMenuController::StartNextQuests);
}

void QuestsUIMenuController::RemoveQuestsListeners() {
    _questsService->EventStartNextLevelQuests().Remove(this, &QuestsUIMenuController::ShowCurrentQuests);
    _questsService->EventQuestCounterUpdate().Remove(this, &QuestsUIMenuController::UpdateQuestView);
    _questsService->EventQuestRewarded().Remove(this, &QuestsUIMenuController::OnQuestRewarded);
    _questsService->EventNoMoreQuests().Remove(this, &QuestsUIMenuController::OnNoMoreQuests);
    _questsService->EventQuestCompleted().Remove(this, &QuestsUIMenuController::OnQuestCompleted);
    if (engine::Button* button = _getRewardButton.get())
        button->onClick().Remove(this, &QuestsUIMenuController::StartNextQuests);
}

// Walks _views, so it must run before the map is cleared; otherwise a reused row would gather one
// more click handler with each pack shown.
void QuestsUIMenuController::UnsubscribeRows() {
    for (const auto& [id, row] : _views) {
        if (QuestUIView* view = row.get()) {
            view->EventCompleteButtonClicked.Remove(this, &QuestsUIMenuController::OnCompleteButtonClicked);
            view->EventFindButtonClicked.Remove(this, &QuestsUIMenuController::OnFindButtonClicked);
        }
    }
}

void QuestsUIMenuController::ShowCurrentQuests() {
    QuestsMenuView* menu = _questsMenu.get();
    if (menu == nullptr) return;
    if (_questsService->IsNoMoreQuests()) {
        menu->Hide();
        return;
    }
    UpdateView();
    UnsubscribeRows();
    ShowRewardPreview();
    UpdateMainQuestData();
    _views.Clear();
    QuestsUIMenuView* list = menu->QuestsUIMenuView();
    if (list == nullptr) return;
    // Row i shows quest i: with 3 rows and a pack of 2, the third row is hidden; with a pack of 4,
    // the fourth quest gets no row and FindRow logs it.
    const std::vector<QuestId>& ids = _questsService->GetCurrentQuestRewards();
    const std::vector<QuestUIView*> rows = list->Views();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QuestUIView* row = rows[i];
        if (row == nullptr) continue;
        if (i >= ids.size()) {
            row->SetActive(false);
            continue;
        }
        const QuestId id = ids[i];
        BaseQuest& quest = _questsService->GetQuest(id);
        row->Init(id, _questsService->StaticData().GetIcon(&quest), quest.GetDescription());
        row->UpdateProgress(quest.ProgressText(), _questsService->IsDone(id), _questsService->IsRewarded(id));
        row->EventCompleteButtonClicked.Add(this, &QuestsUIMenuController::OnCompleteButtonClicked);
        row->EventFindButtonClicked.Add(this, &QuestsUIMenuController::OnFindButtonClicked);
        row->SetActive(true);
        if (!_views.Contains(id)) _views.Set(id, engine::Ref<QuestUIView>(row));
    }
}

void QuestsUIMenuController::UpdateView() {
    QuestsMenuView* menu = _questsMenu.get();
    QuestsUIMenuView* list = menu != nullptr ? menu->QuestsUIMenuView() : nullptr;
    if (list == nullptr) return;
    const int rewarded = _questsService->CurrentQuestsCountIsRewarded();
    const int size = _questsService->CurrentQuestsCount();
    list->SetCurrentProgress(rewarded, size);
    // Counts earlier packs as fully rewarded and as long as the current one: level 2 with 3 quests
    // per pack, 1 rewarded and 10 packs gives 1 + 2 * 3 = 7 of 10 * 3 = 30.
    list->SetLevelProgress(rewarded + _questsService->Level() * size, _questsService->LevelsCount() * size);
    // The button appears under the same two conditions that StartNextQuests checks again on the
    // click.
    list->ShowRewardButton(_questsService->IsAllCurrentQuestsDone() && _questsService->IsAllCurrentQuestsRewarded());
}

void QuestsUIMenuController::ShowRewardPreview() {
    QuestsMenuView* menu = _questsMenu.get();
    QuestsUIMenuView* list = menu != nullptr ? menu->QuestsUIMenuView() : nullptr;
    views::quests::RewardView* preview = list != nullptr ? list->RewardView() : nullptr;
    if (preview == nullptr) return;
    const std::vector<currencies::Price>* reward = _questsService->GetReward();
    // Only the first price of the pack is previewed; a missing or empty reward shows as 0 of Soft.
    const currencies::Price first = reward != nullptr && !reward->empty()
                                        ? reward->front()
                                        : currencies::Price(currencies::CurrencyId::Soft, numbers::BigValue(0));
    preview->Init(views::quests::RewardViewData(numbers::FloatExtensions::ToABCString(first.Amount()),
                                                _currencyStaticData->GetCurrencyIcon(first.Id())));
}

// Picks the panel's quest in pack order: the first one done but not rewarded, else the first not
// rewarded, else the first of the pack. With A rewarded, B open and C done it is C; once C is
// rewarded it is B; once all are rewarded it is A.
void QuestsUIMenuController::UpdateMainQuestData() {
    QuestsMenuView* menu = _questsMenu.get();
    views::quests::CurrentQuestView* panel = menu != nullptr ? menu->CurrentQuestView() : nullptr;
    const std::vector<QuestId>& ids = _questsService->GetCurrentQuestRewards();
    QuestId main = QuestId::None;
    if (ids.empty()) {
        engine::Log::Error("No quests found");
    } else {
        main = ids.front();
        bool found = false;
        for (QuestId id : ids)
            if (_questsService->IsDone(id) && !_questsService->IsRewarded(id)) {
                main = id;
                found = true;
                break;
            }
        if (!found)
            for (QuestId id : ids)
                if (!_questsService->IsRewarded(id)) {
                    main = id;
                    break;
                }
    }
    BaseQuest& quest = _questsService->GetQuest(main);
    if (panel == nullptr) return;
    // Text and icon are set only when the main quest changes; the progress below is set on each
    // call.
    if (main != _mainQuestId) {
        panel->Init(quest.GetDescription(), _questsService->StaticData().GetIcon(&quest));
        _mainQuestId = main;
    }
    panel->SetTakeRewardActive(_questsService->IsAllCurrentQuestsDone());
    panel->SetProgress(quest.ProgressText(), _questsService->IsDone(main));
}

// Null covers both an id without a row and a row whose view is gone; callers then skip their work
// on the row.
QuestsUIMenuController::QuestUIView* QuestsUIMenuController::FindRow(QuestId id) const {
    const engine::Ref<QuestUIView>* row = _views.Find(id);
    QuestUIView* view = row != nullptr ? row->get() : nullptr;
    if (view == nullptr) engine::Log::ErrorF("No quest id = {} view found", ToString(id));
    return view;
}

// The service raises the counter event before the completed one, so the row shows the quest as
// done before the toast appears.
void QuestsUIMenuController::UpdateQuestView(QuestId id) {
    QuestUIView* row = FindRow(id);
    if (row == nullptr) return;
    BaseQuest& quest = _questsService->GetQuest(id);
    const bool done = _questsService->IsDone(id);
    row->UpdateProgress(quest.ProgressText(), done, _questsService->IsRewarded(id));
    // Only the panel's progress follows here; the main quest is chosen again when a quest is
    // rewarded or a pack is shown.
    if (id != _mainQuestId) return;
    QuestsMenuView* menu = _questsMenu.get();
    if (auto* panel = menu != nullptr ? menu->CurrentQuestView() : nullptr) panel->SetProgress(quest.ProgressText(), done);
}

void QuestsUIMenuController::OnQuestRewarded(QuestId id) {
    UpdateView();
    UpdateMainQuestData();
    if (QuestUIView* row = FindRow(id)) row->SetRewardedState();
}

void QuestsUIMenuController::OnNoMoreQuests() {
    if (QuestsMenuView* menu = _questsMenu.get()) menu->Hide();
}

void QuestsUIMenuController::OnQuestCompleted(QuestId id) {
    QuestsMenuView* menu = _questsMenu.get();
    views::quests::QuestCompleteView* toast = menu != nullptr ? menu->QuestCompleteView() : nullptr;
    if (toast == nullptr) return;
    BaseQuest& quest = _questsService->GetQuest(id);
    toast->Show(quest.GetDescription(), _questsService->StaticData().GetIcon(&quest));
}

void QuestsUIMenuController::OnCompleteButtonClicked(QuestId id) {
    // Looked up without FindRow, so a missing row is not logged; the star then starts from the
    // zero position. A click on a quest not yet done is dropped by MarkAsRewarded.
    const engine::Ref<QuestUIView>* row = _views.Find(id);
    engine::Transform* star = row != nullptr && row->get() != nullptr ? row->get()->RewardView() : nullptr;
    _questsService->MarkAsRewarded(id, star != nullptr ? star->position() : engine::Vector3::Zero());
}

void QuestsUIMenuController::OnFindButtonClicked(QuestId id) {
    engine::Forget(FindQuestInLevelAsync(shared_from_this(), id, _cts->Token()));
}

engine::Task<> QuestsUIMenuController::FindQuestInLevelAsync(std::shared_ptr<QuestsUIMenuController> self, QuestId id,
                                                             engine::CancellationToken token) {
    QuestUIView* row = self->FindRow(id);
    if (row == nullptr) co_return;
    // Held as a Ref across the wait, because the row may be destroyed while the place is shown.
    engine::Ref<engine::Button> findButton(row->FindButton());
    if (QuestsMenuView* menu = self->_questsMenu.get())
        if (QuestsUIMenuView* list = menu->QuestsUIMenuView()) list->HideMenu();
    if (engine::Button* button = findButton.get()) button->SetInteractable(false);
    co_await self->_questsService->FindQuestInLevel(id, token);
    if (engine::Button* button = findButton.get()) button->SetInteractable(true);
}

void QuestsUIMenuController::StartNextQuests() {
    // _isPaying stops a second click from paying the same pack twice while the popups are open.
    if (_isPaying || _disposed) return;
    if (!_questsService->IsAllCurrentQuestsDone() || !_questsService->IsAllCurrentQuestsRewarded()) return;
    _isPaying = true;
    engine::Forget(PayRewardAsync(shared_from_this(), _cts->Token()));
}

engine::Task<> QuestsUIMenuController::PayRewardAsync(std::shared_ptr<QuestsUIMenuController> self,
                                                      engine::CancellationToken token) {
    // Read before StartNextQuests moves the level on, and copied so the waits do not depend on the
    // asset's list.
    const std::vector<currencies::Price>* list = self->_questsService->GetReward();
    const std::vector<currencies::Price> reward = list != nullptr ? *list : std::vector<currencies::Price>{};
    try {
        // One popup per price, each waiting for its close button: two prices take two clicks. A
        // missing popup skips the display, not the payment.
        for (const currencies::Price& price : reward) {
            QuestsMenuView* menu = self->_questsMenu.get();
            views::hud::RewardMenuView* popup = menu != nullptr ? menu->RewardMenuView() : nullptr;
            if (popup == nullptr) continue;
            engine::Ref<views::hud::RewardMenuView> shown(popup);
            popup->ShowReward(price);
            popup->SetActive(true);
            if (engine::Button* close = popup->CloseButton()) co_await close->OnClickAsync(token);
            if (views::hud::RewardMenuView* still = shown.get()) still->SetActive(false);
        }
    } catch (const engine::OperationCanceledException&) {
        // Cancelled before payment, so nothing is added and the pack stays current.
        self->_isPaying = false;
        co_return;
    }
    // Checked again after the waits, since Dispose may have run meanwhile; nothing is paid then.
    if (self->_disposed) co_return;
    for (const currencies::Price& price : reward) self->_currencyService->Add(price);
    if (QuestsMenuView* menu = self->_questsMenu.get())
        if (QuestsUIMenuView* listView = menu->QuestsUIMenuView()) listView->HideMenu();
    // Cleared before the call, which redraws the new pack through EventStartNextLevelQuests before
    // it returns.
    self->_isPaying = false;
    self->_questsService->StartNextQuests();
}

void QuestsUIMenuController::Dispose() {
    if (_disposed) return;
    // Set before Cancel, so a payment resumed by it finds the flag already up.
    _disposed = true;
    RemoveQuestsListeners();
    UnsubscribeRows();
    _cts->Cancel();
    _cts->Dispose();
}

}  // namespace zorez::quests
