/*
 * Leads the player through an island's goals: a task points an arrow or the camera at the next
 * target, then suspends until a game event shows that the step was taken. Tasks look at the live
 * state before they wait, so a step that is already done passes without guidance. Build and reward
 * tasks are composed from smaller waits, and the reward tasks share the helpers that open the
 * quest list and race a click against its closing. Coroutines that use members after a suspension
 * hold a shared reference to this object in their frame.
 */
#include "guidance/tutorial/BaseTutorialController.h"

#include <vector>

#include "core/analytics/DataSender.h"
#include "core/currencies/CurrencyService.h"
#include "core/hud/GradeMenuView.h"
#include "core/hud/LevelsUIView.h"
#include "core/hud/UIContainer.h"
#include "core/hud/TutorialArrow.h"
#include "core/levels/LevelsService.h"
#include "engine/async/Awaiters.h"
#include "engine/async/TaskCombinators.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneReader.h"
#include "framework/localization/LocalizationManager.h"
#include "guidance/dialogue/DialogController.h"
#include "guidance/quests/QuestsService.h"
#include "guidance/quests/QuestsUIMenuController.h"
#include "guidance/quests/types/QuestBuild.h"
#include "guidance/tutorial/EventWaits.h"
#include "hunt/camera/CameraService.h"
#include "hunt/givers/GiverController.h"
#include "hunt/givers/GiversGenerationService.h"
#include "hunt/views/level/LevelView.h"
#include "upgrades/features/ChecksService.h"
#include "hunt/views/player/StopZoneView.h"
#include "upgrades/grades/ILevelUpService.h"
#include "upgrades/places/LockedPlacesService.h"

namespace zorez::tutorial {

namespace {

constexpr float kBuildZoneRaise = 1.f;

}  // namespace

// Only the start money is copied. The service pointers stay null and the token source is not
// shared, so a copy needs its own Initialize and is cancelled separately from the original.
BaseTutorialController::BaseTutorialController(const BaseTutorialController& other)
    : ComponentOf(other), _startMoney(other._startMoney) {}

// The pointers are null until this runs and the tasks use them without a check, so it has to come
// before any script starts.
void BaseTutorialController::Initialize(
    dialogue::DialogController& dialogController, views::hud::TutorialArrow& tutorialArrow,
    lockedplaces::LockedPlacesService& lockedPlacesService, checks::ChecksService& checksService,
    givers::GiversGenerationService& giversGenerationService,
    player_stop_items::PlayerStopItemsService& playerStopItemsService, resources::ResReceiver& resReceiver,
    production::ConvertersService& convertersService, production::ClientsService& clientsService,
    production::StorageService& storageService, production::CashiersService& cashiersService,
    currencies::CurrencyService& currencyService, quests::QuestsUIMenuController& questsUIMenuController,
    views::level::LevelView& levelView, player::Damager& damager, camera::CameraService& cameraService,
    player::PlayerGradeUIController& playerGradeUIController, quests::QuestsService& questsService,
    levels::LevelsService& levelsService) {
    _dialogController = &dialogController;
    _tutorialArrow = &tutorialArrow;
    _lockedPlacesService = &lockedPlacesService;
    _checksService = &checksService;
    _giversGenerationService = &giversGenerationService;
    _playerStopItemsService = &playerStopItemsService;
    _resReceiver = &resReceiver;
    _convertersService = &convertersService;
    _clientsService = &clientsService;
    _storageService = &storageService;
    _cashiersService = &cashiersService;
    _currencyService = &currencyService;
    _questsUIMenuController = &questsUIMenuController;
    _levelView = &levelView;
    _damager = &damager;
    _cameraService = &cameraService;
    _playerGradeUIController = &playerGradeUIController;
    _questsService = &questsService;
    _levelsService = &levelsService;
}

// The source is created on the first call and linked to the destroy token. Later calls return a
// token of that same source, so a script that asks after Dispose gets one that is already
// cancelled.
engine::CancellationToken BaseTutorialController::Token() {
    if (!_hasScriptSource) {
        _scriptSource = engine::CancellationTokenSource::CreateLinkedTokenSource({GetCancellationTokenOnDestroy()});
        _hasScriptSource = true;
    }
    return _scriptSource.Token();
}

void BaseTutorialController::Dispose() {
    // Creates the source if no script has asked for it yet, so that the cancellation also holds
    // for a token requested later.
    Token();
    _scriptSource.Cancel();
}

void BaseTutorialController::OnDestroy() { Dispose(); }

void BaseTutorialController::AddStartMoney() { _currencyService->Add(currencies::CurrencyId::Soft, _startMoney); }

void BaseTutorialController::OnTutorialFinished() {
    if (EventTutorialFinished.HasListeners()) EventTutorialFinished.Invoke();
    engine::Log::Info("Tutorial Finished");
}

// Takes no token, so the script's cancellation is not passed on to the dialogue.
engine::Task<> BaseTutorialController::Write(const std::string& key, dialogue::HelperId helperId, float indent) {
    return _dialogController->ShowTextAsync(localization::LocalizationManager::Localize(key), helperId, indent);
}

void BaseTutorialController::LogStep(int index, bool status) { LogStep(_levelsService->Level(), index, status); }

void BaseTutorialController::LogStep(int levelIndex, int index, bool status) {
    // Levels count from 0 and missions from 1: level index 0 is sent as mission 1 and "Level_1".
    // The step index is sent unchanged, so 3 becomes "Step_3".
    const int mission = levelIndex + 1;
    analytics::DataSender::TutorialStep(mission, true, index, "Level_" + std::to_string(mission),
                                        "Step_" + std::to_string(index), status ? "Completed" : "Started");
}

engine::RectTransform* BaseTutorialController::RectOf(engine::Button* button) {
    return button != nullptr ? engine::RectTransform::Of(button->gameObject()) : nullptr;
}

// With no button the call does nothing, so an arrow that is already shown stays where it was.
void BaseTutorialController::PointAt(engine::Button* button) {
    if (engine::RectTransform* rect = RectOf(button)) _tutorialArrow->ShowUIArrow(rect);
}

void BaseTutorialController::SetIslandsButtonActive(bool active) {
    if (views::hud::LevelsUIView* islands = _levelView->UIContainer()->LevelsUIView()) islands->SetActive(active);
}

engine::Task<> BaseTutorialController::IntroduceIsland(std::vector<givers::GiverId> giverIds, checks::CheckId check,
                                                       engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    co_await engine::Delay(kCameraPause, token);
    givers::GiversGenerationService* generation = _giversGenerationService;
    // The shots run strictly one after another: the next giver is not requested until the camera
    // task of the previous one has ended.
    for (givers::GiverId id : giverIds) {
        engine::Task<givers::GiversGenerationService::GiverPtr> next = generation->GiverAsync(id, token);
        givers::GiversGenerationService::GiverPtr giver = co_await next;
        co_await _cameraService->AddAsync(giver->View().Transform(), kGiverShot, token);
    }
    co_await Write("level1.thisIslend");
    co_await Write("level1.letsMakeaLot");
    // The money and the check follow each other without a suspension between them, so a script
    // cancelled during the shots has done neither and the introduction can run again in full. A
    // wait placed between the two could leave the money granted with the check unset.
    AddStartMoney();
    _checksService->SetCheck(check);
}

engine::Task<> BaseTutorialController::BuildTask(places::PlaceId id, engine::CancellationToken token,
                                                 bool isMoveCamera) {
    auto self = engine::SharedFrom(this);
    lockedplaces::LockedPlacesService* places = _lockedPlacesService;
    if (places->IsBought(id)) co_return;
    views::buildableplace::BuildAblePlaceView* build = places->GetStorageView(id).BuildAblePlaceView();
    views::player::StopZoneView* zone = build != nullptr ? build->StopZoneView() : nullptr;
    // The arrow floats above the zone: a zone at height 0 gets its target at height 1. Without a
    // zone the task only logs, and still waits for the purchase below.
    if (zone != nullptr)
        _tutorialArrow->SetTarget(zone->Position() + engine::Vector3{0.f, kBuildZoneRaise, 0.f});
    else
        engine::Log::ErrorF("Tutorial: the place {} has no build zone to point at", places::ToString(id));
    if (isMoveCamera) {
        co_await engine::Delay(kCameraPause, token);
        co_await places->ShowPlace(id, token);
    }
    // The purchase may happen during the pause or the camera shot above; this call checks the
    // bought state again before it listens, so such a purchase is not missed.
    co_await WaitUntilBought(id, token);
    _tutorialArrow->ResetTarget();
}

engine::Task<> BaseTutorialController::WaitUntilBought(places::PlaceId id, engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    lockedplaces::LockedPlacesService* places = _lockedPlacesService;
    // A purchase made earlier raises no new event, so waiting for one here would not end.
    if (places->IsBought(id)) co_return;
    EventWaits::Getter<places::PlaceId> bought = [places] { return &places->EventBought(); };
    // The event reports purchases of other places too; only this id ends the wait.
    std::function<bool(const places::PlaceId&)> isThis = [id](const places::PlaceId& placeId) { return placeId == id; };
    engine::Task<places::PlaceId> purchase = EventWaits::Next(bought, isThis, token);
    co_await purchase;
}

engine::Task<> BaseTutorialController::WaitUntilAllQuestsDone(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    quests::QuestsService* quests = _questsService;
    // As with purchases, the state is read first because the event may already have been raised.
    if (quests->IsAllCurrentQuestsDone()) co_return;
    EventWaits::Getter<> allDone = [quests] { return &quests->EventAllQuestsDone(); };
    engine::Task<> done = EventWaits::Next(allDone, token);
    co_await done;
}

views::quests::QuestsUIMenuView* BaseTutorialController::QuestsList() const {
    views::quests::QuestsMenu* menu = _questsUIMenuController->QuestsMenu();
    return menu != nullptr ? menu->QuestsUIMenuView() : nullptr;
}

engine::Task<> BaseTutorialController::OpenQuestsList(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    views::quests::QuestsUIMenuView* list = QuestsList();
    if (list == nullptr || list->IsMenuActive()) co_return;
    views::quests::QuestsMenu* menu = _questsUIMenuController->QuestsMenu();
    // QuestsList returned a panel, which it can only do through a menu, so the menu is not null
    // here. The panel's button may still be missing.
    PointAt(menu->CurrentQuestView() != nullptr ? menu->CurrentQuestView()->Button() : nullptr);
    engine::Ref<views::quests::QuestsUIMenuView> listRef(list);
    // The panel can be destroyed while the script is suspended, so the getter goes through the
    // reference and gives no event once the panel is gone.
    EventWaits::Getter<> shown = [listRef] { return listRef ? &listRef->EventShowMenu : nullptr; };
    engine::Task<> opened = EventWaits::Next(shown, token);
    co_await opened;
}

// Ends on whichever comes first, the click or the closing of the list, and does not tell the
// caller which it was. Callers therefore look at the quest state again afterwards.
engine::Task<> BaseTutorialController::ClickOrHideList(engine::Button* button, engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    engine::Ref<views::quests::QuestsUIMenuView> listRef(QuestsList());
    engine::CancellationTokenSource race = engine::CancellationTokenSource::CreateLinkedTokenSource({token});
    EventWaits::Getter<> hidden = [listRef] { return listRef ? &listRef->EventHideMenu : nullptr; };
    engine::Task<> hide = EventWaits::Next(hidden, race.Token());
    // Without a button both sides of the race are the same task, so only hiding the list ends it.
    engine::Task<> click = button != nullptr ? button->OnClickAsync(race.Token()) : hide;
    std::exception_ptr failure;
    try {
        co_await engine::WhenAny(click, hide);
    } catch (...) {
        // The exception is kept until the race has been cancelled and disposed, so the losing wait
        // is ended on failure as well as on success.
        failure = std::current_exception();
    }
    race.Cancel();
    race.Dispose();
    if (failure) std::rethrow_exception(failure);
}

// Each pass guides one reward and then reads the counts again. With 3 quests done and 1 rewarded,
// two successful passes bring it to 3 of 3 and the next one turns to the pack reward. If the
// player hides the list instead of pressing the button, the counts stay the same and the same
// reward is offered again.
engine::Task<> BaseTutorialController::TryTakeQuestRewards(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    quests::QuestsService* quests = _questsService;
    while (true) {
        if (quests->CurrentQuestsCountIsRewarded() >= quests->CurrentQuestsCountDone() || quests->IsNoMoreQuests()) {
            co_await engine::Delay(kRewardsPause, token);
            co_await TakeLevelRewards(token);
            _tutorialArrow->HideUIArrow();
            views::quests::QuestsUIMenuView* list = QuestsList();
            // An open list is waited on until the player closes it, so the caller's next step
            // starts with the list hidden. When no quests are left this wait is skipped.
            if (list != nullptr && list->IsMenuActive() && !quests->IsNoMoreQuests()) {
                engine::Ref<views::quests::QuestsUIMenuView> listRef(list);
                EventWaits::Getter<> hidden = [listRef] { return listRef ? &listRef->EventHideMenu : nullptr; };
                engine::Task<> closed = EventWaits::Next(hidden, token);
                co_await closed;
            }
            co_return;
        }
        // Picks the first quest in the pack's order that is done but not yet rewarded.
        quests::QuestId rewardable = quests::QuestId::None;
        for (quests::QuestId id : quests->GetCurrentQuestsIds()) {
            if (quests->IsDone(id) && !quests->IsRewarded(id)) {
                rewardable = id;
                break;
            }
        }
        views::quests::QuestUIView* row = nullptr;
        if (views::quests::QuestsUIMenuView* list = QuestsList())
            for (views::quests::QuestUIView* view : list->Views())
                if (view != nullptr && view->Id() == rewardable) {
                    row = view;
                    break;
                }
        // Ends the guidance with the reward still untaken. Trying again from here would loop
        // without ever suspending.
        if (row == nullptr) {
            engine::Log::Error("No right view found for quest reward in tutorial");
            co_return;
        }
        // Opening the list and the pause both suspend, and the row may be destroyed meanwhile, so
        // it is tested again before its button is read.
        engine::Ref<views::quests::QuestUIView> rowRef(row);
        co_await OpenQuestsList(token);
        co_await engine::Delay(kButtonPause, token);
        engine::Button* complete = rowRef ? rowRef->CompleteButton() : nullptr;
        PointAt(complete);
        co_await ClickOrHideList(complete, token);
        _tutorialArrow->HideUIArrow();
        co_await engine::Delay(kButtonPause, token);
    }
}

engine::Task<> BaseTutorialController::TakeLevelRewards(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    quests::QuestsService* quests = _questsService;
    // Hiding the list without taking the reward leaves all three conditions true, so the list is
    // opened and the button pointed at again. The loop ends once the pack is no longer fully done
    // and rewarded, or no quests remain.
    while (quests->IsAllCurrentQuestsDone() && quests->IsAllCurrentQuestsRewarded() && !quests->IsNoMoreQuests()) {
        co_await OpenQuestsList(token);
        views::quests::QuestsUIMenuView* list = QuestsList();
        engine::Button* getReward = list != nullptr ? list->GetRewardButton() : nullptr;
        PointAt(getReward);
        co_await ClickOrHideList(getReward, token);
        co_await engine::Delay(kButtonPause, token);
    }
}

// Each pass leads the player to the grade zone, waits for the menu to open, then points at the
// button until the level is reached or the menu closes. With a target of 4, closing the menu at
// level 3 starts another pass. A level that is already high enough returns before any arrow is
// shown. The service is held by plain pointer and has to outlive the task, while the menu and
// button are tested before use.
engine::Task<> BaseTutorialController::LevelUpTask(upgrades::ILevelUpService<void>& levelUpService,
                                                   views::hud::GradeMenuView& gradeMenuView,
                                                   engine::RectTransform* gradeButton,
                                                   engine::Vector3 gradeStopZonePosition, int gradeLevel,
                                                   engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    upgrades::ILevelUpService<void>* service = &levelUpService;
    engine::Ref<views::hud::GradeMenuView> menu(&gradeMenuView);
    engine::Ref<engine::RectTransform> button(gradeButton);
    EventWaits::Getter<> opened = [menu] { return menu ? &menu->EventMenuOpened : nullptr; };
    EventWaits::Getter<> closed = [menu] { return menu ? &menu->EventMenuClosed : nullptr; };
    EventWaits::Getter<int> reached = [service] { return &service->EventLevelReached(); };
    // At least the target, so a jump past it counts as well.
    std::function<bool(const int&)> isReached = [gradeLevel](const int& level) { return level >= gradeLevel; };
    while (service->CurrentLevel() < gradeLevel) {
        _tutorialArrow->SetTarget(gradeStopZonePosition);
        engine::Task<> open = EventWaits::Next(opened, token);
        co_await open;
        _tutorialArrow->ResetTarget();
        co_await engine::Delay(kButtonPause, token);
        if (button) _tutorialArrow->ShowUIArrow(button.get());

        // A source of its own lets the losing wait be cancelled without cancelling the caller's
        // token.
        engine::CancellationTokenSource race = engine::CancellationTokenSource::CreateLinkedTokenSource({token});
        engine::Task<int> level = EventWaits::Next(reached, isReached, race.Token());
        engine::Task<> close = EventWaits::Next(closed, race.Token());
        std::exception_ptr failure;
        try {
            co_await engine::WhenAny(level, close);
        } catch (...) {
            failure = std::current_exception();
        }
        race.Cancel();
        race.Dispose();
        // Runs before the rethrow, so the button arrow is also cleared when the race fails or is
        // cancelled.
        _tutorialArrow->HideUIArrow();
        if (failure) std::rethrow_exception(failure);

        // A closed or destroyed menu goes back to the level check, which decides between another
        // pass and the end. A menu still open means that the level was reached, so the task waits
        // for the player to close it.
        if (!menu || menu->IsClosed()) continue;
        engine::Task<> leave = EventWaits::Next(closed, token);
        co_await leave;
        _tutorialArrow->HideUIArrow();
    }
}

engine::Task<> BaseTutorialController::QuestBuildTask(const quests::QuestBuild& buildQuest,
                                                      engine::CancellationToken token, bool isTareRewards,
                                                      float delayAfter) {
    auto self = engine::SharedFrom(this);
    // For a place that is already bought this returns at once, without a camera shot, and only the
    // rewards and the pause remain. A delay of zero or less is skipped.
    co_await BuildTask(buildQuest.PlaceId(), token, true);
    if (isTareRewards) co_await TryTakeQuestRewards(token);
    if (delayAfter > 0.f) co_await engine::Delay(delayAfter, token);
}

void BaseTutorialController::Deserialize(engine::SceneReader& reader) {
    // A missing field reads as "0", so no start money is granted.
    const std::string money = reader.String("_startMoney", "0");
    try {
        _startMoney = numbers::BigValue::FromCompact(money);
    } catch (const std::exception& error) {
        // Text that cannot be parsed is reported to the reader instead of stopping the load, and
        // the amount keeps the value it had before.
        reader.Error("_startMoney", error.what());
    }
}

}  // namespace zorez::tutorial
