/*
 * Checks that converter quests can start before their converter exists and bind to it once its
 * place is bought. The usual path is to prepare a quest, start it, buy the converter, then convert
 * or level up and compare the count with the number of update events. The last test needs no
 * purchase and covers only which icon a quest is given.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/saves/QuestsSaveData.h"
#include "guidance/quests/QuestsStaticData.h"
#include "guidance/quests/types/QuestConvertCount.h"
#include "guidance/quests/types/QuestConverterPriceLevel.h"
#include "guidance/quests/types/QuestGradeConverterMain.h"
#include "tests/production/converters/ConvertersFixture.h"

namespace zorez::quests {
namespace {

using currencies::CurrencyId;
using places::PlaceId;
using resources::ResId;

// The converter quests over the real converters service; Converter1's place is
// bought during the test.
class ConverterQuestsTest : public zorez::testing::ConvertersTest {
protected:
    ConverterQuestsTest() {
        AddConverter(1, 3, "Converter1");
        AddMenu(ResId::Converted_1);
        StartConverters();
    }

    // The handler adds to one shared counter, so with several prepared quests the updates are
    // their sum.
    template <class Q>
    void Prepare(Q& quest, int target) {
        quest.SetMaxCount(target);
        quest.SetId(QuestId::Quest_1);
        quest.SetService(*converters);
        quest.OnQuestCounterUpdate.Add([this](BaseQuest&) { ++updates; });
    }
    // Pays by standing in the zone until the whole price has flown over. The assert leaves only
    // this helper when it fails, so the test itself would carry on.
    void BuyConverter() {
        currencyService.Add(CurrencyId::Soft, 10);
        Zone(PlaceId::Converter1, "Pay/PayZone").Stop();
        engine().StepSeconds(kWholePriceFlight);
        ASSERT_EQ(added, std::vector<ResId>{ResId::Converted_1});
    }

    saves::QuestsSaveData questsSave;
    // Built from the save data above, so it has to be declared after it.
    saves::IntCountService<QuestId> counters{questsSave.CountableQuests()};
    int updates = 0;
};

TEST_F(ConverterQuestsTest, AConvertQuestStartedBeforeItsConverterCountsFromItsArrival) {
    QuestConvertCount quest(ResId::Converted_1);
    Prepare(quest, 2);
    quest.SetService(counters);
    quest.OnStarted();
    EXPECT_EQ(log.Count("QuestConvertCount: Converter not found for ResId Converted_1"), 1);
    BuyConverter();
    // One event carrying 2 adds 2 to the count, which meets the target of 2 with a single update.
    // Binding to the converter raised none of its own.
    Converter(ResId::Converted_1).EventConverted.Invoke(2);
    EXPECT_EQ(quest.Count(), 2);
    EXPECT_TRUE(quest.IsDone());
    EXPECT_EQ(updates, 1);
    quest.OnEnded();
    Converter(ResId::Converted_1).EventConverted.Invoke(1);
    // A quest still listening would have reached 3.
    EXPECT_EQ(quest.Count(), 2) << "detached";
}

TEST_F(ConverterQuestsTest, AConverterGradeQuestBindsWhenItsConverterArrivesAndReadsItsLevel) {
    QuestConverterPriceLevel price(ResId::Converted_1);
    Prepare(price, 1);
    QuestGradeConverterMain main(ResId::Converted_1);
    Prepare(main, 1);
    price.OnStarted();
    main.OnStarted();
    EXPECT_EQ(log.Count("QuestConverterPriceLevel: Converter not found for ResId Converted_1"), 1);
    EXPECT_EQ(log.Count("QuestGradeConverterMain: Converter not found for ResId Converted_1"), 1);
    EXPECT_EQ(price.Count(), 0);
    BuyConverter();
    EXPECT_EQ(updates, 2) << "each quest checks itself once its converter is there";
    currencyService.Add(CurrencyId::Soft, 20);
    ASSERT_TRUE(Converter(ResId::Converted_1).PriceLevelUpService().TryLevelUp());
    EXPECT_EQ(price.Count(), 1);
    EXPECT_TRUE(price.IsDone());
    EXPECT_FALSE(main.IsDone());
    ASSERT_TRUE(Converter(ResId::Converted_1).PriceMultiplierLevelUpService().TryLevelUp());
    EXPECT_TRUE(main.IsDone());
    // Two updates came from binding at count 0, one from the price level and one from the
    // multiplier level. Each quest therefore reports only its own grade.
    EXPECT_EQ(updates, 4);
    price.OnEnded();
    main.OnEnded();
}

TEST_F(ConverterQuestsTest, AGradeQuestOfAConverterTheIslandLacksLogsOnceAndStaysAtZero) {
    QuestConverterPriceLevel quest(ResId::Converted_3);
    Prepare(quest, 1);
    quest.OnStarted();
    // The arrival of another converter must not bind this quest, repeat its log line or raise an
    // update.
    BuyConverter();
    EXPECT_EQ(log.Count("QuestConverterPriceLevel: Converter not found for ResId Converted_3"), 1);
    EXPECT_EQ(quest.Count(), 0);
    EXPECT_EQ(updates, 0);
    quest.OnEnded();
}

TEST_F(ConverterQuestsTest, TheMainGradeShowsTheIconOfItsConvertersPriceQuest) {
    QuestsStaticData quests;
    quests.AddIcon(std::make_shared<QuestGradeConverterMain>(ResId::Converted_2), engine::Sprite::Create("main"));
    // The icon registered for the main grade is passed over: the lookup goes to the price quest of
    // the same converter, and none is registered yet. Fresh quest objects are used throughout, so
    // icons match by quest type and resource, not by pointer.
    EXPECT_EQ(quests.GetIcon(std::make_shared<QuestGradeConverterMain>(ResId::Converted_2).get()), nullptr);
    quests.AddIcon(std::make_shared<QuestConverterPriceLevel>(ResId::Converted_1), engine::Sprite::Create("price1"));
    quests.AddIcon(std::make_shared<QuestConverterPriceLevel>(ResId::Converted_2), engine::Sprite::Create("price2"));
    quests.AddIcon(std::make_shared<QuestConvertCount>(ResId::Converted_2), engine::Sprite::Create("convert2"));
    EXPECT_EQ(quests.GetIcon(std::make_shared<QuestGradeConverterMain>(ResId::Converted_2).get())->name(), "price2");
    EXPECT_EQ(quests.GetIcon(std::make_shared<QuestConverterPriceLevel>(ResId::Converted_2).get())->name(), "price2");
    EXPECT_EQ(quests.GetIcon(std::make_shared<QuestConvertCount>(ResId::Converted_2).get())->name(), "convert2");
}

}  // namespace
}  // namespace zorez::quests
