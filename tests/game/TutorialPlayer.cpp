// The island's services first: their headers name zorez::health and
// zorez::player from inside views::, which the HUD's views:: namespaces hide.
#include "game/Game.h"
#include "production/cashiers/CashiersService.h"
#include "production/converters/ConvertersService.h"
#include "production/storages/StorageService.h"
#include "production/miners/MinersService.h"
#include "production/miners/MinersStorageService.h"
#include "production/miners/MinersStorageView.h"
#include "production/storageworkers/StorageWorkersService.h"

#include "tests/game/TutorialPlayer.h"

#include <algorithm>
#include <cmath>

#include "core/hud/DialogView.h"
#include "core/hud/GradeMenuView.h"
#include "core/hud/LevelUpMenuView.h"
#include "core/hud/LevelsMenuView.h"
#include "core/hud/LevelsUIView.h"
#include "core/hud/MainDescriptionView.h"
#include "core/hud/MinersStorageUiView.h"
#include "core/hud/PlayerGradeUIView.h"
#include "core/hud/RewardMenuView.h"
#include "core/hud/TutorialArrow.h"
#include "core/hud/TutorialMoveHandView.h"
#include "core/hud/UIContainer.h"
#include "core/hud/quests/QuestsMenu.h"
#include "core/hud/quests/QuestsUIMenuView.h"
#include "core/resources/ResReceiver.h"
#include "engine/camera/Camera.h"
#include "guidance/quests/QuestsService.h"
#include "guidance/quests/types/QuestCurrency.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/input/Joystick.h"
#include "hunt/givers/GiverController.h"
#include "hunt/givers/GiversGenerationService.h"
#include "hunt/views/player/StopZoneView.h"
#include "hunt/views/units/PlayerUnitView.h"
#include "core/currencies/CurrencyService.h"
#include "core/hud/quests/CurrentQuestView.h"
#include "core/hud/quests/QuestUIView.h"
#include "guidance/quests/QuestsService.h"
#include "guidance/quests/types/QuestBuild.h"
#include "guidance/quests/types/QuestConverterPriceLevel.h"
#include "guidance/quests/types/QuestGather.h"
#include "guidance/quests/types/QuestGradeCashierSpeed.h"
#include "guidance/quests/types/QuestGradeConverterMain.h"
#include "guidance/quests/types/QuestGradeHuntersDamage.h"
#include "guidance/quests/types/QuestGradeStorageWorkersSpeed.h"
#include "guidance/quests/types/QuestKillBoss.h"
#include "hunt/units/IGetStopZone.h"
#include "hunt/views/servers/ServersView.h"
#include "upgrades/grades/ILevelUpService.h"
#include "upgrades/places/BuildAblePlaceView.h"
#include "upgrades/places/LockedPlacesService.h"

namespace zorez::testing {

namespace {

// Presses of the same kind are this far apart (unscaled seconds).
constexpr float kPressInterval = 0.3f;
// A stop this long at the same spot of the arrow means the player cannot go on there yet.
constexpr float kStuckAfter = 8.f;
// The hunt of an economy round stops once the bag holds this many of the input.
constexpr int kHuntCount = 10;
// How long the player stands in a converter, storage or cashier zone.
constexpr float kZoneStand = 4.f;
// The desk ends an economy round and gets twice the time of the other zones.
constexpr float kDeskStand = 8.f;
// How long the player keeps at the boss before it plays a round of the economy again: the
// boss heals fully once left alone, so the hunt lasts until it falls.
constexpr float kBossHunt = 600.f;
// A desk line this long is served before anything else.
constexpr int kLongLine = 4;
// Menus are closed only after this long without an arrow.
constexpr float kIdleBeforeClosing = 1.5f;
// How near the arrow has to be to a button's pointing spot.
constexpr float kPointedTolerance = 1.f;
// How near the miners' storage the player stands for its panel to show.
constexpr float kPanelReach = production::MinersStorageService::kPlayerRange - 1.f;

// Drops the height, so distances and directions are measured on the ground: a target three units
// above the player at the same x and z counts as reached.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0.f;
    return v;
}

// Accepts null, so the result of a lookup can be passed in unchecked. A view under an inactive
// parent counts as hidden, even when its own object is switched on.
bool IsShown(const engine::Component* view) {
    return view != nullptr && view->gameObject() != nullptr && view->gameObject()->activeInHierarchy();
}

// An unlocked place not bought yet whose pay view shows the amount still to pay.
struct PlaceOnOffer {
    places::PlaceId id;
    numbers::BigValue price;
    views::buildableplace::BuildAblePlaceView* pay;
};

// The places on offer, in the order of their ids.
std::vector<PlaceOnOffer> PlacesOnOffer(const lockedplaces::LockedPlacesService& places) {
    std::vector<PlaceOnOffer> offer;
    // Walks the numeric range of the ids, so a place whose id lies outside Converter1 to Door7 is
    // not offered.
    for (int id = static_cast<int>(places::PlaceId::Converter1); id <= static_cast<int>(places::PlaceId::Door7); ++id) {
        const auto place = static_cast<places::PlaceId>(id);
        if (!places.IsUnlocked(place) || places.IsBought(place)) continue;
        views::buildableplace::BuildAblePlaceView* pay = places.GetStorageView(place).BuildAblePlaceView();
        if (!IsShown(pay) || pay->CountText() == nullptr) continue;
        // The price is parsed back from the text on display, so it is as exact as that text. This
        // is also why a place without a visible pay view is left out above: there would be no
        // amount to read.
        offer.push_back({place, numbers::BigValue::FromCompact(pay->CountText()->text()), pay});
    }
    return offer;
}

}  // namespace

// The engine and the level are kept, not owned. The engine has to outlive the player, because the
// destructor may still release the joystick through it. The level may go away earlier, and Step
// tests for that.
TutorialPlayer::TutorialPlayer(engine::Engine& engine, views::level::LevelView& level)
    : _engine(&engine), _level(&level) {}

TutorialPlayer::~TutorialPlayer() { Release(); }

// The limit counts scaled game time, while presses are spaced in unscaled time. The condition is
// tested before each step and once more after the limit, so a goal reached in the last step still
// counts. With a limit of zero no step is made and the current state is returned.
bool TutorialPlayer::PlayUntil(const std::function<bool()>& done, float maxSeconds) {
    const float end = _engine->time() + maxSeconds;
    while (_engine->time() < end) {
        if (done()) return true;
        Step();
    }
    return done();
}

// Presses come first, then walking, then the engine step that lets the game react. Without a level
// there is nothing to press or walk to, so the engine just runs on until the caller's condition or
// time limit ends the play.
void TutorialPlayer::Step() {
    if (!_level) {
        _engine->Step(kFrame);
        return;
    }
    const float now = _engine->unscaledTime();
    if (now >= _nextPress) {
        // The chain stops at the first method that acted, so its order is the priority: a helper
        // line is closed before a popup, and a pointed button is clicked before rewards or a new
        // island are looked at. After an action at 10.0 the chain is tried again from 10.3.
        // Unscaled time keeps presses coming while the game's time is paused.
        if (CloseDialogue() || AnswerMoveHint() || ClosePopups() || UseMainGradePanel() || ClickPointedButton() ||
            FetchQuestRewards() || BuyNextIsland()) {
            _nextPress = now + kPressInterval;
            _idleSince = -1.f;
        }
    }
    if (!_level) {
        // The click left the island.
        _engine->Step(kFrame);
        return;
    }
    // A queued errand takes precedence over the arrow, so a round once started is played to its
    // end before the arrow is followed again. False from either method means there is nothing to
    // do, which starts the idle clock; -1 marks it as stopped.
    if (!(_errands.empty() ? FollowArrow() : PlayEconomy())) {
        if (_idleSince < 0.f) _idleSince = now;
        if (now - _idleSince >= kIdleBeforeClosing) {
            // At most one menu is closed per idle period, and a new round starts only when there
            // was nothing to close. Idle since 20.0, the first attempt comes at 21.5, and the
            // clock then starts over.
            if (!CloseOpenMenus() && !ClosePlayerGradePanel()) StartRound();
            _idleSince = -1.f;
        }
    } else {
        _idleSince = -1.f;
    }
    _engine->Step(kFrame);
}

bool TutorialPlayer::CloseDialogue() {
    views::hud::DialogView* dialog = _level->UIContainer()->DialogView();
    if (dialog == nullptr || !IsShown(dialog) || dialog->Window() == nullptr || !dialog->Window()->activeInHierarchy())
        return false;
    // The text has to be almost fully faded in before the line is closed. The bound lies just
    // under 1 so that rounding in the fade cannot hold the player up.
    if (dialog->TextGroup() != nullptr && dialog->TextGroup()->alpha() < 0.999f) return false;
    engine::Button* close = dialog->CloseButton();
    if (close == nullptr || !IsShown(close)) return false;
    close->Press();
    ++_dialogueCloses;
    _lastAction = "closed a helper line";
    return true;
}

bool TutorialPlayer::AnswerMoveHint() {
    views::hud::TutorialMoveHandView* hand = _level->UIContainer()->TutorialHand();
    if (!IsShown(hand)) return false;
    engine::Joystick* joystick = Joystick();
    if (joystick == nullptr) return false;
    // A joystick still held from walking is let go first, so that the press below is a new one.
    // The engine step between press and release gives the game a frame in which to notice it.
    Release();
    joystick->Press();
    _engine->Step(kFrame);
    joystick->Release();
    _lastAction = "pressed the joystick for the move hint";
    return true;
}

// Closes one popup per call, the pack reward before the star level. If both are open, the second
// goes with a later press.
bool TutorialPlayer::ClosePopups() {
    views::hud::UIContainer& ui = *_level->UIContainer();
    views::hud::RewardMenuView* reward = ui.QuestsMenu() != nullptr ? ui.QuestsMenu()->RewardMenuView() : nullptr;
    if (IsShown(reward) && reward->CloseButton() != nullptr && IsShown(reward->CloseButton())) {
        reward->CloseButton()->Press();
        _lastAction = "closed a pack reward popup";
        return true;
    }
    views::hud::LevelUpMenuView* levelUp = ui.LevelUpMenuView();
    if (IsShown(levelUp) && levelUp->CloseButton() != nullptr && IsShown(levelUp->CloseButton())) {
        levelUp->CloseButton()->Press();
        _lastAction = "closed a star level popup";
        return true;
    }
    return false;
}

// Works backwards from the arrow: for each interactable button it computes where the arrow would
// stand if it pointed there, and takes the button whose spot lies nearest to the real tip. Null
// means that no UI arrow is on or that nothing usable is close enough.
engine::Button* TutorialPlayer::PointedButton() const {
    views::hud::TutorialArrow* arrow = _level->UIContainer()->TutorialArrow();
    if (arrow == nullptr || !arrow->IsUiArrowEnabled() || arrow->Arrow() == nullptr) return nullptr;
    const engine::Vector3 tip = arrow->Arrow()->position();
    engine::Button* best = nullptr;
    // The search starts with the tolerance as its best distance, so a button 1.3 away is passed
    // over, while of two at 0.4 and 0.2 the nearer one wins.
    float bestDistance = kPointedTolerance;
    for (engine::Button* button : _engine->FindObjectsByType<engine::Button>()) {
        engine::RectTransform* rect = engine::RectTransform::Of(button->gameObject());
        if (rect == nullptr || !button->IsInteractable()) continue;
        const float distance = engine::Vector3::Distance(views::hud::TutorialArrow::UIArrowPosition(*rect), tip);
        if (distance <= bestDistance) {
            best = button;
            bestDistance = distance;
        }
    }
    return best;
}

bool TutorialPlayer::ClickPointedButton() {
    engine::Button* button = PointedButton();
    if (button == nullptr) return false;
    Release();
    // The name is read before the press, because the click can leave the island and take the
    // button with it.
    _lastAction = "clicked " + button->gameObject()->name();
    button->Press();
    ++_buttonClicks;
    return true;
}

// Returns true while the arrow gives the player something to do, and false to let Step's idle
// clock run. Clicking a pointed button is left to ClickPointedButton; with a UI arrow this method
// just walks to the panel it needs or waits for the button to become usable.
bool TutorialPlayer::FollowArrow() {
    views::hud::TutorialArrow* arrow = _level->UIContainer()->TutorialArrow();
    if (arrow == nullptr || arrow->IsUiArrowEnabled()) {
        if (arrow != nullptr && WalkToArrowsPanel(*arrow)) return true;
        Release();
        if (arrow != nullptr && arrow->IsUiArrowEnabled()) WaitForUsableButton();
        return arrow != nullptr && arrow->IsUiArrowEnabled();
    }
    const std::optional<engine::Vector3> target = arrow->Tracker()->TargetPosition();
    if (!target) {
        Release();
        _stoppedAt.reset();
        return false;
    }
    const engine::Vector3 to = Flat(*target) - Flat(_level->PlayerView()->Position());
    if (to.Magnitude() > kReach) {
        Hold(to);
        _stoppedAt.reset();
        _lastAction = "walked to the arrow's target";
        return true;
    }
    const float now = _engine->time();
    // An arrow within 0.01 of the last stop counts as unmoved. If the player stopped at 40 and the
    // arrow still points there at 48, standing does not help, so a round is started to earn or
    // fetch what is lacking. Walking away or losing the target clears the stop and with it the
    // wait.
    const bool sameStop = _stoppedAt && engine::Vector3::Distance(*_stoppedAt, Flat(*target)) < 0.01f;
    if (sameStop && now - _stoppedSince >= kStuckAfter) {
        StartRound();
        _stoppedAt.reset();
        return true;
    }
    if (!sameStop) {
        // A stop in a zone is a press and a release there.
        if (engine::Joystick* joystick = Joystick()) joystick->Press();
        // Release does nothing unless this flag is set, so it has to be raised here although no
        // direction is given.
        _holding = true;
        _engine->Step(kFrame);
        Release();
        _stoppedAt = Flat(*target);
        _stoppedSince = now;
        _lastAction = "stopped at the arrow's target";
    }
    return true;
}

// The arrow can point into the miners' storage panel, which shows only near the storage, so the
// player has to walk there before the button can be clicked. False within reach makes the caller
// let go of the joystick and wait. The reach is one unit shorter than the service's own range, so
// a stop at its edge is still inside.
bool TutorialPlayer::WalkToArrowsPanel(const views::hud::TutorialArrow& arrow) {
    views::hud::MinersStorageUiView* panel = _level->UIContainer()->MinersStorageUiView();
    if (panel == nullptr || arrow.Arrow() == nullptr || !arrow.Arrow()->IsChildOf(panel->transform())) return false;
    auto* storage = _engine->FindFirstObjectByType<production::MinersStorageView>();
    if (storage == nullptr) return false;
    const engine::Vector3 to = Flat(storage->Position()) - Flat(_level->PlayerView()->Position());
    if (to.Magnitude() <= kPanelReach) return false;
    Hold(to);
    _lastAction = "walked to the miners' storage for its panel";
    return true;
}

// Deals with the first main grade panel on show, either by buying or by leaving it. Both count as
// an action, so the rest of Step's chain waits for the next press.
bool TutorialPlayer::UseMainGradePanel() {
    for (views::hud::MainDescriptionView* panel : _engine->FindObjectsByType<views::hud::MainDescriptionView>()) {
        if (!IsShown(panel)) continue;
        engine::Button* upgrade = panel->UpgradeButton();
        if (IsShown(upgrade) && upgrade->IsInteractable()) {
            Release();
            upgrade->Press();
            ++_buttonClicks;
            _lastAction = "bought a main grade";
            return true;
        }
        // Not payable yet: leave the panel and its menu and earn first.
        panel->HideMenu();
        CloseOpenMenus();
        StartRound();
        _lastAction = "left a main grade it cannot pay";
        return true;
    }
    return false;
}

// FollowArrow calls this while the UI arrow is on. A usable button, or reopening the islands menu,
// ends the wait; otherwise the clock runs, with -1 for not waiting, and after kStuckAfter seconds
// the menus are closed and a round begins. Its errands then keep Step away from the arrow until
// they are done.
void TutorialPlayer::WaitForUsableButton() {
    const float now = _engine->time();
    if (PointedButton() != nullptr || ReopenIslandsMenu()) {
        _unusableSince = -1.f;
        return;
    }
    if (_unusableSince < 0.f) _unusableSince = now;
    if (now - _unusableSince < kStuckAfter) return;
    // The pointed button cannot be paid yet: leave the menu and earn first.
    _unusableSince = -1.f;
    CloseIslandsMenu();
    CloseOpenMenus();
    StartRound();
}

// Opens the islands menu when it is hidden although its buy button is switched on, which means
// that an island can be bought. False leaves everything as it was, so callers can go on with their
// own waiting.
bool TutorialPlayer::ReopenIslandsMenu() {
    views::hud::LevelsUIView* islands = _level->UIContainer()->LevelsUIView();
    views::hud::LevelsMenuView* menu = islands != nullptr ? islands->MenuView() : nullptr;
    if (menu == nullptr || IsShown(menu) || menu->BuyButtonView() == nullptr ||
        !menu->BuyButtonView()->interactable())
        return false;
    engine::Button* open = islands->MenuButtonView();
    if (!IsShown(open) || !open->IsInteractable()) return false;
    Release();
    open->Press();
    ++_buttonClicks;
    _lastAction = "opened the islands menu again";
    return true;
}

// Buys without the arrow's help, and only when the player plays the quests alone; while a UI arrow
// is on, ClickPointedButton does the pressing. It takes two presses: the first call opens the
// menu, a later one finds it shown and buys.
bool TutorialPlayer::BuyNextIsland() {
    if (!_playsQuestsAlone) return false;
    views::hud::TutorialArrow* arrow = _level->UIContainer()->TutorialArrow();
    if (arrow != nullptr && arrow->IsUiArrowEnabled()) return false;
    views::hud::LevelsUIView* islands = _level->UIContainer()->LevelsUIView();
    views::hud::LevelsMenuView* menu = islands != nullptr ? islands->MenuView() : nullptr;
    engine::Button* buy = menu != nullptr ? menu->BuyButtonView() : nullptr;
    if (buy == nullptr || !buy->interactable()) return false;
    if (!IsShown(menu)) return ReopenIslandsMenu();
    if (!buy->IsInteractable()) return false;
    Release();
    _lastAction = "bought the next island";
    ++_buttonClicks;
    // Buying can end the island, which is why Step tests the level again after its presses and
    // before it walks.
    buy->Press();
    return true;
}

void TutorialPlayer::CloseIslandsMenu() {
    views::hud::LevelsUIView* islands = _level->UIContainer()->LevelsUIView();
    views::hud::LevelsMenuView* menu = islands != nullptr ? islands->MenuView() : nullptr;
    if (!IsShown(menu)) return;
    // Several buttons may close the menu; the first usable one is enough, and pressing on would
    // hit a menu already closing.
    for (engine::Button* close : menu->CloseButtonViews())
        if (IsShown(close) && close->IsInteractable()) {
            close->Press();
            _lastAction = "closed the islands menu";
            return;
        }
}

// Closes one menu per call, the quest list before a grade menu, and tells whether it did. Step
// therefore needs two idle periods to clear one of each.
bool TutorialPlayer::CloseOpenMenus() {
    views::hud::UIContainer& ui = *_level->UIContainer();
    views::quests::QuestsUIMenuView* list = ui.QuestsMenu() != nullptr ? ui.QuestsMenu()->QuestsUIMenuView() : nullptr;
    if (list != nullptr && list->IsMenuActive()) {
        list->HideMenu();
        _lastAction = "closed the quest list";
        return true;
    }
    for (views::hud::GradeMenuView* menu : _engine->FindObjectsByType<views::hud::GradeMenuView>()) {
        if (menu->IsClosed()) continue;
        menu->HideMenu();
        _lastAction = "closed a grade menu";
        return true;
    }
    return false;
}

bool TutorialPlayer::ClosePlayerGradePanel() {
    views::hud::PlayerGradeUIView* panel = _level->UIContainer()->PlayerGradeUIView();
    // A visible close button is taken as the sign that the panel is open.
    engine::Button* close = panel != nullptr ? panel->CloseButton() : nullptr;
    if (!IsShown(close) || !close->IsInteractable()) return false;
    close->Press();
    _lastAction = "closed the upgrade panel";
    return true;
}

// Rebuilds the queue from nothing. For each converter the errands follow the path of the goods:
// upgrade, hunt the input, hand it in, collect the product, stock the storage; the desk comes
// last, once the storages have been visited. The two clocks belong to the errand at the front, so
// they are reset together with the queue. Without a current game the queue stays empty.
void TutorialPlayer::StartEconomyRound() {
    _errands.clear();
    _errandStartedAt = -1.f;
    _errandReachedAt = -1.f;
    if (game::Game::Current() == nullptr) return;
    const game::IslandServices& services = game::Game::Current()->Services();
    // For spots that do not move: the position is copied once, when the round is planned. Hunts
    // ask for the position anew each time, because their target moves or is replaced.
    auto at = [](engine::Vector3 spot) { return [spot]() -> std::optional<engine::Vector3> { return spot; }; };
    for (int id = static_cast<int>(resources::ResId::Converted_1); id <= static_cast<int>(resources::ResId::Converted_6);
         ++id) {
        const auto product = static_cast<resources::ResId>(id);
        production::ConverterController* converter = nullptr;
        if (services.convertersService == nullptr || !services.convertersService->TryGetConverter(product, converter))
            continue;
        const resources::ResId input = services.convertersService->GetInId(product);
        givers::GiversGenerationService* givers = services.giversGenerationService;
        resources::ResReceiver* bag = services.playerBag;
        // Gives the place of a unit that drops the input, or nothing once the hunt is over. With 7
        // of the input in the bag the hunt goes on; at 10, with a full bag or with no unit left,
        // PlayEconomy drops the errand. Its standing time is zero, so being next to the unit does
        // not end it.
        auto hunt = [givers, bag, input]() -> std::optional<engine::Vector3> {
            givers::GiversGenerationService::GiverPtr giver;
            if (bag->IsFull() || bag->Count(input) >= kHuntCount ||
                !givers->TryGetFirstUnit(givers->GetGiverByResId(input), giver))
                return std::nullopt;
            return giver->View().Transform()->position();
        };
        _errands.push_back({UpgradeErrand(product), kZoneStand});
        _errands.push_back({hunt, 0.f});
        if (views::player::StopZoneView* zone = converter->View().InStopZoneView())
            _errands.push_back({at(zone->Position()), kZoneStand});
        std::shared_ptr<production::StorageClientsController> storage;
        // The storage pointer is filled by this lookup, so it may be used only where isStocked
        // holds.
        const bool isStocked =
            services.storageService != nullptr && services.storageService->TryGetController(product, storage);
        // Playing alone, products without a storage are left in the converter: they would fill the bag for good.
        if (_playsQuestsAlone && !isStocked) continue;
        if (views::player::StopZoneView* zone = converter->View().OutStopZoneView())
            _errands.push_back({at(zone->Position()), kZoneStand});
        if (isStocked)
            if (views::player::StopZoneView* zone = storage->View().StopZoneView())
                _errands.push_back({at(zone->Position()), kZoneStand});
    }
    if (services.cashiersService != nullptr)
        _errands.push_back({at(services.cashiersService->PlayerStopZonePosition()), kDeskStand});
}

// Builds an errand that stands in the converter's grade zone and buys grades for as long as the
// Soft allows. The decision is made anew at each call of the returned function, so money spent or
// earned on the way counts.
std::function<std::optional<engine::Vector3>()> TutorialPlayer::UpgradeErrand(resources::ResId product) const {
    const game::IslandServices& services = game::Game::Current()->Services();
    production::ConverterController* converter = nullptr;
    views::hud::GradeMenuView* menu = nullptr;
    // The converter is used without a check below, so the caller must have found one for this
    // product, as StartEconomyRound does. A missing menu is tolerated: the errand then ends at its
    // first call.
    services.convertersService->TryGetConverter(product, converter);
    services.convertersService->TryGetGradeUIView(product, menu);
    // The views are held through Ref, so the errand can tell when one is gone instead of keeping a
    // dangling pointer. The services are plain pointers and have to live as long as the errand is
    // queued.
    engine::Ref<views::hud::GradeMenuView> menuRef(menu);
    engine::Ref<views::player::StopZoneView> zone(converter->View().GradeStopZoneView());
    currencies::CurrencyService* money = services.currencyService;
    quests::QuestsService* quests = services.questsService;
    engine::Ref<engine::Button> islandsButton(_level->UIContainer()->LevelsUIView() != nullptr
                                                  ? _level->UIContainer()->LevelsUIView()->MenuButtonView()
                                                  : nullptr);
    lockedplaces::LockedPlacesService* places = services.lockedPlacesService;
    // A grade is bought only with half of the Soft above what the current quests ask to hold,
    // what the quests' places still cost and what the cheapest other place on offer costs (places
    // open the way to the next ones), and no more once the islands menu is offered: the Soft goes
    // to the next island. The Soft kept apart, or nothing while no grade may be bought.
    auto reserve = [quests, places, islandsButton]() -> std::optional<numbers::BigValue> {
        if (IsShown(islandsButton.get())) return std::nullopt;
        numbers::BigValue toBuild(0);
        numbers::BigValue toHold(0);
        std::optional<numbers::BigValue> cheapest;
        for (const PlaceOnOffer& place : PlacesOnOffer(*places))
            if (!cheapest || place.price < *cheapest) cheapest = place.price;
        // Costs of places add up, since each has to be paid. Amounts to hold do not: quests for
        // 500 and 800 are both met by 800, so the larger one is kept.
        for (const auto& quest : quests->GetCurrentQuests()) {
            if (const auto* build = dynamic_cast<const quests::QuestBuild*>(quest.get())) {
                if (places->IsBought(build->PlaceId())) continue;
                views::buildableplace::BuildAblePlaceView* pay = places->GetStorageView(build->PlaceId()).BuildAblePlaceView();
                if (IsShown(pay) && pay->CountText() != nullptr) toBuild += numbers::BigValue::FromCompact(pay->CountText()->text());
            } else if (const auto* hold = dynamic_cast<const quests::QuestCurrency*>(quest.get())) {
                if (hold->CurrencyId() == currencies::CurrencyId::Soft)
                    toHold = std::max(toHold, numbers::BigValue::FromCompact(hold->MaxCountText()));
            }
        }
        // With 300 still to build, 500 to hold and 200 for the cheapest place, 1000 Soft is kept
        // apart. A grade priced 150 is then bought from 1300 on, as isWorth asks for twice its
        // price on top.
        return toBuild + toHold + cheapest.value_or(numbers::BigValue(0));
    };
    // The price and conversion-time grades, one press a frame while they are worth it.
    return [converter, menuRef, zone, money, reserve]() -> std::optional<engine::Vector3> {
        const std::optional<numbers::BigValue> kept = reserve();
        const numbers::BigValue soft = money->Count(currencies::CurrencyId::Soft);
        auto isWorth = [&kept, &soft](const auto& grade) {
            return kept && grade.IsCanLevelUp() && *kept + grade.GetLevelUpPrice() * 2 <= soft;
        };
        // The index is also the row in the grade menu, price at 0 and conversion time at 1, so the
        // two have to stay in the same order.
        const bool rows[2] = {isWorth(converter->PriceLevelUpService()), isWorth(converter->ConvertDurationLevelUpService())};
        if (!menuRef || !IsShown(zone.get()) || !(rows[0] || rows[1])) return std::nullopt;
        // The press happens while the errand is asked for its position, so it is tried on each
        // frame the errand is at the front, and works once the menu has opened. The loop stops
        // after one press because that changes the Soft; the other row is judged again on the next
        // call.
        if (!menuRef->IsClosed())
            for (std::size_t row = 0; row < 2; ++row) {
                views::hud::GradeUIView* view = menuRef->GradeUIViews(row);
                engine::Button* upgrade = view != nullptr ? view->UpgradeButton() : nullptr;
                if (rows[row] && IsShown(upgrade) && upgrade->IsInteractable()) {
                    upgrade->Press();
                    break;
                }
            }
        return zone->Position();
    };
}

// Rewards come before any earning: the flag is raised and FetchQuestRewards does the presses from
// Step. Otherwise the economy round has to be built first, as it clears the queue; the quest
// errands are then put in front of it.
void TutorialPlayer::StartRound() {
    if (_playsQuestsAlone && RewardableQuest()) {
        _fetchingRewards = true;
        return;
    }
    StartEconomyRound();
    if (_playsQuestsAlone) PlanQuestErrands();
}

// Three answers are possible: the id of a finished quest not rewarded yet, QuestId::None when
// every current quest is rewarded and the reward of the whole pack is due, or nothing at all.
// FetchQuestRewards picks its button by this difference.
std::optional<quests::QuestId> TutorialPlayer::RewardableQuest() const {
    if (game::Game::Current() == nullptr) return std::nullopt;
    const quests::QuestsService& quests = *game::Game::Current()->Services().questsService;
    for (quests::QuestId id : quests.GetCurrentQuestsIds())
        if (quests.IsDone(id) && !quests.IsRewarded(id)) return id;
    if (quests.IsAllCurrentQuestsDone() && quests.IsAllCurrentQuestsRewarded() && !quests.IsNoMoreQuests())
        return quests::QuestId::None;
    return std::nullopt;
}

// Does one press per call and finds its next step from what is on screen. With two finished quests
// it opens the list, completes one, then the other, and then takes the pack reward if that is due.
// The flag stays up until nothing is rewardable.
bool TutorialPlayer::FetchQuestRewards() {
    if (!_fetchingRewards) return false;
    const std::optional<quests::QuestId> rewardable = RewardableQuest();
    if (!rewardable) {
        _fetchingRewards = false;
        return false;
    }
    views::quests::QuestsMenu* menu = _level->UIContainer()->QuestsMenu();
    views::quests::QuestsUIMenuView* list = menu != nullptr ? menu->QuestsUIMenuView() : nullptr;
    if (list == nullptr) return false;
    engine::Button* press = nullptr;
    if (!list->IsMenuActive()) {
        press = menu->CurrentQuestView() != nullptr ? menu->CurrentQuestView()->Button() : nullptr;
    } else if (*rewardable != quests::QuestId::None) {
        for (views::quests::QuestUIView* row : list->Views())
            if (row != nullptr && row->Id() == *rewardable) press = row->CompleteButton();
    } else {
        press = list->GetRewardButton();
    }
    // A button that is hidden or not usable yet leaves the flag raised, so the press is tried
    // again later; false lets the rest of Step's chain have its turn.
    if (press == nullptr || !IsShown(press) || !press->IsInteractable()) return false;
    Release();
    press->Press();
    _lastAction = "pressed " + press->gameObject()->name() + " for a quest reward";
    return true;
}

// Collects what helps the current quests: a place that can be paid, a long line at the desk, then
// one quest after another. The result goes in front of the economy round. Returns false, with the
// queue untouched, when there is nothing to plan.
bool TutorialPlayer::PlanQuestErrands() {
    if (game::Game::Current() == nullptr) return false;
    const game::IslandServices& services = game::Game::Current()->Services();
    std::vector<Errand> errands;
    // A place it can pay: the amount still to pay shows on the place's pay view.
    lockedplaces::LockedPlacesService* places = services.lockedPlacesService;
    const numbers::BigValue soft = services.currencyService->Count(currencies::CurrencyId::Soft);
    for (const PlaceOnOffer& offer : PlacesOnOffer(*places)) {
        if (offer.pay->StopZoneView() == nullptr || soft < offer.price) continue;
        const places::PlaceId place = offer.id;
        const engine::Vector3 zone = offer.pay->StopZoneView()->Position();
        // The place and its zone are copied because the list of offers ends with this function,
        // while the errand lives on. It is over as soon as the place is bought.
        errands.push_back({[places, place, zone]() -> std::optional<engine::Vector3> {
                               if (places->IsBought(place)) return std::nullopt;
                               return zone;
                           },
                           0.f});
        // One place per round: paying for it uses up Soft that the next offer would have been
        // compared with. The lowest id among the payable ones wins.
        break;
    }
    views::hud::UIContainer& ui = *_level->UIContainer();
    // A grade a quest asks for and the player can pay: stand in its zone and press its button.
    auto grade = [&errands](upgrades::ILevelUpService<>& service, std::function<bool()> done,
                            const views::player::StopZoneView* zone, views::hud::GradeMenuView* menu,
                            std::function<engine::Button*(views::hud::GradeMenuView&)> button) {
        // Without a zone, a menu or the means to pay, no errand is planned, so callers may pass
        // null for views they did not find.
        if (zone == nullptr || menu == nullptr || !service.IsCanLevelUp()) return;
        const engine::Vector3 spot = zone->Position();
        engine::Ref<views::hud::GradeMenuView> menuRef(menu);
        // The errand has no standing time: it ends when done() holds or after 30 seconds. The
        // action runs while the player stands in the zone and does nothing until the menu has
        // opened. These functions outlive this call, so they hold copies and a Ref, not the local
        // references.
        errands.push_back({[done, spot]() -> std::optional<engine::Vector3> {
                               if (done()) return std::nullopt;
                               return spot;
                           },
                           0.f, 30.f, [menuRef, button] {
                               if (!menuRef || menuRef->IsClosed()) return;
                               engine::Button* press = button(*menuRef);
                               if (press != nullptr && IsShown(press) && press->IsInteractable()) press->Press();
                           }});
    };
    // Makes a getter for the upgrade button of one row. It is looked up at the moment of the
    // press, since the menu may have no such row yet; null is accepted there.
    auto row = [](std::size_t index) {
        return [index](views::hud::GradeMenuView& menu) -> engine::Button* {
            views::hud::GradeUIView* view = menu.GradeUIViews(index);
            return view != nullptr ? view->UpgradeButton() : nullptr;
        };
    };
    production::CashiersService* cashiers = services.cashiersService;
    // The zone is reached by a cast from the grade place's view. A missing view or a failed cast
    // leaves it null, and grade then plans nothing.
    const auto* cashiersPlace = _level->Cashiers() != nullptr ? dynamic_cast<const interfaces::IGetStopZone*>(
                                                                    _level->Cashiers()->CashiersGradePlaceView())
                                                              : nullptr;
    const views::player::StopZoneView* cashiersZone = cashiersPlace != nullptr ? cashiersPlace->StopZoneView() : nullptr;
    // A line at the desk: serve it, and hire a cashier when one can be paid.
    if (cashiers->PlayerWaitingClientsCount() >= kLongLine) {
        const engine::Vector3 desk = cashiers->PlayerStopZonePosition();
        errands.push_back({[cashiers, desk]() -> std::optional<engine::Vector3> {
                               if (cashiers->PlayerWaitingClientsCount() == 0) return std::nullopt;
                               return desk;
                           },
                           0.f});
        if (places->IsBought(places::PlaceId::CashierGrades)) {
            upgrades::ILevelUpService<>* hire = &cashiers->CashCountLevelUpService();
            // No quest tells when this hire is finished, so the level at planning is remembered:
            // planned at level 2, the errand ends at level 3.
            const int level = hire->CurrentLevel();
            grade(*hire, [hire, level] { return hire->CurrentLevel() > level; }, cashiersZone, ui.CashiersGradeUIView(),
                  row(0));
        }
    }
    for (const auto& quest : services.questsService->GetCurrentQuests()) {
        if (quest->IsDone()) continue;
        // The errands keep this plain pointer to ask whether the quest is done, so the quest has
        // to exist for as long as they are queued.
        const quests::BaseQuest* asked = quest.get();
        auto isDone = [asked] { return asked->IsDone(); };
        if (const auto* price = dynamic_cast<const quests::QuestConverterPriceLevel*>(quest.get())) {
            production::ConverterController* converter = nullptr;
            views::hud::GradeMenuView* menu = nullptr;
            if (services.convertersService->TryGetConverter(price->ResId(), converter) &&
                services.convertersService->TryGetGradeUIView(price->ResId(), menu))
                grade(converter->PriceLevelUpService(), isDone, converter->View().GradeStopZoneView(), menu, row(0));
        } else if (const auto* main = dynamic_cast<const quests::QuestGradeConverterMain*>(quest.get())) {
            production::ConverterController* converter = nullptr;
            views::hud::GradeMenuView* menu = nullptr;
            if (services.convertersService->TryGetConverter(main->ResId(), converter) &&
                services.convertersService->TryGetGradeUIView(main->ResId(), menu))
                grade(converter->PriceMultiplierLevelUpService(), isDone, converter->View().GradeStopZoneView(), menu,
                      [](views::hud::GradeMenuView& grades) -> engine::Button* {
                          return grades.MainGradeUIView() != nullptr ? grades.MainGradeUIView()->UpgradeButton() : nullptr;
                      });
        } else if (dynamic_cast<const quests::QuestGradeCashierSpeed*>(quest.get()) != nullptr) {
            // A quest whose place is not bought yet is left for a later round; buying the place is
            // the errand planned at the top, once it is on offer and payable.
            if (!places->IsBought(places::PlaceId::CashierGrades)) continue;
            grade(cashiers->ServeTimeLevelUpService(), isDone, cashiersZone, ui.CashiersGradeUIView(), row(1));
        } else if (dynamic_cast<const quests::QuestGradeStorageWorkersSpeed*>(quest.get()) != nullptr) {
            if (!places->IsBought(places::PlaceId::Servers)) continue;
            auto* servers = _engine->FindFirstObjectByType<views::servers::ServersView>();
            grade(services.storageWorkersService->RunSpeedLevelUpService(), isDone,
                  servers != nullptr ? servers->StopZoneView() : nullptr, ui.ServersGradeUIView(), row(0));
        } else if (dynamic_cast<const quests::QuestGradeHuntersDamage*>(quest.get()) != nullptr) {
            if (!places->IsBought(places::PlaceId::Miners)) continue;
            auto* storage = _engine->FindFirstObjectByType<production::MinersStorageView>();
            grade(services.minersService->DamageLevelUpService(), isDone,
                  storage != nullptr ? storage->StopZoneView() : nullptr, ui.MinersGradeUIView(), row(0));
        } else if (const auto* boss = dynamic_cast<const quests::QuestKillBoss*>(quest.get())) {
            // The saw works on the boss while the player keeps at it.
            givers::GiversGenerationService* givers = services.giversGenerationService;
            const givers::GiverId id = boss->Id();
            // Looks the boss up by its id each time, so the player follows it as it moves. The bag
            // does not matter here, unlike in the other hunts: the kill is the goal. The long
            // kBossHunt limit replaces the usual one.
            auto hunt = [givers, id, asked]() -> std::optional<engine::Vector3> {
                givers::GiversGenerationService::GiverPtr giver;
                if (asked->IsDone() || !givers->TryGetFirstUnit(id, giver)) return std::nullopt;
                return giver->View().Transform()->position();
            };
            errands.push_back({hunt, 0.f, kBossHunt});
        } else if (const auto* gather = dynamic_cast<const quests::QuestGather*>(quest.get())) {
            // Only what a bought converter takes: the bag could not be emptied of anything else.
            const resources::ResId input = gather->ResId();
            const std::vector<resources::ResId> takers = services.convertersService->GetConverterIdsWithThisInput(input);
            production::ConverterController* converter = nullptr;
            // The first converter that takes the input is good enough, as any of them empties the
            // bag.
            if (takers.empty() || !services.convertersService->TryGetConverter(takers.front(), converter)) continue;
            givers::GiversGenerationService* givers = services.giversGenerationService;
            resources::ResReceiver* bag = services.playerBag;
            // Unlike the hunt of an economy round, this one is not capped at kHuntCount: it runs
            // until the quest is done, the bag is full or no unit is left. The visit to the
            // converter that follows makes room, and a later round hunts again if the quest is
            // still open.
            auto hunt = [givers, bag, input, asked]() -> std::optional<engine::Vector3> {
                givers::GiversGenerationService::GiverPtr giver;
                if (asked->IsDone() || bag->IsFull() || !givers->TryGetFirstUnit(givers->GetGiverByResId(input), giver))
                    return std::nullopt;
                return giver->View().Transform()->position();
            };
            errands.push_back({hunt, 0.f});
            if (views::player::StopZoneView* zone = converter->View().InStopZoneView()) {
                const engine::Vector3 in = zone->Position();
                errands.push_back({[in]() -> std::optional<engine::Vector3> { return in; }, kZoneStand});
            }
        }
    }
    if (errands.empty()) return false;
    // A new front is fine for the clocks, because StartEconomyRound has just reset them and no
    // errand of the new queue has begun.
    _errands.insert(_errands.begin(), errands.begin(), errands.end());
    return true;
}

// Keeps a clock of its own, apart from the one for Step's presses, so an errand's button and a
// popup do not delay each other. The caller makes sure that the front errand has an action.
void TutorialPlayer::ActOnErrand() {
    const float now = _engine->unscaledTime();
    if (now < _nextAct) return;
    _errands.front().act();
    _nextAct = now + kPressInterval;
}

// Plays the errand at the front and returns true while one is going on. Finished errands are
// dropped within the same call until one still has a target, so no frame is lost between them.
// False means that the queue has run dry.
bool TutorialPlayer::PlayEconomy() {
    const float now = _engine->time();
    while (!_errands.empty()) {
        const Errand& errand = _errands.front();
        if (_errandStartedAt < 0.f) _errandStartedAt = now;
        const std::optional<engine::Vector3> where = errand.where();
        // An errand with zero standing time is not ended by this test, only by a missing target or
        // its limit. One with 4 seconds, reached at 100, is dropped at 104.
        const bool stoodLongEnough = errand.stand > 0.f && _errandReachedAt >= 0.f && now - _errandReachedAt >= errand.stand;
        if (!where || stoodLongEnough || now - _errandStartedAt >= errand.limit) {
            // Erasing ends the life of the errand reference above, so nothing may read it after
            // this line; the loop fetches the next front afresh.
            _errands.erase(_errands.begin());
            _errandStartedAt = -1.f;
            _errandReachedAt = -1.f;
            Release();
            continue;
        }
        const engine::Vector3 to = Flat(*where) - Flat(_level->PlayerView()->Position());
        if (to.Magnitude() > kReach) {
            Hold(to);
            _lastAction = "walked on an economy errand to (" + std::to_string(static_cast<int>(where->x)) + ", " +
                          std::to_string(static_cast<int>(where->z)) + ")";
            return true;
        }
        Release();
        // Only the first arrival is noted. If the player is pushed out and walks back, the
        // standing time goes on counting from then.
        if (_errandReachedAt < 0.f) _errandReachedAt = now;
        if (errand.act) ActOnErrand();
        _lastAction = "stood on an economy errand at (" + std::to_string(static_cast<int>(where->x)) + ", " +
                      std::to_string(static_cast<int>(where->z)) + ")";
        return true;
    }
    return false;
}

// Turns a direction in the world into joystick axes as seen from the camera. With the camera
// facing +z and +x to its right, a way of (3, 0, 4) becomes (0.6, 0, 0.8) and the stick is set to
// (0.6, 0.8). The callers ask for this only beyond their reach, so the way has a length to
// normalise.
void TutorialPlayer::Hold(engine::Vector3 to) {
    engine::Joystick* joystick = Joystick();
    if (joystick == nullptr) return;
    joystick->Press();
    _holding = true;
    const engine::Transform* camera = engine::Camera::main()->transform();
    // The camera may look down, so its axes are flattened first and normalised after; the other
    // way round, the tilt would shorten the forward part and bend the path.
    const engine::Vector3 forward = Flat(camera->forward()).Normalized();
    const engine::Vector3 right = Flat(camera->right()).Normalized();
    const engine::Vector3 way = to.Normalized();
    joystick->SetDirection({engine::Vector3::Dot(way, right), engine::Vector3::Dot(way, forward)});
}

// Searched anew at each call, as a joystick kept from one island may be gone on the next. Null
// when the scene has none.
engine::Joystick* TutorialPlayer::Joystick() const { return _engine->FindFirstObjectByType<engine::Joystick>(); }

// Does nothing unless this player holds the joystick, so it can be called at any time and does not
// undo a press made by others. The flag is cleared even when the joystick has gone with its
// island.
void TutorialPlayer::Release() {
    if (!_holding) return;
    if (engine::Joystick* joystick = Joystick()) joystick->Release();
    _holding = false;
}

}  // namespace zorez::testing
