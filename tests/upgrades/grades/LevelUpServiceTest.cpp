/*
 * Pins down what a level-up costs, what it changes and in which order it is announced. A service
 * takes the level from a shared save object, finds that level's row in a table, pays through the
 * currency service, raises the level and then reports the new value and level. The
 * single-currency, endless and multi-currency variants follow this path and differ in price and in
 * where they stop. The last tests cover the table lookup and the value sums.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/currencies/CurrencySaveData.h"
#include "core/currencies/CurrencyService.h"
#include "engine/core/Log.h"
#include "upgrades/grades/LevelUpService.h"
#include "upgrades/grades/LevelUpServiceEndless.h"
#include "upgrades/grades/LevelUpServiceExtensions.h"
#include "upgrades/grades/MultiCurrencyLevelUpService.h"

namespace zorez::upgrades {
namespace {

using currencies::CurrencyId;
using currencies::Price;
using numbers::BigValue;

class LevelUpServiceTest : public ::testing::Test {
protected:
    LevelUpServiceTest() {
        engine::Log::SetConsoleEnabled(false);
        // Records the level at the moment of payment, which shows whether the money left before
        // the level rose.
        currencyService.Changed.Add([this](const currencies::CurrencyService::ChangeEvent& change) {
            events.push_back("Changed " + currencies::ToString(change.Id()) + " level " + std::to_string(level->Value));
        });
    }

    // Works for services of different value types. A float passes through std::to_string with six
    // decimals, so 1.25 is recorded as "LevelUp 1.250000".
    template <class Service>
    void Record(Service& service) {
        service.EventLevelUp.Add([this](const auto& value) { events.push_back("LevelUp " + std::to_string(value)); });
        service.EventLevelReached().Add([this](int reached) { events.push_back("Reached " + std::to_string(reached)); });
    }

    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService{currency};
    std::shared_ptr<saves::LevelSave> level = saves::LevelSave::New();
    std::vector<std::string> events;
    engine::LogCapture log;
};

// A row holds the price for leaving its level and the value at that level. The 900 can be read but
// is never charged, as no level follows.
const grades::LevelDataList<int> kThreeRows({{BigValue(100), 1}, {BigValue(250), 2}, {BigValue(900), 3}});

TEST_F(LevelUpServiceTest, PaysTheExactPriceThenRaisesTheLevelAndAnnouncesInOrder) {
    level->Value = 1;
    // Added to the save directly, so no Changed entry gets into events before the purchase.
    currency.Add(CurrencyId::Soft, 250);
    LevelUpService<int> service(kThreeRows, level, currencyService, CurrencyId::Soft);
    Record(service);

    EXPECT_TRUE(service.IsCanLevelUp());
    EXPECT_TRUE(service.TryLevelUp());
    EXPECT_EQ(currencyService.Count(CurrencyId::Soft), BigValue(0));
    // A currency spent down to 0 disappears from the save's list of ids.
    EXPECT_EQ(currency.GetIds().size(), 0u);
    EXPECT_EQ(level->Value, 2);
    // At level 1 the price is 250. The payment is reported while the level is still 1, followed by
    // row 2's value, 3, and the new level.
    EXPECT_EQ(events, (std::vector<std::string>{"Changed Soft level 1", "LevelUp 3", "Reached 2"}));

    // There is more than enough money now, so only the last level can be the reason for the
    // refusal.
    currency.Add(CurrencyId::Soft, 100000);
    events.clear();
    EXPECT_TRUE(service.IsLastLevel());
    EXPECT_FALSE(service.TryLevelUp());
    EXPECT_EQ(level->Value, 2);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(service.GetLevelUpPrice(), BigValue(900));
    // Index 3 is past the table and falls back to the last row.
    EXPECT_EQ(service.GetLevelData(service.CurrentLevel() + 1), 3);
}

TEST_F(LevelUpServiceTest, ShortOfMoneyOrInTheWrongCurrencyNothingMoves) {
    // One short of the price of 100, while the plentiful Gems do not count for a service that
    // charges Soft.
    currency.Add(CurrencyId::Soft, 99);
    currency.Add(CurrencyId::Gems, 1000);
    LevelUpService<int> service(kThreeRows, level, currencyService, CurrencyId::Soft);
    Record(service);
    EXPECT_FALSE(service.IsCanLevelUp());
    EXPECT_FALSE(service.TryLevelUp());
    EXPECT_EQ(level->Value, 0);
    EXPECT_EQ(currencyService.Count(CurrencyId::Soft), BigValue(99));
    EXPECT_TRUE(events.empty());

    LevelUpService<int> gems(kThreeRows, level, currencyService, CurrencyId::Gems);
    EXPECT_TRUE(gems.TryLevelUp());
    EXPECT_EQ(currencyService.Count(CurrencyId::Gems), BigValue(900));
    // Both services share one level object, so the step bought with Gems moves the first service
    // too.
    EXPECT_EQ(service.CurrentLevel(), 1);
}

TEST_F(LevelUpServiceTest, AOneRowTableOrALevelPastTheEndIsTheLastLevel) {
    currency.Add(CurrencyId::Soft, 1000);
    const grades::LevelDataList<float> oneRow({{BigValue(5), 1.5f}});
    LevelUpService<float> single(oneRow, level, currencyService, CurrencyId::Soft);
    EXPECT_TRUE(single.IsLastLevel());
    EXPECT_FALSE(single.IsCanLevelUp());
    EXPECT_EQ(single.GetLevelUpPrice(), BigValue(5));

    // Stands for a save made with a longer table. Lookups use the last row, and the saved 7 is not
    // needed as a valid index.
    level->Value = 7;
    LevelUpService<int> shortened(kThreeRows, level, currencyService, CurrencyId::Soft);
    EXPECT_TRUE(shortened.IsLastLevel());
    EXPECT_EQ(shortened.GetLevelData(), 3);
    EXPECT_EQ(shortened.GetLevelUpPrice(), BigValue(900));
}

TEST_F(LevelUpServiceTest, EndlessServiceRisesPastTheTableAtTheLastRowsPrice) {
    // Level 5 is past this table, so price and value come from its last row. The step costs 40 of
    // the 45 and leaves 5, too little for another.
    const grades::LevelDataList<int> twoRows({{BigValue(10), 1}, {BigValue(40), 2}});
    level->Value = 5;
    currency.Add(CurrencyId::PlayerEnergyPoints, 45);
    LevelUpServiceEndless<int> service(twoRows, level, currencyService, CurrencyId::PlayerEnergyPoints);
    Record(service);
    EXPECT_EQ(service.GetLevelUpPrice(), BigValue(40));
    EXPECT_EQ(service.GetLevelData(), 2);
    EXPECT_FALSE(service.IsLastLevel());
    EXPECT_TRUE(service.TryLevelUp());
    EXPECT_EQ(level->Value, 6);
    EXPECT_EQ(currencyService.Count(CurrencyId::PlayerEnergyPoints), BigValue(5));
    EXPECT_EQ(events, (std::vector<std::string>{"Changed PlayerEnergyPoints level 5", "LevelUp 2", "Reached 6"}));
    EXPECT_FALSE(service.IsCanLevelUp());
}

TEST_F(LevelUpServiceTest, MultiCurrencyStepPaysEveryPriceOrNone) {
    const grades::MultiCurrencyLevelDataList<float> table(
        {{{Price(CurrencyId::Soft, 100), Price(CurrencyId::Cookie, 3)}, 1.f},
         {{}, 1.25f},
         {{Price(CurrencyId::Soft, 1)}, 1.5f}});
    currency.Add(CurrencyId::Soft, 500);
    MultiCurrencyLevelUpService<float> service(table, level, currencyService);
    Record(service);
    EXPECT_FALSE(service.IsCanLevelUp());
    EXPECT_FALSE(service.TryLevelUp());
    // The Soft price alone could be paid, so an untouched 500 shows that the whole cost is checked
    // before the first payment.
    EXPECT_EQ(currencyService.Count(CurrencyId::Soft), BigValue(500));
    EXPECT_TRUE(events.empty());

    currency.Add(CurrencyId::Cookie, 3);
    EXPECT_TRUE(service.TryLevelUp());
    // Payments are announced in the order of the cost list, both while the level is still 0.
    EXPECT_EQ(events, (std::vector<std::string>{"Changed Soft level 0", "Changed Cookie level 0", "LevelUp 1.250000",
                                                "Reached 1"}));
    EXPECT_EQ(currencyService.Count(CurrencyId::Soft), BigValue(400));

    // An empty cost list is a free step.
    events.clear();
    EXPECT_TRUE(service.TryLevelUp());
    EXPECT_EQ(events, (std::vector<std::string>{"LevelUp 1.500000", "Reached 2"}));
    EXPECT_TRUE(service.IsLastLevel());
    EXPECT_FALSE(service.IsCanLevelUp());
    // Compares addresses: the service hands out the table's own price list, not a copy, so the
    // table has to outlive the service's users.
    EXPECT_EQ(&service.GetLevelUpPrice(), &table.GetPrices(2));
}

TEST_F(LevelUpServiceTest, NegativeSavedLevelReadsAsZeroWithOneWarningAndItsNextStepSavesOne) {
    level->Value = -3;
    currency.Add(CurrencyId::Soft, 100);
    LevelUpService<int> service(kThreeRows, level, currencyService, CurrencyId::Soft);
    EXPECT_EQ(service.CurrentLevel(), 0);
    EXPECT_EQ(service.GetLevelData(), 1);
    EXPECT_EQ(service.GetLevelUpPrice(), BigValue(100));
    // Three reads of the bad level came before this, and they produced a single warning.
    EXPECT_EQ(log.Count("LevelSave: saved level -3 is below 0; it reads as level 0"), 1);
    EXPECT_TRUE(service.TryLevelUp());
    // The step counts from the level as read, 0, so the save holds 1 and not -2.
    EXPECT_EQ(level->Value, 1);

    level->Value = -1;
    const grades::MultiCurrencyLevelDataList<int> table({{{}, 4}, {{}, 8}});
    MultiCurrencyLevelUpService<int> multi(table, level, currencyService);
    EXPECT_EQ(multi.GetLevelData(), 4);
    EXPECT_TRUE(multi.TryLevelUp());
    EXPECT_EQ(level->Value, 1);
}

TEST(LevelDataListTest, LookupClampsPastTheEndAndRefusesBelowZeroOrAnEmptyTable) {
    EXPECT_EQ(kThreeRows.LastLevel(), 2);
    EXPECT_EQ(kThreeRows.GetData(2), 3);
    // Indexes past the end give the last row, however far past they are.
    EXPECT_EQ(kThreeRows.GetPrice(50), BigValue(900));
    // Both accessors return the same stored row, which the matching addresses prove.
    EXPECT_EQ(&kThreeRows.GetLevel(1), &kThreeRows.GetGradeData(1));
    EXPECT_THROW(kThreeRows.GetData(-1), std::out_of_range);
    grades::LevelDataList<int> generated;
    // Falling back to the last row needs at least one row, so even index 0 throws on an empty
    // table.
    EXPECT_THROW(generated.GetData(0), std::out_of_range);
    generated.AddLevelData({BigValue(7), 70});
    EXPECT_EQ(generated.GetData(3), 70);
}

TEST(LevelUpServiceExtensionsTest, IntegerSumsExcludeTheCurrentLevelOthersIncludeIt) {
    currencies::CurrencySaveData currency;
    currencies::CurrencyService currencyService(currency);
    // The prices are 0 because only the values are summed.
    const grades::LevelDataList<int> ints({{0, 5}, {0, 7}, {0, 11}, {0, 13}});
    const grades::LevelDataList<float> floats({{0, 5.f}, {0, 7.f}, {0, 11.f}, {0, 13.f}});
    struct Case {
        int level;
        int intSum;
        float floatSum;
    };
    // At level 3 the int sum is 5 + 7 + 11 = 23, while the float sum adds the current 13 and gives
    // 36. Level 5 is past the table, so the missing rows count as 13: five rows make 49 for int,
    // and six make 62 for float.
    for (const Case& c : {Case{0, 0, 5.f}, Case{1, 5, 12.f}, Case{3, 23, 36.f}, Case{5, 5 + 7 + 11 + 13 + 13, 62.f}}) {
        auto save = saves::LevelSave::New();
        save->Value = c.level;
        EXPECT_EQ(LevelUpServiceExtensions::GetSum(LevelUpService<int>(ints, save, currencyService, CurrencyId::Soft)),
                  c.intSum)
            << c.level;
        EXPECT_FLOAT_EQ(
            LevelUpServiceExtensions::GetSum(LevelUpService<float>(floats, save, currencyService, CurrencyId::Soft)),
            c.floatSum)
            << c.level;
    }
    // Too large for 32 bits, so a sum kept in an int would fail here. The result includes the
    // current level's 1, unlike the int case.
    const grades::LevelDataList<std::int64_t> longs({{0, 4'000'000'000LL}, {0, 1}});
    auto save = saves::LevelSave::New();
    save->Value = 1;
    EXPECT_EQ(LevelUpServiceExtensions::GetSum(LevelUpService<std::int64_t>(longs, save, currencyService, CurrencyId::Soft)),
              4'000'000'001LL);
}

}  // namespace
}  // namespace zorez::upgrades
