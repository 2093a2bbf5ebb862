#pragma once
// Fills the quest menu from the quest service: the main-quest panel, one row
// per quest of the current pack, the pack progress and the reward preview. A
// row's complete button rewards its quest, its find button shows where the
// quest is done, and the get-reward button pays the pack reward (one popup per
// price, paid after the last popup closed) and starts the next pack.
#include <memory>

#include "core/currencies/CurrencyService.h"
#include "core/currencies/CurrencyStaticData.h"
#include "core/hud/quests/QuestsMenu.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Ref.h"
#include "guidance/quests/QuestsService.h"

namespace zorez::quests {

class QuestsUIMenuController : public std::enable_shared_from_this<QuestsUIMenuController> {
public:
    using QuestsMenuView = views::quests::QuestsMenu;
    using QuestUIView = views::quests::QuestUIView;

    // Hides the menu, its reward popup and its toast. The services outlive the
    // controller's Dispose; the views live as long as the island's scene.
    QuestsUIMenuController(QuestsMenuView& questsMenu, quests::QuestsService& questsService,
                           currencies::CurrencyService& currencyService,
                           const currencies::CurrencyStaticData& currencyStaticData);
    QuestsUIMenuController(const QuestsUIMenuController&) = delete;
    QuestsUIMenuController& operator=(const QuestsUIMenuController&) = delete;

    QuestsMenuView* QuestsMenu() const { return _questsMenu.get(); }
    quests::QuestsService& QuestsService() const { return *_questsService; }

    // Shows the menu and starts the current pack.
    void Start();
    // Ends the subscriptions and the find tasks; a payout still waiting pays nothing.
    void Dispose();

private:
    void AddQuestsListeners();
    void RemoveQuestsListeners();
    void UnsubscribeRows();
    void ShowCurrentQuests();
    void UpdateView();
    void UpdateMainQuestData();
    void ShowRewardPreview();
    void UpdateQuestView(QuestId id);
    void OnQuestRewarded(QuestId id);
    void OnNoMoreQuests();
    void OnQuestCompleted(QuestId id);
    void OnCompleteButtonClicked(QuestId id);
    void OnFindButtonClicked(QuestId id);
    void StartNextQuests();
    QuestUIView* FindRow(QuestId id) const;
    static engine::Task<> FindQuestInLevelAsync(std::shared_ptr<QuestsUIMenuController> self, QuestId id,
                                                engine::CancellationToken token);
    static engine::Task<> PayRewardAsync(std::shared_ptr<QuestsUIMenuController> self, engine::CancellationToken token);

    engine::Ref<QuestsMenuView> _questsMenu;
    quests::QuestsService* _questsService;
    currencies::CurrencyService* _currencyService;
    const currencies::CurrencyStaticData* _currencyStaticData;
    engine::OrderedMap<QuestId, engine::Ref<QuestUIView>> _views;
    QuestId _mainQuestId = QuestId::None;
    std::unique_ptr<engine::CancellationTokenSource> _cts = std::make_unique<engine::CancellationTokenSource>();
    engine::Ref<engine::Button> _getRewardButton;
    bool _isPaying = false;
    bool _disposed = false;
};

}  // namespace zorez::quests
