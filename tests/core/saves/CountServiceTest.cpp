/*
 * Checks the services that sit on top of a catalog and announce its changes. Add and Set go
 * through to the catalog, read the count back and send a notice with the new and the previous
 * amount. Resets and changes made directly on the catalog send none. A service also listens to the
 * catalog's editor event and passes it on, so it has to detach when disposed or destroyed. The
 * last test covers the notices on their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/saves/BigValueCatalog.h"
#include "core/saves/BigValueChangeSaveDataEvent.h"
#include "core/saves/BigValueCountService.h"
#include "core/saves/ChangeSaveDataEvent.h"
#include "core/saves/IntCatalog.h"
#include "core/saves/IntChangeSaveDataEvent.h"
#include "core/saves/IntCountService.h"
#include "framework/numbers/BigValue.h"

namespace zorez::saves {
namespace {

using numbers::BigValue;

enum class Quest { First = 1, Second = 2 };
enum class Currency { Soft = 0 };

// A copy of one announcement. The defaulted comparison lets whole lists be checked at once,
// including their order.
struct Notice {
    Quest id;
    int next;
    int previous;
    bool operator==(const Notice&) const = default;
};

class IntCountServiceTest : public ::testing::Test {
protected:
    IntCountServiceTest() {
        service.EventChanged.Add([this](const IntChangeSaveDataEvent<Quest>& e) {
            notices.push_back({e.Id(), e.NewAmount(), e.PreviousAmount()});
        });
    }
    // The catalog is declared before the service and so outlives it, which the service needs in
    // order to detach its listener when destroyed.
    IntCatalog<Quest> catalog;
    IntCountService<Quest> service{catalog};
    std::vector<Notice> notices;
};

TEST_F(IntCountServiceTest, AddAnnouncesTheCountReadBack) {
    service.Add(Quest::First, 3);
    service.Add(Quest::First, 0);   // announced although nothing changed
    // 3 - 5 would be -2, but the catalog drops the entry, so the notice says 0 and not -2.
    service.Add(Quest::First, -5);  // empties the entry: the new count is 0
    EXPECT_EQ(notices,
              (std::vector<Notice>{{Quest::First, 3, 0}, {Quest::First, 3, 3}, {Quest::First, 0, 3}}));
    EXPECT_FALSE(catalog.Items().Contains(Quest::First));
}

TEST_F(IntCountServiceTest, SetAnnouncesTheCountReadBackNotTheArgument) {
    service.Set(Quest::First, 4);
    // The catalog stores nothing for -2, so the notice carries 0 as the new amount.
    service.Set(Quest::First, -2);
    // Second was never stored, and the call is still announced, as 0 from 0.
    service.Set(Quest::Second, 0);
    EXPECT_EQ(notices,
              (std::vector<Notice>{{Quest::First, 4, 0}, {Quest::First, 0, 4}, {Quest::Second, 0, 0}}));
}

TEST_F(IntCountServiceTest, ResetsAndDirectCatalogChangesAreNotAnnounced) {
    service.Add(Quest::First, 2);
    service.Add(Quest::Second, 5);
    notices.clear();
    service.Reset(Quest::First);
    EXPECT_EQ(service.GetCount(Quest::First), 0);
    EXPECT_EQ(service.TotalCount(), 5);
    service.Reset();
    // The catalog does not tell the service about this change, yet the service sees the new count
    // because it reads from the catalog.
    catalog.Add(Quest::Second, 1);
    EXPECT_EQ(service.GetCount(Quest::Second), 1);
    EXPECT_TRUE(notices.empty());
}

TEST_F(IntCountServiceTest, EditorChangesArePassedOnUntilDisposed) {
    // The catalog holds nothing for Second. The amounts 9 and 1 are passed on as they came,
    // without being read back.
    catalog.EventChangedInEditor.Invoke(IntChangeSaveDataEvent<Quest>(Quest::Second, 9, 1));
    EXPECT_EQ(notices, (std::vector<Notice>{{Quest::Second, 9, 1}}));
    service.Dispose();
    EXPECT_FALSE(catalog.EventChangedInEditor.HasListeners());
    // A second Dispose must do no harm.
    service.Dispose();
    catalog.EventChangedInEditor.Invoke(IntChangeSaveDataEvent<Quest>(Quest::Second, 10, 9));
    EXPECT_EQ(notices.size(), 1u);
}

TEST(IntCountServiceLifetimeTest, ADestroyedServiceLeavesNoListenerBehind) {
    IntCatalog<Quest> catalog;
    // Lives outside the inner scope, so it can still be read after the service and its listeners
    // are gone.
    int raised = 0;
    {
        auto service = std::make_unique<IntCountService<Quest>>(catalog);
        service->EventChanged.Add([&](const IntChangeSaveDataEvent<Quest>&) { ++raised; });
        EXPECT_TRUE(catalog.EventChangedInEditor.HasListeners());
    }
    EXPECT_FALSE(catalog.EventChangedInEditor.HasListeners());
    // With the service destroyed, a listener left behind would be called on a dead object here.
    catalog.EventChangedInEditor.Invoke(IntChangeSaveDataEvent<Quest>(Quest::First, 1, 0));
    EXPECT_EQ(raised, 0);
}

TEST(IntCountServiceLifetimeTest, NoNoticeIsBuiltWithoutListeners) {
    IntCatalog<Quest> catalog;
    IntCountService<Quest> service(catalog);
    // Changes must reach the catalog whether or not anyone is listening.
    service.Add(Quest::First, 2);
    service.Set(Quest::First, 5);
    EXPECT_EQ(service.GetCount(Quest::First), 5);
    EXPECT_FALSE(service.EventChanged.HasListeners());
}

TEST(BigValueCountServiceTest, AnnouncesAmountsReadBack) {
    BigValueCatalog<Currency> catalog;
    BigValueCountService<Currency> service(catalog);
    // Each pair holds the new amount first and the previous one second.
    std::vector<std::pair<BigValue, BigValue>> notices;
    service.EventChanged.Add([&](const BigValueChangeSaveDataEvent<Currency>& e) {
        EXPECT_EQ(e.Id(), Currency::Soft);
        notices.emplace_back(e.NewAmount(), e.PreviousAmount());
    });
    BigValue authored;
    authored.SetSerializedValue("1.5a");
    service.Add(Currency::Soft, authored);
    // 1500 - 2000 is below zero, so the entry is removed and the new amount is announced as 0.
    service.Add(Currency::Soft, BigValue(-2000));
    service.Set(Currency::Soft, BigValue(7));
    service.Set(Currency::Soft, BigValue(-7));
    ASSERT_EQ(notices.size(), 4u);
    EXPECT_EQ(notices[0].first.SerializedValue(), "1.5a");  // copied whole, text included
    EXPECT_EQ(notices[0].second, BigValue(0));
    EXPECT_EQ(notices[1], std::make_pair(BigValue(0), BigValue(1500)));
    EXPECT_EQ(notices[2], std::make_pair(BigValue(7), BigValue(0)));
    EXPECT_EQ(notices[3], std::make_pair(BigValue(0), BigValue(7)));
    EXPECT_EQ(service.TotalCount(), BigValue(0));
    service.Dispose();
    EXPECT_FALSE(catalog.EventChangedInEditor.HasListeners());
}

TEST(ChangeNoticeTest, DifferenceIsNewMinusPrevious) {
    // The new amount comes before the previous one in the constructor, so this is 100 - 250 =
    // -150, a loss.
    const ChangeSaveDataEvent<Currency> spent(Currency::Soft, BigValue(100), BigValue(250));
    EXPECT_EQ(spent.Difference(), BigValue(-150));
    EXPECT_EQ(spent.Id(), Currency::Soft);
    // The form without an id type lets a listener read the amounts without knowing which ids are
    // used.
    const ChangeSaveDataEvent<>& base = spent;
    EXPECT_EQ(base.NewAmount(), BigValue(100));
    EXPECT_EQ(base.PreviousAmount(), BigValue(250));

    const BigValueChangeSaveDataEvent<Currency> gained(
        Currency::Soft, BigValue(mpz_class("100000000000000000000")), BigValue(1));
    // The difference is still too large for 64 bits, so it has to stay a big value.
    EXPECT_EQ(gained.Difference().ToString(), "99999999999999999999");

    const IntChangeSaveDataEvent<Quest> counted(Quest::Second, 3, 8);
    // 3 - 8 = -5: a falling count gives a negative difference here too.
    EXPECT_EQ(counted.Difference(), -5);
    EXPECT_EQ(counted.Id(), Quest::Second);
    const IntChangeSaveDataEvent<>& intBase = counted;
    EXPECT_EQ(intBase.NewAmount(), 3);
}

}  // namespace
}  // namespace zorez::saves
