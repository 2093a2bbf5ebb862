/*
 * Checks the purchase of the next island: its price, the reset that comes with it, the menu that
 * offers it and the table lookup behind them. The fixture joins a LevelsService and a
 * CurrencyService over one SaveData. A test puts Soft in, buys through TryBuyLevel or the menu's
 * buy event, then compares the save with what the services report. After a purchase these part:
 * the save holds the next island's state while the currency service built earlier keeps the
 * finished island's balance, so it matters which of the two a check reads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/levels/LevelsMenuController.h"
#include "core/levels/LevelsService.h"
#include "core/levels/ProgressionService.h"
#include "core/saves/SaveData.h"
#include "engine/async/Awaiters.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "tests/support/EngineFixture.h"

namespace zorez::levels {
namespace {

using currencies::CurrencyId;
using numbers::BigValue;

// Keeps the last value given to each widget. The starting values are the opposite of what
// MenuShowsThePriceAndBuysTheNextIsland expects, shown and not buyable, so its checks pass only if
// the controller has really set them.
class RecordingMenuView final : public views::levels::ILevelsMenuView {
public:
    void SetActive(bool value) override { active = value; }
    void SetPriceText(const std::string& text) override { price = text; }
    void SetBuyButtonInteractable(bool value) override { buyInteractable = value; }
    engine::Event<>& BuyButton() override { return buy; }
    // The pointers lead into this object, so the view must stay in place while a controller
    // listens to its buttons.
    std::vector<engine::Event<>*> CloseButtons() override { return {&close1, &close2}; }

    bool active = true;
    std::string price;
    bool buyInteractable = false;
    engine::Event<> buy, close1, close2;
};

class RecordingLevelsUIView final : public views::levels::ILevelsUIView {
public:
    views::levels::ILevelsMenuView& LevelsMenuView() override { return menu; }
    engine::Event<>& MenuButton() override { return menuButton; }
    void Init(int multiplier, const engine::SpritePtr& icon) override {
        initMultiplier = multiplier;
        initIcon = icon;
    }
    void SetActive(bool value) override { active = value; }
    // Appends where the other setters overwrite, so a test can tell the one call made at
    // construction from later ones.
    void AnimateButton(bool show) override { attention.push_back(show); }

    RecordingMenuView menu;
    engine::Event<> menuButton;
    int initMultiplier = 0;
    engine::SpritePtr initIcon;
    bool active = true;
    std::vector<bool> attention;
};

// The scene number also names the icon: Island(2, 500, 3) gives scene 2, the icon island2, a price
// of 500 to move on from it and a reward multiplier of 3.
LevelData Island(int scene, int price, int rewardMultiplier) {
    LevelData data;
    data.SceneIndex = scene;
    data.NextLevelPrice = BigValue(price);
    data.LevelIcon = engine::Sprite::Create("island" + std::to_string(scene));
    data.MapStaticData = std::make_shared<MapStaticData>(MapStaticData{1, rewardMultiplier});
    return data;
}

class LevelsTest : public zorez::testing::EngineTest {
protected:
    // The initializers use the members above them, save from store and levels from save, islands
    // and currency, so the order of declaration has to stay.
    std::shared_ptr<engine::MemoryPreferenceStore> store = std::make_shared<engine::MemoryPreferenceStore>();
    std::shared_ptr<saves::SaveData> save = std::make_shared<saves::SaveData>(store);
    // Level is a zero-based index into this table while the scenes count from 1: a new save at
    // level 0 stands on scene 1 and pays 100 to reach scene 2.
    LevelsStaticData islands{{Island(1, 100, 2), Island(2, 500, 3), Island(3, 900, 5)}};
    currencies::CurrencyService currency{save->Currency()};
    LevelsService levels{*save, save->LevelsSave(), islands, currency, CurrencyId::Soft};
};

TEST_F(LevelsTest, BuyingWithTheExactPriceResetsTheIsland) {
    currency.Add(CurrencyId::Soft, BigValue(100));
    currency.Add(CurrencyId::Gems, BigValue(3));
    save->PlayerSave().Bag().Add(resources::ResId::Res_2, 4);
    std::vector<int> bought;
    // The event carries the island just reached, not the one paid from, hence scene 2 below.
    levels.EventBuyLevel.Add([&](const LevelData& data) { bought.push_back(data.SceneIndex); });

    EXPECT_TRUE(levels.TryBuyLevel());
    EXPECT_EQ(levels.Level(), 1);
    EXPECT_EQ(bought, std::vector<int>{2});
    // A list with Gems alone shows two things: the reset leaves no Soft entry, not even one of
    // zero, and Gems pass on to the next island.
    EXPECT_TRUE(save->Currency().GetIds() == std::vector<CurrencyId>{CurrencyId::Gems});
    EXPECT_EQ(save->PlayerSave().Bag().TotalCount(), 0);
}

// With 99 against a price of 100, the purchase has to be refused before any side effect: no event,
// no spending and no emptied bag.
TEST_F(LevelsTest, OneShortChangesNothing) {
    currency.Add(CurrencyId::Soft, BigValue(99));
    save->PlayerSave().Bag().Add(resources::ResId::Res_2, 4);
    bool bought = false;
    levels.EventBuyLevel.Add([&](const LevelData&) { bought = true; });
    EXPECT_FALSE(levels.TryBuyLevel());
    EXPECT_FALSE(bought);
    EXPECT_EQ(levels.Level(), 0);
    EXPECT_EQ(save->Currency().Count(CurrencyId::Soft), BigValue(99));
    EXPECT_EQ(save->PlayerSave().Bag().TotalCount(), 4);
}

TEST_F(LevelsTest, BuyingOnTheLastIslandStaysOnTheLastIsland) {
    // Level goes from 2 to 3, one past the last index of the table. Lookups clamp to the last
    // entry, so scene, price and icon remain those of island 3, while the purchase still resets
    // the cashier's money.
    save->LevelsSave().Level = 2;
    save->Currency().Add(CurrencyId::Soft, 900);
    save->Cashiers().CashierStorage()->SetMoney(BigValue(5));
    EXPECT_TRUE(levels.TryBuyLevel());
    EXPECT_EQ(levels.Level(), 3);
    EXPECT_EQ(levels.MapSceneIndex(), 3);
    EXPECT_EQ(levels.NextLevelPrice(), BigValue(900));
    EXPECT_EQ(levels.CurrentLevelData().LevelIcon->name(), "island3");
    EXPECT_TRUE(save->Cashiers().CashierStorage()->Money().IsZero());
}

// The finished island's currency service still reads its own copy of Soft,
// from before the reset: a second purchase would be paid from money that the
// next island no longer has.
TEST_F(LevelsTest, AnIslandIsBoughtOnlyOnce) {
    currency.Add(CurrencyId::Soft, BigValue(1000));
    std::vector<int> bought;
    levels.EventBuyLevel.Add([&](const LevelData& data) { bought.push_back(data.SceneIndex); });
    std::vector<bool> canPay;
    levels.EventCanPayLevelChanged.Add([&](bool value) { canPay.push_back(value); });

    ASSERT_TRUE(levels.TryBuyLevel());
    // The spend leaves 900, enough for another 100, yet the change is announced as false. The
    // island therefore has to count as bought before the Soft is taken.
    EXPECT_EQ(canPay, std::vector<bool>{false}) << "the spend already says that nothing more can be bought";
    EXPECT_FALSE(levels.TryBuyLevel());
    currency.Add(CurrencyId::Soft, BigValue(5000));
    EXPECT_FALSE(levels.IsCanBuyLevel());
    EXPECT_FALSE(levels.TryBuyLevel());

    EXPECT_EQ(levels.Level(), 1);
    EXPECT_EQ(bought, std::vector<int>{2});
    EXPECT_EQ(canPay, (std::vector<bool>{false, false}));
    // 1000 less one price of 100, plus the 5000 added later, which the finished island keeps while
    // the save stays at zero.
    EXPECT_EQ(currency.Count(CurrencyId::Soft), BigValue(5900)) << "one price spent";
    EXPECT_TRUE(save->Currency().Count(CurrencyId::Soft).IsZero());
}

// A quest rewarded while the gates close adds a star on the finished island:
// its star level and the reward it pays stay there together.
TEST_F(LevelsTest, AStarLevelReachedAfterThePurchaseStaysWithItsReward) {
    // One star finishes the first level and pays 7 Gems, so the 2 already held become 9 on the
    // finished island only.
    ProgressionData stars{{1, 1}, {{currencies::Price(CurrencyId::Gems, BigValue(7))}}};
    ProgressionService progression{save->ProgressionSave(), stars, currency};
    currency.Add(CurrencyId::Soft, BigValue(100));
    currency.Add(CurrencyId::Gems, BigValue(2));
    ASSERT_TRUE(levels.TryBuyLevel());

    progression.AddStar({});
    EXPECT_EQ(progression.Level(), 1);
    EXPECT_EQ(currency.Count(CurrencyId::Gems), BigValue(9)) << "paid on the finished island";
    EXPECT_EQ(save->ProgressionSave().Level(), 0);
    EXPECT_EQ(save->Currency().Count(CurrencyId::Gems), BigValue(2));

    // A round trip through the store shows that the late star level and its Gems are absent from
    // the written data too, not just from the objects in memory.
    save->Save();
    auto reloaded = std::make_shared<saves::SaveData>(store);
    reloaded->Load();
    EXPECT_EQ(reloaded->ProgressionSave().Level(), 0);
    EXPECT_EQ(reloaded->Currency().Count(CurrencyId::Gems), BigValue(2));
}

TEST_F(LevelsTest, CanPayIsAnnouncedOnEverySoftChangeOnly) {
    std::vector<bool> announced;
    levels.EventCanPayLevelChanged.Add([&](bool canPay) { announced.push_back(canPay); });
    // The running Soft totals are 50, 60 and 100 against a price of 100, which gives false, false,
    // true. The Gems in between add no entry, and a repeated false is announced again.
    currency.Add(CurrencyId::Soft, BigValue(50));
    currency.Add(CurrencyId::Soft, BigValue(10));
    currency.Add(CurrencyId::Gems, BigValue(1000));
    currency.Add(CurrencyId::Soft, BigValue(40));
    EXPECT_EQ(announced, (std::vector<bool>{false, false, true}));
    levels.Dispose();
    currency.Add(CurrencyId::Soft, BigValue(1));
    EXPECT_EQ(announced.size(), 3u);
}

TEST_F(LevelsTest, MenuShowsThePriceAndBuysTheNextIsland) {
    currency.Add(CurrencyId::Soft, BigValue(1500));
    RecordingLevelsUIView view;
    std::vector<int> loaded;
    // The controller has to fill in the view while it is constructed, as the checks below come
    // before any button is pressed.
    LevelsMenuController menu(levels, view, [&](int scene) { loaded.push_back(scene); });
    EXPECT_FALSE(view.menu.active);
    EXPECT_EQ(view.menu.price, "100");
    EXPECT_TRUE(view.menu.buyInteractable);
    EXPECT_EQ(view.initMultiplier, 3) << "the next island's reward multiplier";
    EXPECT_EQ(view.initIcon->name(), "island1");
    EXPECT_EQ(view.attention, std::vector<bool>{true});

    view.menuButton.Invoke();
    EXPECT_TRUE(view.menu.active);
    view.menu.close2.Invoke();
    EXPECT_FALSE(view.menu.active);

    view.menu.buy.Invoke();
    EXPECT_EQ(loaded, std::vector<int>{2});
    EXPECT_EQ(levels.Level(), 1);
    EXPECT_FALSE(view.menu.buyInteractable) << "the bought island's menu is locked";
    EXPECT_EQ(view.attention.back(), false);
    // The finished island's balance still holds 1400 Soft here, so it is the lock and not a lack
    // of money that stops this press.
    view.menu.buy.Invoke();
    EXPECT_EQ(loaded, std::vector<int>{2}) << "a second press before the scene changes buys nothing";
    EXPECT_EQ(levels.Level(), 1);

    menu.Dispose();
    view.menu.buy.Invoke();
    EXPECT_EQ(loaded.size(), 1u);
}

TEST_F(LevelsTest, MenuOfTheLastIslandShowsItsOwnMultiplierAndCannotBuyUnpaid) {
    // No island follows index 2, so the multiplier shown falls back to the island's own 5. With no
    // Soft against a price of 900, the buy event must load nothing, even though it is raised while
    // the button is not interactable.
    save->LevelsSave().Level = 2;
    RecordingLevelsUIView view;
    std::vector<int> loaded;
    LevelsMenuController menu(levels, view, [&](int scene) { loaded.push_back(scene); });
    EXPECT_EQ(view.initMultiplier, 5);
    EXPECT_FALSE(view.menu.buyInteractable);
    EXPECT_EQ(view.attention, std::vector<bool>{false});
    view.menu.buy.Invoke();
    EXPECT_TRUE(loaded.empty());
}

// A sale paid after the purchase (coins in the air, a cashier finishing) goes
// to the finished island; the next island starts from the reset save.
TEST_F(LevelsTest, ASaleInFlightAtThePurchaseDoesNotReachTheNextIsland) {
    currency.Add(CurrencyId::Soft, BigValue(100));
    // Both references are taken before the purchase, like those of a cashier already at work, so
    // the late writes go to the finished island's objects.
    saves::CashierStorageSave& cashPile = *save->Cashiers().CashierStorage();
    resources::ResSave& bag = save->PlayerSave().Bag();
    // The coroutine reads its captures from this lambda after the delay, so the lambda needs a
    // name and must live until the task ends.
    auto sale = [&]() -> engine::Task<> {
        co_await engine::Delay(0.3f);
        currency.Add(CurrencyId::Soft, BigValue(60));
        cashPile.SetMoney(BigValue(25));
        bag.Add(resources::ResId::Converted_1, 2);
    };
    engine::Task<> inFlight = sale();
    levels.EventBuyLevel.Add([&](const LevelData&) { save->Save(); });

    ASSERT_TRUE(levels.TryBuyLevel());
    // The event handler saved during the purchase, so this is the reset state as first written.
    // Saving again after the sale must give the same text.
    const std::string written = store->GetString("SaveData_main");
    engine().StepSeconds(1.f);
    // Without this check the test would also pass if the sale had not run at all.
    ASSERT_TRUE(inFlight.IsCompleted());
    save->Save();

    EXPECT_TRUE(save->Currency().Count(CurrencyId::Soft).IsZero());
    EXPECT_TRUE(save->Cashiers().CashierStorage()->Money().IsZero());
    EXPECT_EQ(save->PlayerSave().Bag().TotalCount(), 0);
    EXPECT_EQ(store->GetString("SaveData_main"), written) << "the next island's save holds the reset state";
    auto reloaded = std::make_shared<saves::SaveData>(store);
    reloaded->Load();
    EXPECT_EQ(reloaded->LevelsSave().Level, 1);
    EXPECT_TRUE(reloaded->Currency().Count(CurrencyId::Soft).IsZero());
}

// With two entries, -1 gives the first and 7 the last. An empty table has nothing to clamp to and
// throws instead.
TEST(LevelsStaticDataTest, LookupsClampToTheTable) {
    LevelsStaticData islands{{Island(1, 1, 1), Island(2, 2, 2)}};
    EXPECT_EQ(islands.GetLevelData(-1).SceneIndex, 1);
    EXPECT_EQ(islands.GetLevelData(1).SceneIndex, 2);
    EXPECT_EQ(islands.GetLevelData(7).SceneIndex, 2);
    EXPECT_THROW(LevelsStaticData().GetLevelData(0), std::logic_error);
}

}  // namespace
}  // namespace zorez::levels
