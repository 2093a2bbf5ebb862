/*
 * Exercises paying with currency: a market whose resource prices rise level by level, a purchase
 * of a single item and a price lookup with a default. The fixture wires the market to a price
 * catalog, a level save and a currency service that works on one balance. A test fills that
 * balance, calls the market and then reads the balance, the save, the log and the raised level
 * events. The catalog test needs none of this and stands alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/currencies/ItemBuyController.h"
#include "core/currencies/MarketData.h"
#include "core/currencies/MarketService.h"
#include "core/currencies/PriceCatalog.h"
#include "engine/core/Log.h"

namespace zorez::currencies {
namespace {

using numbers::BigValue;
using resources::ResId;

class MarketTest : public ::testing::Test {
protected:
    MarketTest() {
        engine::Log::SetConsoleEnabled(false);
        // A row pairs the cost of leaving a level with the price read at it: Res_2 reads 10 at
        // level 0 and pays 100 to reach 20.
        data.MarketCatalog().ResourcePricesByLevel().Set(
            ResId::Res_2, grades::SoftLevelDataList<std::int64_t>({{BigValue(100), 10}, {BigValue(300), 20}, {BigValue(0), 40}}));
        // A single row means there is no next level, so the cost of 5 is never charged.
        data.MarketCatalog().ResourcePricesByLevel().Set(ResId::Res_1, grades::SoftLevelDataList<std::int64_t>({{BigValue(5), 1}}));
        market.EventLevelChanged.Add([this](ResId id, const std::int64_t& value) {
            levels.push_back(ToString(id) + "=" + std::to_string(value));
        });
    }

    CurrencySaveData currency;
    CurrencyService currencyService{currency};
    MarketSave save;
    MarketData data;
    // Declared after the save, data and currency service because members are built in declaration
    // order and the market takes all three.
    MarketService market{save, data.MarketCatalog(), currencyService};
    std::vector<std::string> levels;
    engine::LogCapture log;
};

TEST_F(MarketTest, UpgradePaysSoftAndRaisesTheLevel) {
    currency.Add(CurrencyId::Soft, 150);
    EXPECT_EQ(market.GetData(ResId::Res_2), 10);
    EXPECT_TRUE(market.CanUpgrade(ResId::Res_2));
    // Paying 100 out of 150 leaves 50 and moves the saved level from 0 to 1.
    market.Upgrade(ResId::Res_2);
    EXPECT_EQ(levels, std::vector<std::string>{"Res_2=20"});
    EXPECT_EQ(currency.Count(CurrencyId::Soft), BigValue(50));
    EXPECT_EQ(market.GetUpgradeCost(ResId::Res_2), BigValue(300));

    // The next step costs 300 with 50 held, so it is refused and the saved level stays at 1.
    market.Upgrade(ResId::Res_2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot upgrade resource price level for Res_2. Not enough currency."));
    EXPECT_EQ(save.Count(ResId::Res_2), 1);
}

TEST_F(MarketTest, TheLastLevelCannotBeUpgraded) {
    currency.Add(CurrencyId::Soft, 1000);
    EXPECT_FALSE(market.CanUpgrade(ResId::Res_1));
    market.Upgrade(ResId::Res_1);
    EXPECT_EQ(log.Count("Cannot upgrade resource price level for Res_1."), 1);
    // Level 7 lies beyond the three rows of Res_2.
    save.Set(ResId::Res_2, 7);
    EXPECT_EQ(market.GetData(ResId::Res_2), 40) << "past the end reads the last row";
    const auto all = market.GetAllData();
    // The keys come in the order the fixture set the prices, Res_2 first.
    EXPECT_EQ(all.Keys(), (std::vector<ResId>{ResId::Res_2, ResId::Res_1}));
}

TEST_F(MarketTest, BuyControllersAnnounceTheItemThenThePurchase) {
    currency.Add(CurrencyId::Soft, 100);
    ItemBuyController<ResId> buy(ResId::Res_4, {{CurrencyId::Soft, 60}}, currencyService);
    std::vector<std::string> events;
    buy.EventBuyItem.Add([&](ResId id) { events.push_back("item " + ToString(id)); });
    buy.EventBuy.Add([&] { events.push_back("buy"); });
    EXPECT_TRUE(buy.IsCanBuy());
    EXPECT_TRUE(buy.TryBuy());
    // After the first purchase 40 is left, below the price of 60, so no second pair of events may
    // follow.
    EXPECT_FALSE(buy.TryBuy());
    EXPECT_EQ(events, (std::vector<std::string>{"item Res_4", "buy"}));
    EXPECT_EQ(currency.Count(CurrencyId::Soft), BigValue(40));
}

TEST(PriceCatalogTest, AnItemWithoutAPriceCostsTheDefault) {
    PriceCatalog<ResId> catalog;
    catalog.ItemDictionary().Set(ResId::Res_1, Price(CurrencyId::Gems, BigValue(3)));
    EXPECT_EQ(catalog.GetPrice(ResId::Res_1).Id(), CurrencyId::Gems);
    const Price fallback = catalog.GetPrice(ResId::Res_5);
    EXPECT_EQ(fallback.Id(), CurrencyId::Soft);
    EXPECT_EQ(fallback.Amount(), BigValue(100));
}

}  // namespace
}  // namespace zorez::currencies
