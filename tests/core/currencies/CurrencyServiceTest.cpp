/*
 * Checks how amounts are counted, added, spent and paid, and which change events go out. The
 * fixture's listener writes each event as text, such as "Soft 10->6", so a test compares amounts
 * and order in one step. Starting amounts are put directly into the save, which raises no event,
 * and the service then works on that same save. The last test covers Price on its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/currencies/CurrencyService.h"
#include "core/currencies/Price.h"

namespace zorez::currencies {
namespace {

using numbers::BigValue;

class CurrencyServiceTest : public ::testing::Test {
protected:
    CurrencyServiceTest() {
        service.Changed.Add([this](const CurrencyService::ChangeEvent& change) {
            changes.push_back(ToString(change.Id()) + " " + change.PreviousAmount().ToString() + "->" +
                              change.NewAmount().ToString());
        });
    }

    // The service keeps working on this save, so the save is declared first and outlives it.
    CurrencySaveData save;
    CurrencyService service{save};
    std::vector<std::string> changes;
};

TEST_F(CurrencyServiceTest, CountsAndChecksCurrenciesNeverAdded) {
    for (CurrencyId id : {CurrencyId::Soft, CurrencyId::Gems, CurrencyId::Converter6}) {
        EXPECT_TRUE(service.Count(id).IsZero());
        EXPECT_TRUE(service.IsHave(id, BigValue(0)));
        EXPECT_FALSE(service.IsHave(id, BigValue(1)));
    }
    // Asking about a currency must not create an entry for it.
    EXPECT_TRUE(service.GetIds().empty());
}

TEST_F(CurrencyServiceTest, AddAndSpendRaiseOneChangeEach) {
    struct Case {
        const char* what;
        int held;
        int spend;
        bool paid;
        std::vector<std::string> expected;
        int left;
    };
    // Spending zero succeeds and still raises an event, 10->10, while a refused spend raises none.
    const Case cases[] = {
        {"zero", 10, 0, true, {"Soft 10->10"}, 10},
        {"all of it", 10, 10, true, {"Soft 10->0"}, 0},
        {"one short", 10, 11, false, {}, 10},
        {"part", 10, 4, true, {"Soft 10->6"}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save.Reset();
        save.Add(CurrencyId::Soft, c.held);
        changes.clear();
        EXPECT_EQ(service.TrySpend(CurrencyId::Soft, BigValue(c.spend)), c.paid);
        EXPECT_EQ(changes, c.expected);
        EXPECT_EQ(service.Count(CurrencyId::Soft), BigValue(c.left));
    }
}

TEST_F(CurrencyServiceTest, SubtractingMoreThanHeldLeavesZero) {
    service.Add(CurrencyId::Gems, BigValue(30));
    // 30 - 50 is held at zero instead of going negative, and a currency back at zero is no longer
    // listed.
    service.Add(CurrencyId::Gems, BigValue(-50));
    EXPECT_EQ(changes, (std::vector<std::string>{"Gems 0->30", "Gems 30->0"}));
    EXPECT_TRUE(service.GetIds().empty());
}

TEST_F(CurrencyServiceTest, ListsArePaidPerCurrencySummed) {
    struct Case {
        const char* what;
        std::vector<Price> prices;
        bool paid;
        std::vector<std::string> expected;
    };
    // The check sums per currency, so 60 + 60 fails against 100 although each price alone would
    // fit. The payment itself goes price by price, which is why 60 + 40 raises two events and not
    // one.
    const Case cases[] = {
        {"empty list", {}, true, {}},
        {"one currency twice costs the sum", {{CurrencyId::Soft, 60}, {CurrencyId::Soft, 60}}, false, {}},
        {"sum that fits", {{CurrencyId::Soft, 60}, {CurrencyId::Soft, 40}}, true, {"Soft 100->40", "Soft 40->0"}},
        {"two currencies", {{CurrencyId::Soft, 60}, {CurrencyId::Gems, 5}}, true, {"Soft 100->40", "Gems 5->0"}},
        {"second cannot be paid", {{CurrencyId::Soft, 60}, {CurrencyId::Gems, 6}}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save.Reset();
        save.Add(CurrencyId::Soft, 100);
        save.Add(CurrencyId::Gems, 5);
        changes.clear();
        EXPECT_EQ(service.IsCanPay(c.prices), c.paid);
        EXPECT_EQ(service.TrySpend(c.prices), c.paid);
        EXPECT_EQ(changes, c.expected);
        // A list is paid whole or not at all: 60 Soft could be paid, but 6 Gems against 5 held
        // leaves both amounts untouched.
        if (!c.paid) {
            EXPECT_EQ(service.Count(CurrencyId::Soft), BigValue(100));
            EXPECT_EQ(service.Count(CurrencyId::Gems), BigValue(5));
        }
    }
}

TEST_F(CurrencyServiceTest, PayChecksNothing) {
    save.Add(CurrencyId::Soft, 10);
    // The sum of 24 exceeds the 10 held, yet both prices are taken: 4 leaves 6, then 20 empties
    // the rest. Callers who need a refusal use TrySpend.
    service.Pay({{CurrencyId::Soft, 4}, {CurrencyId::Soft, 20}});
    EXPECT_EQ(changes, (std::vector<std::string>{"Soft 10->6", "Soft 6->0"}));
}

TEST_F(CurrencyServiceTest, WithoutListenersTheCatalogStillChanges) {
    // Dispose drops the listeners but not the link to the save, so amounts can still change.
    service.Dispose();
    service.Add(CurrencyId::Soft, BigValue(5));
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(save.Count(CurrencyId::Soft), BigValue(5));
    EXPECT_FALSE(service.Changed.HasListeners());
}

TEST_F(CurrencyServiceTest, ListenersSeeTheNewAmount) {
    BigValue seen;
    // Reads the amount back from inside the event, so the new value must be stored before
    // listeners are called.
    service.Changed.Add([&](const CurrencyService::ChangeEvent&) { seen = service.Count(CurrencyId::Soft); });
    service.Add(CurrencyId::Soft, BigValue(250));
    service.Add(CurrencyId::Soft, BigValue(-150));
    EXPECT_EQ(seen, BigValue(100));
    // The new amount comes before the previous one in the constructor: 100 - 250 gives -150.
    saves::ChangeSaveDataEvent<CurrencyId> change(CurrencyId::Soft, BigValue(100), BigValue(250));
    EXPECT_EQ(change.Difference(), BigValue(-150));
}

TEST(PriceTest, PrintsCompactlyAndMultipliesTruncating) {
    EXPECT_EQ(Price(CurrencyId::Soft, BigValue(1500)).ToString(), "1.5a");
    struct Case {
        int amount;
        float multiplier;
        int expected;
    };
    // Truncation goes toward zero: 7 x 0.3 = 2.1 becomes 2, and -10 x 0.25 = -2.5 becomes -2, not
    // -3. The case 1000 x 1.15 guards the precision: 1.15f lies slightly below 1.15, so the
    // product rounds to 1150 in float but would be cut to 1149 in double.
    for (const Case& c : {Case{100, 1.5f, 150}, Case{7, 0.3f, 2}, Case{1000, 1.15f, 1150}, Case{-10, 0.25f, -2},
                          Case{3, 2e6f, 6000000}}) {
        const Price price = Price(CurrencyId::Gems, BigValue(c.amount)).GetMultipliedPrice(c.multiplier);
        EXPECT_EQ(price.Amount(), BigValue(c.expected)) << c.amount << " x " << c.multiplier;
        EXPECT_EQ(price.Id(), CurrencyId::Gems);
    }
}

}  // namespace
}  // namespace zorez::currencies
