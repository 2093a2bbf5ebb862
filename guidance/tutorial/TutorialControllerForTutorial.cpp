/*
 * Drives the whole first-island tutorial as a chain of awaited steps, from the greeting to the
 * purchase of the next island. Most steps are guarded by a saved check or a bought place, so a
 * restart skips what is finished and replays an interrupted step from its beginning. A step
 * typically points the arrow, subscribes to a game event through a one-shot wait, and records its
 * check at the end. The order matters: givers, clients and the quests menu are started just before
 * the steps that depend on them, and two steps can end the script early by returning false.
 */
#include "guidance/tutorial/TutorialControllerForTutorial.h"

#include <memory>
#include <vector>

// These two first: a views::player or views::health namespace declared before them hides the one they name.
#include "core/hud/PlayerGradeUIView.h"
#include "production/clients/ClientsService.h"
#include "core/currencies/CurrencyService.h"
#include "core/hud/LevelsMenuView.h"
#include "core/hud/LevelsUIView.h"
#include "core/hud/TooltipView.h"
#include "core/hud/TutorialArrow.h"
#include "core/hud/TutorialMoveHandView.h"
#include "core/hud/UIContainer.h"
#include "core/hud/quests/QuestsMenu.h"
#include "core/levels/LevelsService.h"
#include "core/resources/ResReceiver.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneReader.h"
#include "engine/tween/TweenTasks.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "guidance/quests/QuestsService.h"
#include "guidance/quests/QuestsUIMenuController.h"
#include "guidance/quests/types/QuestBuild.h"
#include "guidance/quests/types/QuestGradeConverterMain.h"
#include "guidance/tutorial/EventWaits.h"
#include "hunt/camera/CameraService.h"
#include "hunt/givers/GiverController.h"
#include "hunt/givers/GiversGenerationService.h"
#include "hunt/player/Damager.h"
#include "hunt/player/PlayerGradeUIController.h"
#include "hunt/stopitems/PlayerStopItemsService.h"
#include "hunt/views/level/LevelView.h"
#include "hunt/views/player/StopZoneView.h"
#include "production/cashiers/CashierViewCat.h"
#include "production/cashiers/CashiersService.h"
#include "production/clients/ClientsService.h"
#include "production/converters/ConvertersService.h"
#include "production/storages/StorageService.h"
#include "upgrades/features/ChecksService.h"
#include "upgrades/grades/ShowGradeMenuController.h"
#include "upgrades/places/LockedPlacesService.h"

namespace zorez::tutorial {

namespace {

using checks::CheckId;
using currencies::CurrencyId;
using resources::ResChangeEvent;
using resources::ResId;

// One id keys the converter lookup, the player's bag and the storage lookup, so changing it moves
// all three together.
constexpr ResId kJuice = ResId::Converted_1;
constexpr float kQuestsStartPause = 0.1f;
constexpr float kStoragePause = 2.f;
constexpr float kStorageShownPause = 3.f;
constexpr float kSawShot = 2.f;
constexpr float kClientShot = 3.f;
constexpr float kCashierTooltip = 3.f;
constexpr float kCashierShot = 4.f;
constexpr float kCashierPause = 2.f;
// Both upgrade panel buttons start at a tenth of their size and grow to full scale; the two
// durations below set how long each takes.
constexpr float kButtonGrowFrom = 0.1f;
constexpr float kOpenButtonGrow = 0.7f;
constexpr float kCloseButtonGrow = 0.5f;
constexpr float kRewardsIndent = 400.f;
constexpr float kAbilitiesIndent = 500.f;
constexpr float kImproveIndent = 800.f;

void LogNoBlender() { engine::Log::Error("No converter for Res_1 in tutorial"); }

}  // namespace

void TutorialControllerForTutorial::Deserialize(engine::SceneReader& reader) {
    BaseTutorialController::Deserialize(reader);
    _minResCountForTutorial = reader.Int("_minResCountForTutorial", _minResCountForTutorial);
    // A count of 0 would end the hunt loop before a single giver is shown and let any juice change
    // satisfy the sale step, so lower values are reported and raised to 1.
    if (_minResCountForTutorial < 1) {
        reader.Error("_minResCountForTutorial", "must be 1 or more");
        _minResCountForTutorial = 1;
    }
}

// Ends the button tweens that PlayerUpgrade tags with this same id, so they stop along with the
// controller.
void TutorialControllerForTutorial::OnDisable() { engine::Tweens::Kill(engine::TweenId(this)); }

// Does nothing when the converter has no level-up controller, so callers need not check that the
// blender exists. BuildBlender switches the menu off and PriceAndFirstRewards switches it back on
// for the price lesson.
void TutorialControllerForTutorial::SetBlenderMenuActive(bool active) {
    upgrades::ShowGradeMenuController* menu = nullptr;
    if (!_convertersService->TryGetLevelUpController(kJuice, menu) || menu == nullptr) return;
    if (active)
        menu->Activate();
    else
        menu->Deactivate();
}

// Completes on the next bag change for the given resource whose new amount passes the test; an
// empty test accepts any amount. It listens for changes and does not look at the current count, so
// a caller that cares about what is already in the bag has to read it first, as FirstHunt does.
engine::Task<> TutorialControllerForTutorial::BagChange(ResId id, std::function<bool(int)> isNewAmount,
                                                        engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    resources::ResReceiver* bag = _resReceiver;
    // Captures the bag pointer by value instead of reading the member through this, so the getter
    // can be copied into the subscribe and unsubscribe handlers.
    EventWaits::Getter<const ResChangeEvent&> changed = [bag] { return &bag->Changed; };
    std::function<bool(const ResChangeEvent&)> matches = [id, isNewAmount](const ResChangeEvent& change) {
        return change.Id() == id && (!isNewAmount || isNewAmount(change.NewAmount()));
    };
    engine::Task<ResChangeEvent> change = EventWaits::NextOf(changed, matches, token);
    co_await change;
}

engine::Task<> TutorialControllerForTutorial::StartTutorial() {
    // Keeps the controller alive while the coroutine is suspended; each step takes its own hold in
    // the same way.
    auto self = engine::SharedFrom(this);
    engine::CancellationToken token = Token();
    // The upgrade button stays off until the cashier step is behind the player, and is switched on
    // again just before PlayerUpgrade, which asks for a click on it.
    _playerGradeUIController->SetButtonActive(false);
    engine::Log::Info("Tutorial Started");
    SetIslandsButtonActive(false);

    if (!_checksService->IsChecked(CheckId::TutorialStarted)) co_await Greeting(token);
    if (!_lockedPlacesService->IsBought(places::PlaceId::Converter1)) co_await BuildBlender(token);
    if (!_lockedPlacesService->IsBought(places::PlaceId::Storage1)) co_await BuildJuiceStorage(token);
    if (!_checksService->IsChecked(CheckId::SawPickedUp)) co_await PickUpSaw(token);
    // Runs on every start, not just the first, because FirstHunt waits for a giver and later
    // quests need them too.
    _giversGenerationService->StartGeneration();
    // The step is awaited only if its check is missing. A false result means the converter was not
    // found, and the script stops there, before the clients and the quests menu are started.
    if (!_checksService->IsChecked(CheckId::FirstBloodDone) && !co_await FirstHunt(token)) co_return;
    _clientsService->StartGeneration();
    if (!_checksService->IsChecked(CheckId::MoveItemsToStorage) && !co_await FirstSale(token)) co_return;
    // The steps from here on work with the current quests, so the menu controller has to be
    // running first, with a short pause to settle.
    _questsUIMenuController->Start();
    co_await engine::Delay(kQuestsStartPause, token);
    if (!_checksService->IsChecked(CheckId::TakeQuestRewards)) co_await PriceAndFirstRewards(token);
    if (!_checksService->IsChecked(CheckId::HuntAndGrade)) co_await CurrentPack(token);
    if (!_checksService->IsChecked(CheckId::BuildCashier)) co_await CashierPlace(token);
    _playerGradeUIController->SetButtonActive(true);
    if (!_checksService->IsChecked(CheckId::LevelUp)) co_await PlayerUpgrade(token);
    if (!_checksService->IsChecked(CheckId::CardGrade)) co_await CardGrade(token);
    co_await NextIsland(token);
}

engine::Task<> TutorialControllerForTutorial::Greeting(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    // Turned off for the opening and turned on again in PickUpSaw, once the player has the saw.
    _damager->Deactivate();
    LogStep(1, false);
    co_await Write("tutorial.hello");
    co_await Write("tutorial.thisIs");
    co_await Write("tutorial.letsMakeMoney");
    co_await Write("tutorial.letsGetReady");
    if (views::hud::TutorialMoveHandView* hand = _levelView->UIContainer()->TutorialHand()) co_await hand->ShowAsync();
    // ShowAsync takes no token, so cancellation is tested by hand here, before any money is given.
    token.ThrowIfCancellationRequested();
    // The money and the check are written with no wait between them, so a run stopped earlier
    // gives neither and a repeated greeting does not pay twice.
    _currencyService->Add(CurrencyId::Soft, numbers::BigValue(kStartSoft));
    _checksService->SetCheck(CheckId::TutorialStarted);
    LogStep(1, true);
}

engine::Task<> TutorialControllerForTutorial::BuildBlender(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    LogStep(2, false);
    co_await BuildTask(places::PlaceId::Converter1, token, false);
    // The menu is closed off as soon as the blender stands, so the player meets price upgrades
    // later, when the tutorial explains them.
    SetBlenderMenuActive(false);
    LogStep(2, true);
}

engine::Task<> TutorialControllerForTutorial::BuildJuiceStorage(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    LogStep(3, false);
    co_await engine::Delay(kStoragePause, token);
    if (views::hud::TutorialMoveHandView* hand = _levelView->UIContainer()->TutorialHand()) co_await hand->ShowAsync();
    co_await BuildTask(places::PlaceId::Storage1, token, true);
    co_await engine::Delay(kStorageShownPause, token);
    co_await Write("tutorial.weAreReady");
    LogStep(3, true);
}

engine::Task<> TutorialControllerForTutorial::PickUpSaw(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    LogStep(4, false);
    co_await Write("tutorial.chekOutGift");
    // Shared ownership matters here: the controller is also captured by the event getter below and
    // must last until the pick-up.
    std::shared_ptr<player_stop_items::BaseStopItemController> saw =
        _playerStopItemsService->ShowWeaponItem(player_stop_items::StopItemId::ChainSaw);
    views::player::StopZoneView* zone = saw ? saw->StopItemView().StopZoneView() : nullptr;
    if (zone == nullptr) {
        // Without its pick-up the saw is handed over as it is, so the island stays playable.
        engine::Log::Error("Tutorial: the saw's stop item has no zone; its pick-up is skipped");
        _damager->Activate();
        co_return;
    }
    // Hidden during the camera shot and the hand hint so the player cannot take it before the
    // script is listening for the pick-up.
    saw->SetActive(false);
    // The shot and the hint both suspend, and the zone may be destroyed meanwhile, so it is tested
    // again through this reference before its position is read.
    engine::Ref<views::player::StopZoneView> zoneRef(zone);
    co_await _cameraService->AddAsync(zone->transform(), kSawShot, token);
    if (views::hud::TutorialMoveHandView* hand = _levelView->UIContainer()->TutorialHand()) co_await hand->ShowAsync();
    token.ThrowIfCancellationRequested();
    // No suspension lies between showing the saw and subscribing to the event, so a pick-up made
    // right away is not missed.
    saw->SetActive(true);
    if (zoneRef) _tutorialArrow->SetTarget(zoneRef->Position());
    EventWaits::Getter<> hidden = [saw] { return &saw->EventHideZone; };
    engine::Task<> taken = EventWaits::Next(hidden, token);
    co_await taken;
    _tutorialArrow->ResetTarget();
    co_await Write("tutorial.likeIt");
    co_await Write("tutorial.letsGetIngredients");
    _damager->Activate();
    // Written after the closing lines and the damager's activation, so a stop during the dialogue
    // repeats the whole pick-up on the next start.
    _checksService->SetCheck(CheckId::SawPickedUp);
    LogStep(4, true);
}

engine::Task<bool> TutorialControllerForTutorial::FirstHunt(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    LogStep(5, false);
    givers::GiversGenerationService* generation = _giversGenerationService;
    // Each round waits for one giver and then one bag change, whatever its size, and the count is
    // read afresh. With a minimum of 5 and a bag going 0, 3, 5, two rounds are enough; a bag that
    // already holds 5 skips the hunt.
    while (_resReceiver->Count(ResId::Res_1) < _minResCountForTutorial) {
        engine::Task<givers::GiversGenerationService::GiverPtr> next = generation->GiverAsync(givers::GiverId::Giver1, token);
        givers::GiversGenerationService::GiverPtr giver = co_await next;
        _tutorialArrow->SetTarget(giver->View().Transform());
        // The empty braces make an empty test, so a change of any amount ends the wait and lets
        // the loop point at the next giver.
        co_await BagChange(ResId::Res_1, {}, token);
    }
    _tutorialArrow->ResetTarget();
    co_await Write("tutorial.putInBlender");
    LogStep(5, true);

    production::ConverterController* blender = nullptr;
    // Without the converter there is nothing to feed, and the check stays unset, so the hunt step
    // is tried again on the next start.
    if (!_convertersService->TryGetConverter(kJuice, blender)) {
        LogNoBlender();
        co_return false;
    }
    LogStep(6, false);
    if (views::player::StopZoneView* in = blender->View().InStopZoneView()) _tutorialArrow->SetTarget(in->Position());
    EventWaits::Getter<> changed = [blender] { return &blender->EventChanged; };
    // Any change the blender reports ends this wait; no amount is compared.
    engine::Task<> fed = EventWaits::Next(changed, token);
    co_await fed;
    _tutorialArrow->ResetTarget();
    co_await Write("tutorial.blenderMakesJuice");
    // Covers both the hunt and the feeding. If the game stops while the blender is being fed, the
    // hunt part runs again, but it passes at once when the bag still holds enough.
    _checksService->SetCheck(CheckId::FirstBloodDone);
    LogStep(6, true);
    co_return true;
}

// Leads one sale from end to end: juice out of the blender, into the storage, then money from the
// cashier. Returns false when the converter or the storage is missing, leaving the check unset.
engine::Task<bool> TutorialControllerForTutorial::FirstSale(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    LogStep(7, false);
    // The client is awaited before the camera moves, since the shot needs its transform.
    engine::Task<std::shared_ptr<production::ClientController>> nextClient = _clientsService->GiverAsync(token);
    std::shared_ptr<production::ClientController> client = co_await nextClient;
    co_await _cameraService->AddAsync(client->View().Transform(), kClientShot, token);
    co_await Write("tutorial.letsSellJuice");
    co_await Write("tutorial.deliverJuice");

    production::ConverterController* blender = nullptr;
    if (!_convertersService->TryGetConverter(kJuice, blender)) {
        LogNoBlender();
        co_return false;
    }
    views::player::StopZoneView* in = blender->View().InStopZoneView();
    // Juice ready and ingredients waiting are counted together. With a minimum of 5, 1 out and 2
    // in make 3, so AddIn is asked for 5 more; 2 out and 3 in make 5 and nothing is added. This
    // keeps the next wait from depending on a blender that has run short.
    if (blender->OutCount() + blender->InCount() < _minResCountForTutorial) {
        // The position is copied before the call, so the lambda handed to AddIn does not hold the
        // zone. A missing zone gives the world origin instead.
        const engine::Vector3 from = in != nullptr ? in->Position() : engine::Vector3::Zero();
        blender->AddIn(_minResCountForTutorial, [from] { return from; });
    }
    if (views::player::StopZoneView* out = blender->View().OutStopZoneView()) _tutorialArrow->SetTarget(out->Position());
    const int enough = _minResCountForTutorial;
    // Tests the total in the bag after a change, not the amount picked up, so several small
    // pick-ups add up. With a minimum of 5, changes to 2 and 4 are passed over and a change to 5
    // ends the wait.
    co_await BagChange(kJuice, [enough](int amount) { return amount >= enough; }, token);
    LogStep(7, true);

    std::shared_ptr<production::StorageClientsController> storage;
    if (!_storageService->TryGetController(kJuice, storage)) {
        engine::Log::Error("No storage for Res_1 in tutorial");
        co_return false;
    }
    LogStep(8, false);
    // The next wait ends when juice goes into the storage, so an empty-handed player is given one
    // piece to deliver.
    if (_resReceiver->Count(kJuice) <= 0) _resReceiver->Put(kJuice, 1);
    if (views::player::StopZoneView* zone = storage->View().StopZoneView()) _tutorialArrow->SetTarget(zone->Position());
    // Capturing the shared pointer keeps the storage controller, and with it the event, alive for
    // as long as the wait may need to unsubscribe.
    EventWaits::Getter<const ResChangeEvent&> stocked = [storage] { return &storage->EventCountChanged; };
    std::function<bool(const ResChangeEvent&)> isJuiceIn = [](const ResChangeEvent& change) {
        // A rise is required because the same event also reports changes with no gain: going from
        // 2 to 3 counts, going from 3 to 2 does not.
        return change.Id() == kJuice && change.Difference() > 0;
    };
    engine::Task<ResChangeEvent> stock = EventWaits::NextOf(stocked, isJuiceIn, token);
    co_await stock;
    LogStep(8, true);

    LogStep(9, false);
    _tutorialArrow->SetTarget(_cashiersService->PlayerStopZonePosition());
    currencies::CurrencyService* currency = _currencyService;
    EventWaits::Getter<const currencies::CurrencyService::ChangeEvent&> money = [currency] { return &currency->Changed; };
    // Compares the balance after the change, not the size of the payment, and ignores other
    // currencies.
    std::function<bool(const currencies::CurrencyService::ChangeEvent&)> isIncome =
        [](const currencies::CurrencyService::ChangeEvent& change) {
            return change.Id() == CurrencyId::Soft && change.NewAmount() >= numbers::BigValue(kFirstIncome);
        };
    engine::Task<currencies::CurrencyService::ChangeEvent> income = EventWaits::NextOf(money, isIncome, token);
    co_await income;
    _tutorialArrow->ResetTarget();
    LogStep(9, true);

    LogStep(10, false);
    co_await Write("tutorial.firstIncome");
    co_await Write("tutorial.profitIsntMuch");
    co_await Write("tutorial.letsReinvest");
    // Set after the last line of dialogue, so stopping anywhere in the sale replays it from the
    // first client.
    _checksService->SetCheck(CheckId::MoveItemsToStorage);
    LogStep(10, true);
    co_return true;
}

engine::Task<> TutorialControllerForTutorial::PriceAndFirstRewards(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    LogStep(11, false);
    // Has to come before the price task, which needs the menu BuildBlender closed off.
    SetBlenderMenuActive(true);
    co_await LevelUpConverterPriceLevelTask(token, false);
    LogStep(11, true);
    LogStep(12, false);
    co_await Write("tutorial.profitIncreased");
    co_await Write("tutorial.letsDoBusines");
    views::quests::QuestsMenu* menu = _questsUIMenuController->QuestsMenu();
    // The menu or its current quest view may be absent, in which case PointAt is given null rather
    // than a button.
    PointAt(menu != nullptr && menu->CurrentQuestView() != nullptr ? menu->CurrentQuestView()->Button() : nullptr);
    co_await Write("tutorial.hereWhatWeNeed", dialogue::HelperId::Default, kRewardsIndent);
    co_await TryTakeQuestRewards(token);
    _tutorialArrow->HideUIArrow();
    _checksService->SetCheck(CheckId::TakeQuestRewards);
    LogStep(12, true);
}

engine::Task<> TutorialControllerForTutorial::CurrentPack(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    LogStep(13, false);
    co_await DoNextLevelQuests(token);
    _checksService->SetCheck(CheckId::HuntAndGrade);
    LogStep(13, true);
}

engine::Task<> TutorialControllerForTutorial::CashierPlace(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    LogStep(14, false);
    // Shared ownership keeps the quest alive while it is being guided, even if the current quest
    // list changes during the wait.
    std::shared_ptr<quests::BaseQuest> build;
    for (const auto& quest : _questsUIMenuController->QuestsService().GetCurrentQuests()) {
        const auto* place = dynamic_cast<const quests::QuestBuild*>(quest.get());
        // Finished quests are passed over, so after a restart with the place already built no
        // quest is picked and the build guidance is skipped.
        if (place != nullptr && !quest->IsDone() && place->PlaceId() == places::PlaceId::CashierGrades) {
            build = quest;
            break;
        }
    }
    // The cast is sound because build is assigned only after the dynamic cast above has succeeded.
    if (build) co_await QuestBuildTask(static_cast<const quests::QuestBuild&>(*build), token, false, kButtonPause);
    // Grants the first cash level once the place is owned. Testing for level 0 keeps a repeated
    // run of this step from raising it again.
    if (_lockedPlacesService->IsBought(places::PlaceId::CashierGrades) &&
        _cashiersService->CashCountLevelUpService().CurrentLevel() == 0)
        _cashiersService->CashCountLevelUpService().TryLevelUp();
    co_await Write("tutorial.NowWeHaveStaff");
    if (auto* cat = engine::FindFirstObjectByType<views::cashiers::CashierViewCat>()) {
        engine::Ref<views::cashiers::CashierViewCat> catRef(cat);
        if (views::hud::TooltipView* tooltip = _levelView->UIContainer()->TooltipView())
            tooltip->ShowText("toolTip.CashierDescription", cat->CatTransform(), kCashierTooltip);
        co_await _cameraService->AddAsync(cat->CatTransform(), kCashierShot, token);
        co_await engine::Delay(kCashierPause, token);
    }
    LogStep(14, true);
    LogStep(15, false);
    co_await TryTakeQuestRewards(token);
    LogStep(15, true);
    LogStep(16, false);
    // Two further quests belong to this step, and the check is written after the second, so a stop
    // between them brings the player back through the whole step.
    co_await DoNextQuest(token);
    LogStep(16, true);
    LogStep(17, false);
    co_await DoNextQuest(token);
    LogStep(17, true);
    _checksService->SetCheck(CheckId::BuildCashier);
}

engine::Task<> TutorialControllerForTutorial::PlayerUpgrade(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    views::hud::PlayerGradeUIView& panel = _playerGradeUIController->View();
    // The buttons are held through references because the waits below are long and the panel may
    // go away; a missing button skips its part while the dialogue continues.
    engine::Ref<engine::Button> open(panel.OpenButton());
    engine::Ref<engine::Button> levelUp(panel.LevelUpButton());
    engine::Ref<engine::Button> close(panel.CloseButton());
    const engine::TweenId id(this);

    LogStep(18, false);
    if (open) {
        open->transform()->SetLocalScale(engine::Vector3::One() * kButtonGrowFrom);
        // OutBack overshoots full size and settles back. The dialogue waits for the growth to end,
        // and the id lets OnDisable stop it.
        engine::TweenHandle grow = engine::Tweens::Scale(open->transform(), 1.f, kOpenButtonGrow)
                                       .SetEase(engine::Ease::OutBack)
                                       .SetId(id);
        co_await engine::AwaitCompletion(grow, token);
    }
    co_await Write("tutorial.leveledUp");
    co_await Write("tutorial.youGetEnergy");
    if (open) {
        PointAt(open.get());
        co_await open->OnClickAsync(token);
    }
    LogStep(18, true);

    LogStep(19, false);
    _tutorialArrow->HideUIArrow();
    if (open) {
        // Stops any tween still running on the button and restores full scale, so it is not left
        // at an in-between size.
        engine::Tweens::KillTarget(open->transform());
        open->transform()->SetLocalScale(engine::Vector3::One());
    }
    // Hidden so the player cannot shut the panel before the level-up has been explained; it
    // returns in step 20.
    if (close) close->gameObject()->SetActive(false);
    co_await Write("tutorial.abilitiesMakesPower", dialogue::HelperId::Default, kAbilitiesIndent);
    co_await Write("tutorial.letsUseEnergy", dialogue::HelperId::Default, kAbilitiesIndent);
    if (levelUp) {
        PointAt(levelUp.get());
        // The click is awaited only when a level-up is possible; otherwise the script would hold
        // the player at a button that cannot help.
        if (_playerGradeUIController->IsCanLevelUp()) co_await levelUp->OnClickAsync(token);
    }
    LogStep(19, true);
    _tutorialArrow->HideUIArrow();
    co_await Write("tutorial.thatsHowImprove", dialogue::HelperId::Default, kImproveIndent);

    LogStep(20, false);
    if (close) {
        close->gameObject()->SetActive(true);
        close->transform()->SetLocalScale(engine::Vector3::One() * kButtonGrowFrom);
        // Not awaited, so the player may press the button while it is still growing.
        engine::Tweens::Scale(close->transform(), 1.f, kCloseButtonGrow).SetEase(engine::Ease::OutBack).SetId(id);
        co_await close->OnClickAsync(token);
    }
    LogStep(20, true);
    _checksService->SetCheck(CheckId::LevelUp);
}

// Works through quests until the next one is a main converter grade, then explains the card and
// guides that quest. The type of the quest decides, not its position, so packs may hold any number
// of quests before it.
engine::Task<> TutorialControllerForTutorial::CardGrade(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    LogStep(21, false);
    while (true) {
        std::shared_ptr<quests::BaseQuest> next;
        // When no next quest is available the code falls through to the pack test below, and then
        // to DoNextQuest, instead of leaving the loop.
        if (TryGetNextQuest(next) && dynamic_cast<const quests::QuestGradeConverterMain*>(next.get()) != nullptr)
            break;
        // Every pack finished: no main grade will come.
        if (_questsService->Level() >= _questsService->LevelsCount()) break;
        co_await DoNextQuest(token);
    }
    LogStep(21, true);
    co_await Write("tutorial.youGotCard");
    LogStep(22, false);
    co_await Write("tutorial.cardsHavePower");
    co_await DoNextQuest(token);
    // Written before the farewell line, so a stop during that line does not bring the card lesson
    // back.
    _checksService->SetCheck(CheckId::CardGrade);
    co_await Write("tutorial.letskeepMakeMoney");
    LogStep(22, true);
}

// Has no check of its own, so it runs on every start that gets this far. It finishes the quests
// first, then leads the player through the islands menu to the purchase.
engine::Task<> TutorialControllerForTutorial::NextIsland(engine::CancellationToken token) {
    auto self = engine::SharedFrom(this);
    LogStep(23, false);
    co_await DoAllQuests(token);
    co_await Write("tutorial.enoughMoneyToChangeIslend");
    co_await Write("tutorial.placeTooSmall");
    LogStep(23, true);

    views::hud::LevelsUIView* islands = _levelView->UIContainer()->LevelsUIView();
    views::hud::LevelsMenuView* menu = islands != nullptr ? islands->MenuView() : nullptr;
    if (islands == nullptr || menu == nullptr) {
        engine::Log::Error("Tutorial: the islands menu is missing; the next island is not guided");
        co_return;
    }
    engine::Ref<views::hud::LevelsUIView> islandsRef(islands);
    engine::Ref<views::hud::LevelsMenuView> menuRef(menu);
    // Undoes the hiding done at the beginning of StartTutorial; the button must be active before
    // the player is asked to press it.
    islands->SetActive(true);
    PointAt(islands->MenuButtonView());
    LogStep(24, false);
    if (engine::Button* button = islands->MenuButtonView()) co_await button->OnClickAsync(token);
    LogStep(24, true);
    // The click wait may outlast the menu, so it is tested again before its buttons are used.
    if (menuRef) {
        engine::Button* buy = menuRef->BuyButtonView();
        const bool canBuy = buy != nullptr && buy->interactable();
        // The close buttons are shown only when the purchase is not possible. If it is, they are
        // hidden and buying is the way on; if it is not, the player can still leave the menu.
        for (engine::Button* closeButton : menuRef->CloseButtonViews()) closeButton->gameObject()->SetActive(!canBuy);
    }
    co_await engine::Delay(kButtonPause, token);
    // The purchase moves the game to the next island: the last step names the island it started on.
    const int island = _levelsService->Level();
    LogStep(island, 25, false);
    // Looked up again instead of reusing the earlier pointer, because the menu may have gone
    // during the pause.
    engine::Button* buy = menuRef ? menuRef->BuyButtonView() : nullptr;
    if (buy != nullptr) {
        PointAt(buy);
        co_await buy->OnClickAsync(token);
    }
    LogStep(island, 25, true);
    engine::Log::Info("Tutorial Finished");
}

}  // namespace zorez::tutorial
