/*
 * Drives the HUD's popups, progress bar, tooltip and islands menu on a simulated clock and checks
 * what a player would see: text, scale, alpha, active objects and whether buttons accept a press.
 * Fixtures build the objects by hand and pass them to the views through SetParts, while the final
 * test builds them from a JSON scene. Data goes in first, then StepSeconds or StepFrames moves
 * time on, so a timed check depends on the sum of the steps before it. Controllers link the
 * services to the views and are shut down before the services they use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/currencies/CurrencySaveData.h"
#include "core/currencies/CurrencyService.h"
#include "core/hud/HudComponents.h"
#include "core/hud/InventoryView.h"
#include "core/hud/LevelUpMenuView.h"
#include "core/hud/LevelsMenuView.h"
#include "core/hud/LevelsUIView.h"
#include "core/hud/PlayerGradeLevelView.h"
#include "core/hud/ProgressionView.h"
#include "core/hud/RewardMenuView.h"
#include "core/hud/RewardUIView.h"
#include "core/hud/TooltipView.h"
#include "core/hud/UIContainer.h"
#include "core/levels/LevelsMenuController.h"
#include "core/levels/LevelsService.h"
#include "core/levels/ProgressionService.h"
#include "core/levels/ProgressionUIController.h"
#include "core/saves/SaveData.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/support/EngineFixture.h"

namespace zorez::views::hud {
namespace {

using currencies::CurrencyId;
using currencies::Price;
using localization::LocalizationManager;
using numbers::BigValue;

// The Text sits on the same object as the line, which lets LineText find it again from the line
// alone.
RewardUIView* MakeLine(engine::GameObject* object) {
    auto* line = object->AddComponent<RewardUIView>();
    line->SetCountText(object->AddComponent<engine::Text>());
    return line;
}

engine::Text* LineText(RewardUIView* line) { return line->gameObject()->GetComponent<engine::Text>(); }

// The level-up popup with lines for Soft, Gems and Cookie.
class LevelUpPopupTest : public zorez::testing::EngineTest {
protected:
    // The object is switched off before the view is added, so the popup starts closed and a test
    // starts its clock by calling SetActive(true).
    LevelUpPopupTest() {
        popupObject = Make("LevelUp");
        popupObject->SetActive(false);
        popup = popupObject->AddComponent<LevelUpMenuView>();
        auto* t = popupObject->transform();
        close = Make("Close", t)->AddComponent<engine::Button>();
        levelText = Make("Level", t)->AddComponent<engine::Text>();
        rewards = Make("Rewards", t)->transform();
        hint = Make("Hint", t)->AddComponent<engine::CanvasGroup>();
        soft = MakeLine(Make("Soft", rewards));
        gems = MakeLine(Make("Gems", rewards));
        cookie = MakeLine(Make("Cookie", rewards));
        // Soft, Gems and Cookie get a line and Tickets does not, so a test can cover both a line
        // without a reward and a reward without a line.
        LevelUpMenuView::RewardViews lines;
        lines.Set(CurrencyId::Soft, engine::Ref<RewardUIView>(soft));
        lines.Set(CurrencyId::Gems, engine::Ref<RewardUIView>(gems));
        lines.Set(CurrencyId::Cookie, engine::Ref<RewardUIView>(cookie));
        popup->SetParts(std::move(lines), close, levelText, rewards, hint);
    }

    // Plain pointers into the scene. They dangle once popupObject is destroyed, so a test that
    // destroys it has to check through an engine::Ref.
    engine::GameObject* popupObject = nullptr;
    LevelUpMenuView* popup = nullptr;
    engine::Button* close = nullptr;
    engine::Text* levelText = nullptr;
    engine::Transform* rewards = nullptr;
    engine::CanvasGroup* hint = nullptr;
    RewardUIView* soft = nullptr;
    RewardUIView* gems = nullptr;
    RewardUIView* cookie = nullptr;
};

// The steps add up to a timeline from the opening: at 3.2 s the rewards are visible but the button
// is locked, at 3.35 s they have full scale and the button works, at 5.25 s the hint is still
// transparent and at 5.95 s it is opaque.
TEST_F(LevelUpPopupTest, RewardsPopInAfterThePauseAndOnlyThenCanItBeClosed) {
    popup->SetLevel(4);
    // 1500 must read "1.5a" and 2 must stay "2", since thousands are shortened with a letter.
    // Tickets has no line in this popup and has to be passed over.
    popup->SetRewards({Price(CurrencyId::Soft, BigValue(1500)), Price(CurrencyId::Gems, BigValue(2)),
                       Price(CurrencyId::Tickets, BigValue(9))});
    popup->SetActive(true);
    EXPECT_EQ(levelText->text(), "4");
    EXPECT_FALSE(close->IsInteractable());
    EXPECT_FALSE(rewards->gameObject()->activeSelf());
    EXPECT_EQ(hint->alpha(), 0.f);

    engine().StepSeconds(3.2f);
    EXPECT_TRUE(rewards->gameObject()->activeSelf());
    EXPECT_FALSE(close->IsInteractable()) << "not while the rewards pop in";
    // Counts the presses that get through: the one made while the button is locked must leave it
    // at 0, the last one raises it to 1.
    int clicks = 0;
    close->onClick().Add([&] { ++clicks; });
    close->Press();
    EXPECT_EQ(clicks, 0);

    engine().StepSeconds(0.15f);
    EXPECT_TRUE(close->IsInteractable());
    EXPECT_NEAR(rewards->localScale().x, 1.f, 1e-4f);
    EXPECT_TRUE(soft->gameObject()->activeSelf());
    EXPECT_EQ(LineText(soft)->text(), "1.5a");
    EXPECT_TRUE(gems->gameObject()->activeSelf());
    EXPECT_EQ(LineText(gems)->text(), "2");
    EXPECT_FALSE(cookie->gameObject()->activeSelf()) << "no reward in that currency";

    engine().StepSeconds(1.9f);
    EXPECT_EQ(hint->alpha(), 0.f);
    engine().StepSeconds(0.7f);
    EXPECT_EQ(hint->alpha(), 1.f);
    close->Press();
    EXPECT_EQ(clicks, 1);
}

// Two seconds before closing and two after reopening make 4 s, by which time an uninterrupted
// popup can be closed. The button still being locked shows that the first wait was dropped; 3.4 s
// after the reopening it unlocks.
TEST_F(LevelUpPopupTest, ReopeningRestartsThePause) {
    popup->SetActive(true);
    engine().StepSeconds(2.f);
    popup->SetActive(false);
    popup->SetActive(true);
    engine().StepSeconds(2.f);
    EXPECT_FALSE(close->IsInteractable());
    EXPECT_FALSE(rewards->gameObject()->activeSelf());
    engine().StepSeconds(1.4f);
    EXPECT_TRUE(close->IsInteractable());
}

// At 3.1 s the button has yet to unlock and the hint has yet to appear. The 3 s after the
// destruction run past both moments, so a leftover step that used the destroyed objects would run
// here.
TEST_F(LevelUpPopupTest, DestroyedWhileRevealingTouchesNothing) {
    popup->SetActive(true);
    engine().StepSeconds(3.1f);
    // Taken before the destruction: a Ref reads as null once its object is gone, whereas the raw
    // pointer would dangle.
    engine::Ref<engine::Button> button(close);
    engine::Destroy(popupObject);
    engine().StepSeconds(3.f);
    EXPECT_EQ(button.get(), nullptr);
}

// The progression bar and the popup driven by the island's progression controller.
class ProgressionScreenTest : public LevelUpPopupTest {
protected:
    // The base constructor has already built the popup, and the services are members initialised
    // before this body runs, so the controller created at the end finds both sides complete.
    ProgressionScreenTest() {
        auto* barObject = Make("Progression");
        barObject->transform()->SetPosition({0.f, 0.f, 0.f});
        bar = barObject->AddComponent<ProgressionView>();
        slider = Make("Slider", barObject->transform())->AddComponent<engine::Slider>();
        auto* progressObject = Make("Progress", barObject->transform());
        // The progress text stands 100 units to the right of the bar. A star flies to this point,
        // which makes a flight from the origin easy to measure along x.
        progressObject->transform()->SetPosition({100.f, 0.f, 0.f});
        progressText = progressObject->AddComponent<engine::Text>();
        barLevel = Make("BarLevel", barObject->transform())->AddComponent<engine::Text>();
        star = Make("Star", barObject->transform())->transform();
        bar->SetParts(slider, progressText, barLevel, nullptr, star);
        controller = zorez::levels::ProgressionUIController::Create(*popup, *bar, service);
    }
    // A destructor's body runs before the members are torn down, so the controller is disposed
    // while the service still exists.
    ~ProgressionScreenTest() override { controller->Dispose(); }

    zorez::levels::ProgressionSave save;
    // The first level takes 1 star and the second 5, with one reward list for each. A single star
    // is therefore enough to reach level 1 and open the popup.
    zorez::levels::ProgressionData data{{1, 5},
                                 {{Price(CurrencyId::Soft, BigValue(1500)), Price(CurrencyId::Gems, BigValue(2))},
                                  {Price(CurrencyId::Soft, BigValue(10))}}};
    // Members are built in the order they are declared: the currency service needs the save data
    // above it, and the progression service needs the save, the data and the currency service.
    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService{currency};
    zorez::levels::ProgressionService service{save, data, currencyService};
    ProgressionView* bar = nullptr;
    engine::Slider* slider = nullptr;
    engine::Text* progressText = nullptr;
    engine::Text* barLevel = nullptr;
    engine::Transform* star = nullptr;
    std::shared_ptr<zorez::levels::ProgressionUIController> controller;
};

// The arguments are stars held, stars needed and level. The slider's maximum is set to the stars
// needed, so its value counts stars (3 of 5) and is not a fraction of one.
TEST_F(ProgressionScreenTest, SetProgressShowsStarsOfNeededAndTheLevel) {
    EXPECT_FALSE(star->gameObject()->activeSelf());
    EXPECT_FALSE(popupObject->activeSelf());
    bar->SetProgress(3, 5, 2);
    EXPECT_EQ(progressText->text(), "3/5");
    EXPECT_EQ(barLevel->text(), "2");
    EXPECT_EQ(slider->maxValue(), 5.f);
    EXPECT_EQ(slider->value(), 3.f);
}

// One star sets off a chain whose order matters: the star flies, the bar changes when it lands,
// and the popup opens a moment after that, not at the landing itself.
TEST_F(ProgressionScreenTest, TheStarFliesInQuadThenThePopupShows) {
    service.AddStar({0.f, 0.f, 0.f});
    EXPECT_TRUE(star->gameObject()->activeSelf());
    engine().StepFrames(15);  // half the flight; in-quad has covered a quarter
    // Half the time squared is 0.25, and a quarter of the 100 units is 25. A linear flight would
    // already be at 50 and fail here.
    EXPECT_NEAR(star->position().x, 25.f, 1.f);
    EXPECT_EQ(progressText->text(), "0/1") << "the bar waits for the star";
    // Sixteen more frames make 31, one past the 30 of the whole flight, so the landing has been
    // handled by now.
    engine().StepFrames(16);
    EXPECT_FALSE(star->gameObject()->activeSelf());
    EXPECT_NEAR(star->position().x, 100.f, 1e-3f);
    // The star is used up by the level it completed, so the count starts again at 0, now against
    // the 5 stars of the next level.
    EXPECT_EQ(progressText->text(), "0/5");
    EXPECT_EQ(barLevel->text(), "1");
    EXPECT_FALSE(popupObject->activeSelf());

    engine().StepSeconds(0.55f);
    ASSERT_TRUE(popupObject->activeSelf());
    EXPECT_EQ(levelText->text(), "1");
    EXPECT_FALSE(close->IsInteractable());
    // Long enough for the popup's own pause and pop-in, which begin when it opens and not when the
    // star lands.
    engine().StepSeconds(3.4f);
    EXPECT_TRUE(close->IsInteractable());
    EXPECT_EQ(LineText(soft)->text(), "1.5a");
    EXPECT_FALSE(cookie->gameObject()->activeSelf());
    close->Press();
    EXPECT_FALSE(popupObject->activeSelf());
}

// Five frames leave the star in the air, as a flight takes 30. With the bar gone the rest of the
// chain has to stop as well, so the popup stays shut; the fixture's Dispose then runs without a
// bar.
TEST_F(ProgressionScreenTest, AViewDestroyedMidFlightEndsTheFlightQuietly) {
    service.AddStar({0.f, 0.f, 0.f});
    engine().StepFrames(5);
    engine::Destroy(bar->gameObject());
    engine().StepSeconds(5.f);
    EXPECT_FALSE(popupObject->activeSelf());
}

class TooltipTest : public zorez::testing::EngineTest {
protected:
    // The Text is on the body that gets scaled, so the words grow and shrink with it. Hide puts
    // the tooltip in its closed state before a test shows anything.
    TooltipTest() {
        tooltipObject = Make("Tooltip");
        tooltip = tooltipObject->AddComponent<TooltipView>();
        toScale = Make("Body", tooltipObject->transform())->transform();
        text = toScale->gameObject()->AddComponent<engine::Text>();
        tooltip->SetParts(toScale, nullptr, text);
        tooltip->Hide();
        target = Make("Target")->transform();
    }
    engine::GameObject* tooltipObject = nullptr;
    TooltipView* tooltip = nullptr;
    engine::Transform* toScale = nullptr;
    engine::Text* text = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(TooltipTest, PopsInAndHidesWhenItsTimeIsUp) {
    tooltip->ShowText("Tooltip.None", target, 2.f);
    EXPECT_TRUE(tooltipObject->activeSelf());
    EXPECT_NEAR(toScale->localScale().x, 0.1f, 1e-4f);
    engine().StepSeconds(0.35f);
    EXPECT_NEAR(toScale->localScale().x, 1.f, 1e-4f);
    engine().StepSeconds(1.55f);
    EXPECT_NEAR(toScale->localScale().x, 1.f, 1e-4f) << "still up just before its time";
    engine().StepSeconds(0.3f);
    EXPECT_TRUE(tooltipObject->activeSelf());
    EXPECT_LT(toScale->localScale().x, 1.f) << "shrinking";
    engine().StepSeconds(0.2f);
    EXPECT_FALSE(tooltipObject->activeSelf());
}

// Showing a second text does not cancel the timer of the first: A's ends at 2 s, so the body is
// shrinking at 2.2 s although B, shown at 1 s, had until 3 s.
TEST_F(TooltipTest, AnEarlierTimerHidesALaterShowAndHidingStopsTheLaterTimer) {
    tooltip->ShowText("Tooltip.A", target, 2.f);
    engine().StepSeconds(1.f);
    tooltip->ShowText("Tooltip.B", target, 2.f);
    engine().StepSeconds(1.2f);
    EXPECT_LT(toScale->localScale().x, 1.f) << "the first timer hides the second text";
    engine().StepSeconds(0.2f);
    EXPECT_FALSE(tooltipObject->activeSelf());

    // With a duration of 0 the text gets no time limit of its own, so only a leftover timer could
    // take it down. C is shown at 2.4 s and checked at 4.4 s, past the 3 s at which B's timer
    // would have ended.
    tooltip->ShowText("Tooltip.C", target, 0.f);
    engine().StepSeconds(2.f);
    EXPECT_TRUE(tooltipObject->activeSelf()) << "the second timer died with the hide";
    EXPECT_NEAR(toScale->localScale().x, 1.f, 1e-4f);
}

class IslandsMenuTest : public zorez::testing::EngineTest {
protected:
    // The scene number also goes into the icon's name, so scene 1 gets "island1" and a check can
    // tell which island an icon came from.
    static zorez::levels::LevelData Island(int scene, int price, int rewardMultiplier) {
        zorez::levels::LevelData data;
        data.SceneIndex = scene;
        data.NextLevelPrice = BigValue(price);
        data.LevelIcon = engine::Sprite::Create("island" + std::to_string(scene));
        data.MapStaticData = std::make_shared<zorez::levels::MapStaticData>(zorez::levels::MapStaticData{1, rewardMultiplier});
        return data;
    }

    // The localization tables are shared by the whole process, so they are cleared and read anew
    // here and cleared again in the destructor, which keeps one test from affecting the next.
    IslandsMenuTest() {
        LocalizationManager::Reset();
        LocalizationManager::Read("Localization");
        auto* hud = Make("Levels");
        view = hud->AddComponent<LevelsUIView>();
        container = Make("Button", hud->transform());
        menuButton = container->AddComponent<engine::Button>();
        alert = Make("Alert", container->transform());
        label = Make("Label", container->transform())->AddComponent<engine::Text>();
        icon = Make("Icon", container->transform())->AddComponent<engine::Image>();
        menuObject = Make("Menu");
        menu = menuObject->AddComponent<LevelsMenuView>();
        buy = Make("Buy", menuObject->transform())->AddComponent<engine::Button>();
        close1 = Make("Close1", menuObject->transform())->AddComponent<engine::Button>();
        close2 = Make("Close2", menuObject->transform())->AddComponent<engine::Button>();
        price = Make("Price", menuObject->transform())->AddComponent<engine::Text>();
        menu->SetParts(buy, {close1, close2}, price);
        view->SetParts(alert, menu, container, menuButton, label, icon);
        // Built last, once the views have their parts. The callback loads no scene but records its
        // number, so a test can see which one was asked for.
        controller = std::make_unique<zorez::levels::LevelsMenuController>(levelsService, *view,
                                                                    [this](int scene) { loaded.push_back(scene); });
    }
    ~IslandsMenuTest() override {
        // The controller has to go first: loaded is declared after it, so it would be destroyed
        // before it while the controller still held a callback that writes to it.
        controller.reset();
        LocalizationManager::Reset();
    }

    // The save sits on an in-memory store made anew for each test, so a test starts with no Soft
    // and at level 0.
    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<saves::SaveData> saveData = std::make_shared<saves::SaveData>(store);
    // The price in an entry is what it costs to leave that island: 1500 on the first leads to
    // scene 2.
    zorez::levels::LevelsStaticData islands{{Island(1, 1500, 2), Island(2, 500, 3)}};
    currencies::CurrencyService currency{saveData->Currency()};
    zorez::levels::LevelsService levelsService{*saveData, saveData->LevelsSave(), islands, currency, CurrencyId::Soft};
    LevelsUIView* view = nullptr;
    engine::GameObject* container = nullptr;
    engine::Button* menuButton = nullptr;
    engine::GameObject* alert = nullptr;
    engine::Text* label = nullptr;
    engine::Image* icon = nullptr;
    engine::GameObject* menuObject = nullptr;
    LevelsMenuView* menu = nullptr;
    engine::Button* buy = nullptr;
    engine::Button* close1 = nullptr;
    engine::Button* close2 = nullptr;
    engine::Text* price = nullptr;
    std::unique_ptr<zorez::levels::LevelsMenuController> controller;
    std::vector<int> loaded;
};

// The label looks ahead while price and icon do not: x3 is the second island's multiplier, but
// 1.5a and island1 come from the entry of the island the player is on.
TEST_F(IslandsMenuTest, TheHudButtonShowsTheNextIslandsIncomeAndOpensAndClosesTheMenu) {
    EXPECT_EQ(label->text(), LocalizationManager::Localize("LevelsMenu.2xIncome", {"3"}));
    // The literal backs up the check above, where a missing translation could make both sides
    // equal.
    EXPECT_EQ(label->text(), "x3 income");
    EXPECT_EQ(icon->sprite()->name(), "island1");
    EXPECT_FALSE(menuObject->activeSelf());
    EXPECT_EQ(price->text(), "1.5a");
    menuButton->Press();
    EXPECT_TRUE(menuObject->activeSelf());
    close2->Press();
    EXPECT_FALSE(menuObject->activeSelf());
}

// The numbers are changes, not balances. The running totals are 0, 1499, 1500, 1600, 1499 and 1500
// against a price of 1500, so the button opens at exactly the price and locks again when money is
// lost.
TEST_F(IslandsMenuTest, TheBuyButtonIsInteractableExactlyWhenTheNextIslandCanBePaid) {
    struct Step {
        int soft;
        bool canPay;
    };
    const std::vector<Step> steps = {{0, false}, {1499, false}, {1, true}, {100, true}, {-101, false}, {1, true}};
    menuButton->Press();
    for (const Step& step : steps) {
        // The first step adds nothing, so it checks the state the menu opens with, before any
        // change of currency.
        if (step.soft != 0) currency.Add(CurrencyId::Soft, BigValue(step.soft));
        EXPECT_EQ(buy->IsInteractable(), step.canPay) << "after adding " << step.soft;
        EXPECT_EQ(alert->activeSelf(), step.canPay);
    }
    // The balance equals the price at this point, and that is enough: the level goes from 0 to 1
    // and scene 2 is asked for once.
    buy->Press();
    EXPECT_EQ(loaded, std::vector<int>{2});
    EXPECT_EQ(levelsService.Level(), 1);
}

// 4000 covers both listed prices, 1500 and 500, so a lack of money cannot explain the lock.
// Neither more currency nor a second press may unlock the button, load a scene again or raise the
// level twice.
TEST_F(IslandsMenuTest, ThePressedBuyButtonStaysLockedUntilTheSceneChanges) {
    currency.Add(CurrencyId::Soft, BigValue(4000));
    menuButton->Press();
    buy->Press();
    EXPECT_FALSE(buy->IsInteractable());
    EXPECT_FALSE(alert->activeSelf());
    currency.Add(CurrencyId::Soft, BigValue(10));
    buy->Press();
    EXPECT_FALSE(buy->IsInteractable());
    EXPECT_EQ(loaded, std::vector<int>{2});
    EXPECT_EQ(levelsService.Level(), 1);
}

// A balance of 10 is far below 1500, so the press must change neither the level nor the list of
// loaded scenes.
TEST_F(IslandsMenuTest, APressWhileUnaffordableBuysNothing) {
    menuButton->Press();
    currency.Add(CurrencyId::Soft, BigValue(10));
    buy->Press();
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(levelsService.Level(), 0);
}

class HudViewsTest : public zorez::testing::EngineTest {};

// The first call has to be applied even though it sets the inactive state, because the row has not
// shown any state yet. After that, only a change of state has an effect.
TEST_F(HudViewsTest, AGradeRowAppliesItsFirstStateAndRunsActivationOncePerChange) {
    auto* row = Make("Row")->AddComponent<PlayerGradeLevelView>();
    auto* locked = Make("Locked");
    auto* reached = Make("Reached");
    row->SetRowParts(nullptr, nullptr, {locked}, {reached}, nullptr);
    int activations = 0;
    row->OnActivation.Add([&] { ++activations; });

    row->SetActive(false, false);
    EXPECT_TRUE(locked->activeSelf());
    EXPECT_FALSE(reached->activeSelf());
    // Switched off behind the row's back as a probe: if the repeated false were applied, it would
    // switch this object on again.
    locked->SetActive(false);
    row->SetActive(false, true);
    EXPECT_FALSE(locked->activeSelf()) << "an unchanged state is not applied again";
    // Two calls with true give one activation. The handler runs on the change from false to true,
    // not on the repeat and not on the earlier calls with false.
    row->SetActive(true, false);
    row->SetActive(true, false);
    EXPECT_EQ(activations, 1);
    EXPECT_TRUE(reached->activeSelf());
}

TEST_F(HudViewsTest, TheRewardPopupShowsOnlyTheRewardsLine) {
    auto* menu = Make("Reward")->AddComponent<RewardMenuView>();
    auto* soft = MakeLine(Make("Soft", menu->transform()));
    auto* gems = MakeLine(Make("Gems", menu->transform()));
    RewardMenuView::RewardViews lines;
    lines.Set(CurrencyId::Soft, engine::Ref<RewardUIView>(soft));
    lines.Set(CurrencyId::Gems, engine::Ref<RewardUIView>(gems));
    menu->SetParts(std::move(lines), nullptr);

    menu->ShowReward(Price(CurrencyId::Gems, BigValue(25000)));
    EXPECT_FALSE(soft->gameObject()->activeSelf());
    EXPECT_TRUE(gems->gameObject()->activeSelf());
    EXPECT_EQ(LineText(gems)->text(), "25a");
    // Cookie has no line in this popup, so none is shown, and the Gems line left over from the
    // previous reward must be hidden again.
    menu->ShowReward(Price(CurrencyId::Cookie, BigValue(1)));
    EXPECT_FALSE(soft->gameObject()->activeSelf());
    EXPECT_FALSE(gems->gameObject()->activeSelf());
}

TEST_F(HudViewsTest, ASceneWiresTheRegistryAndTheKeyedCounters) {
    // The scene names its components by type, so both sets must be registered before it is loaded.
    engine::RegisterUiComponents();
    RegisterHudComponents();
    // The two counter lists are paired by position: the first view belongs to Soft, the second to
    // an id that is no currency. References are paths from the scene's root, and the registry
    // names objects that come after it in the description.
    const auto description = nlohmann::json::parse(R"({
      "name": "Hud",
      "objects": [
        { "name": "Canvas", "children": [
          { "name": "Registry", "components": [ { "type": "UIContainer", "fields": {
              "_inventoryView": "Canvas/Inventory", "_tooltipView": "Canvas/Tooltip" } } ] },
          { "name": "Inventory", "components": [ { "type": "InventoryView", "fields": {
              "_currencyUiViews": ["Canvas/Inventory/Soft", "Canvas/Inventory/Gems"],
              "_currencyUiViewsIds": ["Soft", "Nonsense"] } } ],
            "children": [
              { "name": "Soft", "components": [ { "type": "Text" },
                  { "type": "CountUiView", "fields": { "_countText": "Canvas/Inventory/Soft", "_isHideOnZero": false } } ] },
              { "name": "Gems", "components": [ { "type": "Text" }, { "type": "CountUiView" } ] } ] },
          { "name": "Tooltip", "components": [ { "type": "TooltipView" } ] } ] }
      ]
    })");
    engine::Scene* s = engine().Scenes().LoadFromDescription("hud.json", 7, description, false);
    // ASSERT ends the test at a null pointer, which the lines below would otherwise dereference.
    ASSERT_NE(s, nullptr);
    auto* registry = engine().FindFirstObjectByType<UIContainer>();
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(registry->InventoryView(), nullptr);
    EXPECT_NE(registry->TooltipView(), nullptr);
    // The registry's fields do not mention this view, so it stays null.
    EXPECT_EQ(registry->LevelsUIView(), nullptr);
    const auto& counters = registry->InventoryView()->CurrencyUiViews();
    // The pair with the unknown id is dropped and its field name logged, while the valid pair
    // remains usable.
    ASSERT_EQ(counters.Keys(), std::vector<CurrencyId>{CurrencyId::Soft});
    CountUiView* soft = counters.Find(CurrencyId::Soft)->get();
    EXPECT_FALSE(soft->IsHideOnZero());
    EXPECT_NE(soft->CountText(), nullptr);
    EXPECT_TRUE(log.Contains("_currencyUiViewsIds"));
}

}  // namespace
}  // namespace zorez::views::hud
