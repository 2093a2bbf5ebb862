/*
 * Runs the grade menu's controllers against real widgets and reads the results back from texts,
 * colours, sliders and buttons. A currency notice makes a controller redraw, while a press on a
 * buying button goes to the level-up service, which pays and raises the level, and the new level
 * is then drawn. Plain rows buy directly; the main row only opens its panel, and the panel's
 * button buys. Controllers subscribe to services that the fixture shares, so each test disposes
 * its controller before leaving.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/currencies/CurrencySaveData.h"
#include "core/currencies/CurrencyService.h"
#include "engine/tween/Tweens.h"
#include "tests/support/GradeMenuFixture.h"
#include "upgrades/grades/LevelUpGradeUIController.h"
#include "upgrades/grades/LevelUpService.h"
#include "upgrades/grades/MainFloatUiController.h"
#include "upgrades/grades/MultiCurrencyLevelUpService.h"
#include "upgrades/grades/PriceLevelUpGradeUIController.h"

namespace zorez::upgrades {
namespace {

using currencies::CurrencyId;
using currencies::Price;
using numbers::BigValue;

std::string TextOf(engine::Text* text) { return text->text(); }

class GradeUIControllersTest : public testing::GradeMenuTest {
protected:
    GradeUIControllersTest() { menu->ShowMenu(); }

    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService{currency};
    // Service and test hold the same level object, so a test can read the level or move it without
    // buying.
    std::shared_ptr<saves::LevelSave> level = saves::LevelSave::New();
};

TEST_F(GradeUIControllersTest, RowShowsLevelValuesAndPriceAndHidesItsButtonAtTheLastLevel) {
    // Each entry pairs a price with a value. The price is what it costs to leave that level, so
    // the 0 in the last entry is never charged.
    const grades::LevelDataList<float> speeds({{BigValue(100), 1.5f}, {BigValue(1500), 2.25f}, {BigValue(0), 3.f}});
    LevelUpService<float> service(speeds, level, currencyService, CurrencyId::Soft);
    LevelUpGradeUIController<float> row(Row(0), service, currencyService);
    auto& view = Row(0);
    EXPECT_EQ(TextOf(view.LevelText()), "0");
    EXPECT_EQ(TextOf(view.CurrentValueText()), "1.5");
    EXPECT_EQ(TextOf(view.CurrentOptionalValueText()), "1.5");
    EXPECT_EQ(TextOf(view.NextValueText()), "2.25");
    EXPECT_EQ(TextOf(view.PriceText()), "100");
    EXPECT_FALSE(view.UpgradeButton()->interactable());
    EXPECT_EQ(view.PriceText()->color(), view.DisabledPriceColor());

    // 1600 covers both steps exactly, 100 and then 1500, so the second press works without more
    // money.
    currencyService.Add(CurrencyId::Soft, 1600);
    EXPECT_TRUE(view.UpgradeButton()->interactable());
    EXPECT_EQ(view.PriceText()->color(), view.EnabledPriceColor());
    view.UpgradeButton()->Press();
    EXPECT_EQ(TextOf(view.LevelText()), "1");
    EXPECT_EQ(TextOf(view.PriceText()), "1.5a");
    view.UpgradeButton()->Press();
    EXPECT_EQ(TextOf(view.LevelText()), "2");
    EXPECT_EQ(TextOf(view.CurrentValueText()), "3");
    // No next level exists here, so the next value repeats the last one.
    EXPECT_EQ(TextOf(view.NextValueText()), "3");
    EXPECT_EQ(TextOf(view.PriceText()), "0");
    // At the last level the button is hidden, not just disabled.
    EXPECT_FALSE(view.UpgradeButton()->gameObject()->activeSelf());

    row.Dispose();
    EXPECT_FALSE(currencyService.Changed.HasListeners());
    EXPECT_FALSE(service.EventLevelReached().HasListeners());
}

TEST_F(GradeUIControllersTest, CountRowRedrawsOnItsOwnCurrencyOnly) {
    const grades::LevelDataList<int> counts({{BigValue(5), 1}, {BigValue(9), 2}});
    LevelUpService<int> service(counts, level, currencyService, CurrencyId::Gems);
    LevelUpGradeUIController<int> row(Row(1), service, currencyService);
    auto& view = Row(1);
    currency.Add(CurrencyId::Gems, 5);  // straight into the save: no notice
    currencyService.Add(CurrencyId::Soft, 1000);
    // There are enough Gems by now, so a button that is still disabled proves that the Soft notice
    // caused no redraw.
    EXPECT_FALSE(view.UpgradeButton()->interactable());
    // Adding 0 still sends a notice. The row redraws, finds 5 Gems against a price of 5 and
    // enables the button.
    currencyService.Add(CurrencyId::Gems, 0);
    EXPECT_TRUE(view.UpgradeButton()->interactable());
    EXPECT_EQ(view.PriceText()->color(), view.EnabledPriceColor());
    row.Dispose();
}

TEST_F(GradeUIControllersTest, PriceRowShowsTheMultipliedValueTruncated) {
    const grades::LevelDataList<BigValue> prices({{BigValue(50), BigValue(10)}, {BigValue(80), BigValue(1000)}});
    LevelUpService<BigValue> service(prices, level, currencyService, CurrencyId::Soft);
    float multiplier = 1.25f;
    // The multiplier comes in as a function and is read at each redraw, so a change to it shows
    // only after Refresh.
    PriceLevelUpGradeUIController row(Row(0), service, [&multiplier] { return multiplier; }, currencyService);
    // 10 × 1.25 is 12.5 and shows as 12. The next value, 1250, shows as 1.2a and is not rounded up
    // to 1.3a.
    EXPECT_EQ(TextOf(Row(0).CurrentValueText()), "12");
    EXPECT_EQ(TextOf(Row(0).NextValueText()), "1.2a");
    multiplier = 2.f;
    row.Refresh();
    EXPECT_EQ(TextOf(Row(0).CurrentValueText()), "20");
    row.Dispose();
}

class MainGradeTest : public GradeUIControllersTest {
protected:
    // The first step costs two currencies at once, the second only one, and the last entry has no
    // cost because nothing follows it.
    const grades::MultiCurrencyLevelDataList<float> profits{
        {{{Price(CurrencyId::Soft, 100), Price(CurrencyId::Gems, 2)}, 1.f},
         {{Price(CurrencyId::Soft, 300)}, 1.15f},
         {{}, 1.25f}}};
    MultiCurrencyLevelUpService<float> service{profits, level, currencyService};

    // True as soon as the tween is registered, which includes the wait before the button starts to
    // grow.
    bool Pulsing(engine::Button* button) { return engine::Tweens::IsTweening(button->transform()); }
};

TEST_F(MainGradeTest, PercentTextsAndTheMaximumAtTheLastLevel) {
    MainFloatUiController main(MainRow(), Panel(), service, currencyService);
    // The value is a multiplier shown as its gain over 1: 1 gives +0% and 1.15 gives +15%, inside
    // the fixture's "x" and "!".
    EXPECT_EQ(TextOf(Panel().CurrentValueText()), "x+0%!");
    EXPECT_EQ(TextOf(Panel().NextValueText()), "x+15%!");
    EXPECT_EQ(TextOf(MainRow().LevelText()), "0");
    EXPECT_EQ(TextOf(MainRow().PriceText()), "0/100");
    EXPECT_EQ(TextOf(Panel().Currency2PriceText()), "2");
    // This write goes around the service, so the redraw has to be requested by hand.
    level->Value = 2;
    main.UpdateUI();
    EXPECT_EQ(TextOf(Panel().CurrentValueText()), "x+25%!");
    EXPECT_EQ(TextOf(Panel().NextValueText()), "Maximum");
    EXPECT_FALSE(Panel().UpgradeButton()->gameObject()->activeSelf());
    main.Dispose();
}

TEST_F(MainGradeTest, RowButtonOpensThePanelAndOnlyThePanelButtonBuys) {
    currencyService.Add(CurrencyId::Soft, 150);
    currencyService.Add(CurrencyId::Gems, 2);
    MainFloatUiController main(MainRow(), Panel(), service, currencyService);
    EXPECT_FALSE(Panel().gameObject()->activeSelf());
    MainRow().UpgradeButton()->Press();
    EXPECT_TRUE(Panel().gameObject()->activeSelf());
    // The press opened the panel and bought nothing, although the money was there.
    EXPECT_EQ(level->Value, 0);
    EXPECT_EQ(TextOf(Panel().PriceText()), "150/100");
    // 150 of 100 would be 1.5, but the slider stops at full.
    EXPECT_FLOAT_EQ(MainRow().ProgressSlider()->value(), 1.f);
    Panel().UpgradeButton()->Press();
    EXPECT_EQ(level->Value, 1);
    // The purchase took 100 of the 150, and the text moved on to the next step's price of 300.
    EXPECT_EQ(TextOf(MainRow().PriceText()), "50/300");
    EXPECT_NEAR(Panel().PriceSlider()->value(), 50.f / 300.f, 1e-6f);
    main.Dispose();
}

TEST_F(MainGradeTest, BothButtonsPulseAfterASecondWhileAffordableAndStopWhenNot) {
    MainFloatUiController main(MainRow(), Panel(), service, currencyService);
    Panel().ShowMenu();
    engine::Transform* rowButton = MainRow().UpgradeButton()->transform();
    currencyService.Add(CurrencyId::Soft, 100);
    // Both currencies are needed before the step is affordable: the 100 Soft alone would not start
    // the pulse.
    currencyService.Add(CurrencyId::Gems, 2);
    EXPECT_TRUE(Pulsing(MainRow().UpgradeButton()));
    EXPECT_TRUE(Pulsing(Panel().UpgradeButton()));
    // The scale is still 1 after 0.9 seconds. The next step brings the total to 1.2 seconds, past
    // the initial wait.
    engine().StepSeconds(0.9f);
    EXPECT_FLOAT_EQ(rowButton->localScale().x, 1.f);
    engine().StepSeconds(0.3f);
    EXPECT_GT(rowButton->localScale().x, 1.f);

    // One missing Gem stops both tweens, and the scale must return to 1 instead of freezing in the
    // middle of a pulse.
    currencyService.Add(CurrencyId::Gems, -1);
    EXPECT_FALSE(Pulsing(MainRow().UpgradeButton()));
    EXPECT_FALSE(Pulsing(Panel().UpgradeButton()));
    EXPECT_FLOAT_EQ(rowButton->localScale().x, 1.f);
    main.Dispose();
}

TEST_F(MainGradeTest, RedrawsOnlyForTheCurrenciesOfItsOwnCost) {
    MainFloatUiController main(MainRow(), Panel(), service, currencyService);
    // Goes straight into the save, so the row keeps showing 0 until a notice makes it redraw.
    currency.Add(CurrencyId::Soft, 70);
    // Cookie is not part of this cost and must not trigger the redraw. Gems is, and its redraw
    // also picks up the 70 Soft.
    currencyService.Add(CurrencyId::Cookie, 5);
    EXPECT_EQ(TextOf(MainRow().PriceText()), "0/100");
    currencyService.Add(CurrencyId::Gems, 1);
    EXPECT_EQ(TextOf(MainRow().PriceText()), "70/100");
    main.Dispose();
}

TEST_F(MainGradeTest, AnEmptyCostLogsTwiceAndShowsZeroPrices) {
    const grades::MultiCurrencyLevelDataList<int> sizes({{{}, 10}, {{}, 20}});
    MultiCurrencyLevelUpService<int> free(sizes, level, currencyService);
    currencyService.Add(CurrencyId::Soft, 40);
    // Cleared just before construction, so the two messages counted below come from building the
    // controller.
    log.Clear();
    MultiCurrencyLevelUpUIController<int> main(MainRow(), Panel(), free, currencyService);
    EXPECT_EQ(log.Count("MultiCurrencyLevelUpUIController: No price found for level up."), 2);
    EXPECT_EQ(TextOf(Panel().Currency2PriceText()), "0");
    EXPECT_EQ(TextOf(Panel().PriceText()), "40/0");
    // With a price of 0 there is no fraction to show, and the slider stays at 0 even though 40
    // Soft are owned.
    EXPECT_FLOAT_EQ(Panel().PriceSlider()->value(), 0.f);
    EXPECT_EQ(Panel().Currency1PriceText()->color(), Panel().EnabledPriceColor());
    // An empty cost counts as affordable, so the button works.
    EXPECT_TRUE(Panel().UpgradeButton()->interactable());
    EXPECT_EQ(TextOf(Panel().NextValueText()), "x20!");
    main.Dispose();
}

}  // namespace
}  // namespace zorez::upgrades
