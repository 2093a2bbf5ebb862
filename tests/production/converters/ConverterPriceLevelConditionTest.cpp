/*
 * Checks a condition that is met when one converter's price level reaches a target, using the real
 * converters service from the fixture. Each test prepares converters and their saved levels,
 * starts the service and then calls Watch, which connects the condition to it. The condition may
 * be met on connecting, when its converter is bought, or on a level-up, and the fixture counts how
 * often it reports this.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/localization/LocalizationManager.h"
#include "tests/production/converters/ConvertersFixture.h"
#include "upgrades/features/ConverterPriceLevelCondition.h"

namespace zorez::conditions {
namespace {

using currencies::CurrencyId;
using places::PlaceId;
using resources::ResId;

class ConverterPriceLevelConditionTest : public testing::ConvertersTest {
protected:
    ConverterPriceLevelConditionTest() {
        condition.EventDone.Add([this](features::FeatureCondition&) { ++done; });
    }
    // Runs before the base fixture disposes the converters, so the condition lets go of a service
    // that still exists.
    ~ConverterPriceLevelConditionTest() override { condition.Dispose(); }

    // Kept apart from the constructor because the service exists only after StartConverters.
    void Watch() { condition.SetService(*converters); }

    ConverterPriceLevelCondition condition{ResId::Converted_1, 1};
    int done = 0;
};

TEST_F(ConverterPriceLevelConditionTest, AConverterBoughtLaterIsTestedWhenItIsAdded) {
    AddConverter(2, 3, "Storage1");
    AddConverter(1, 3, "Converter1");
    AddMenu(ResId::Converted_1);
    AddMenu(ResId::Converted_2);
    // The saved level already meets the target, so only the missing converter keeps the condition
    // open.
    convertersSaves.GetConverterSave(ResId::Converted_1)->PriceLevel->Value = 1;
    StartConverters();
    Watch();
    EXPECT_FALSE(condition.IsDone());
    currencyService.Add(CurrencyId::Soft, 10);
    // Buys the other converter first, to show that an addition with a different id does not meet
    // the condition.
    Zone(PlaceId::Storage1, "Pay/PayZone").Stop();
    engine().StepSeconds(kWholePriceFlight);
    EXPECT_EQ(added, std::vector<ResId>{ResId::Converted_2});
    EXPECT_FALSE(condition.IsDone());
    currencyService.Add(CurrencyId::Soft, 10);
    Zone(PlaceId::Converter1, "Pay/PayZone").Stop();
    engine().StepSeconds(kWholePriceFlight);
    EXPECT_TRUE(condition.IsDone());
    EXPECT_EQ(done, 1);
}

TEST_F(ConverterPriceLevelConditionTest, IsMetAtOnceOrOnTheLevelUpAndStaysSubscribedUntilDisposed) {
    for (const int savedLevel : {1, 0}) {
        SCOPED_TRACE(savedLevel);
        AddConverter(1, 3);
        convertersSaves.GetConverterSave(ResId::Converted_1)->PriceLevel->Value = savedLevel;
        StartConverters();
        Watch();
        EXPECT_EQ(condition.IsDone(), savedLevel == 1);
        currencyService.Add(CurrencyId::Soft, 7);
        // The result is ignored on purpose: at saved level 1 there is no further step and the call
        // changes nothing, while at 0 it spends 7 Soft and reaches the target. `done` is 1 either
        // way.
        Converter(ResId::Converted_1).PriceLevelUpService().TryLevelUp();
        EXPECT_TRUE(condition.IsDone());
        EXPECT_EQ(done, 1);
        EXPECT_TRUE(Converter(ResId::Converted_1).PriceLevelUpService().EventLevelReached().HasListeners());
        condition.Dispose();
        EXPECT_FALSE(condition.IsDone());
        EXPECT_FALSE(Converter(ResId::Converted_1).PriceLevelUpService().EventLevelReached().HasListeners());
        // The service, saves, data and views are all cleared so that the next pass can add the
        // same converter again.
        converters->Dispose();
        converters.reset();
        convertersSaves.Clear();
        staticData = production::ConvertersStaticData();
        converterViews.Clear();
        done = 0;
    }
}

TEST_F(ConverterPriceLevelConditionTest, DescribesTheMachineAndTheLevel) {
    // The manager's state is static, so it is reset before and after to keep texts from crossing
    // between tests.
    localization::LocalizationManager::Reset();
    localization::LocalizationManager::Read(std::vector<engine::TextResource>{
        {"t", "Key,English\nQuestConverterPriceLevel,Raise the price of the {0} to level {1}\nMachine.Converted_1,"
              "juicer\n"}});
    EXPECT_EQ(condition.GetDescription(), "Raise the price of the juicer to level 1");
    localization::LocalizationManager::Reset();
}

}  // namespace
}  // namespace zorez::conditions
