/*
 * Checks the rules of the catalogs that map an id to an amount or a flag. Numeric catalogs keep
 * only amounts above zero, so an entry that falls to zero or below disappears, and a missing id
 * reads as zero. The 32-bit and 64-bit kinds stop at their largest value, while big values keep
 * growing. Flags differ, since a stored false is still an entry. The order tests fix which place a
 * new entry takes after removals, which decides the order in which ids are listed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "core/saves/BigValueCatalog.h"
#include "core/saves/BoolCatalog.h"
#include "core/saves/IntCatalog.h"
#include "core/saves/LongCatalog.h"
#include "engine/core/Log.h"
#include "framework/numbers/BigValue.h"

namespace zorez::saves {
namespace {

using numbers::BigValue;

enum class Id { A = 1, B = 2, C = 3, D = 10, E = 20, F = 30 };
enum class Currency { Soft = 0, Gems = 6 };

// Makes a value that still carries the text it was given, such as "1.5a", unlike one built from a
// number.
BigValue Stored(const std::string& text) {
    BigValue value;
    value.SetSerializedValue(text);
    return value;
}

TEST(IntCatalogTest, EntriesAreAlwaysPositive) {
    IntCatalog<Id> catalog;
    catalog.Add(Id::A, 5);
    catalog.Add(Id::A, -5);
    EXPECT_EQ(catalog.Count(Id::A), 0);
    EXPECT_FALSE(catalog.Items().Contains(Id::A));

    catalog.Add(Id::B, -3);  // a negative count on an absent id leaves it absent
    EXPECT_FALSE(catalog.Items().Contains(Id::B));

    catalog.Set(Id::C, 4);
    catalog.Set(Id::C, 7);
    EXPECT_EQ(catalog.Count(Id::C), 7);
    // Setting zero or less removes the entry, so no zero stays behind in the map.
    catalog.Set(Id::C, 0);
    EXPECT_FALSE(catalog.Items().Contains(Id::C));
    catalog.Set(Id::C, 2);
    catalog.Set(Id::C, -1);
    EXPECT_FALSE(catalog.Items().Contains(Id::C));

    catalog.Add(Id::D, 2);
    catalog.Add(Id::D, 3);
    catalog.Add(Id::E, 10);
    EXPECT_EQ(catalog.Count(Id::D), 5);
    EXPECT_EQ(catalog.TotalCount(), 15);
    catalog.Reset(Id::D);
    catalog.Reset(Id::F);  // absent: nothing happens
    EXPECT_EQ(catalog.GetIds(), (std::vector<Id>{Id::E}));
    // Without an id, Reset empties the whole catalog.
    catalog.Reset();
    EXPECT_EQ(catalog.TotalCount(), 0);
    EXPECT_TRUE(catalog.GetIds().empty());
}

TEST(IntCatalogTest, CountsSaturateInsteadOfWrapping) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    IntCatalog<Id> catalog;
    catalog.Add(Id::A, kMax);
    catalog.Add(Id::A, 1);  // would wrap to a negative count and drop the entry
    EXPECT_EQ(catalog.Count(Id::A), kMax);
    catalog.Add(Id::B, kMax);
    // The sum is capped as well: two entries at the maximum still total the maximum.
    EXPECT_EQ(catalog.TotalCount(), kMax);
    // The capped count does not remember the 1 that was lost, so taking the maximum away reaches
    // exactly zero.
    catalog.Add(Id::A, -kMax);
    EXPECT_EQ(catalog.Count(Id::A), 0);

    LongCatalog<Id> longs;
    longs.Add(Id::A, std::numeric_limits<std::int64_t>::max());
    longs.Add(Id::A, 1);
    longs.Add(Id::B, 5);
    EXPECT_EQ(longs.Count(Id::A), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(longs.TotalCount(), std::numeric_limits<std::int64_t>::max());
}

TEST(LongCatalogTest, FollowsTheNumericRules) {
    LongCatalog<Id> catalog;
    catalog.Add(Id::A, 5000000000);
    catalog.Add(Id::B, -1);
    catalog.Add(Id::C, 1);
    EXPECT_EQ(catalog.Count(Id::A), 5000000000);
    EXPECT_EQ(catalog.Count(Id::B), 0);
    // B was never stored, so the total is 5,000,000,000 + 1 and the -1 is not subtracted.
    EXPECT_EQ(catalog.TotalCount(), 5000000001);
    catalog.Add(Id::A, -5000000000);
    EXPECT_FALSE(catalog.Items().Contains(Id::A));
    catalog.Reset(Id::C);
    EXPECT_EQ(catalog.Items().Count(), 0u);
}

TEST(BigValueCatalogTest, SpendingTheBalanceRemovesTheEntry) {
    BigValueCatalog<Currency> catalog;
    catalog.Add(Currency::Soft, BigValue(100));
    // 100 - 150 is negative, so the entry goes and no debt is kept. A later Add starts again from
    // zero.
    catalog.Add(Currency::Soft, BigValue(-150));
    EXPECT_FALSE(catalog.Items().Contains(Currency::Soft));
    const BigValue zero = catalog.Count(Currency::Soft);
    EXPECT_TRUE(zero.IsZero());
    EXPECT_EQ(zero.SerializedValue(), "0");  // a fresh zero, not a default value

    catalog.Add(Currency::Gems, BigValue(-1));
    EXPECT_FALSE(catalog.Items().Contains(Currency::Gems));
    catalog.Add(Currency::Gems, BigValue(3));
    // Reaching exactly zero removes the entry too, not only going below it.
    catalog.Add(Currency::Gems, BigValue(-3));
    EXPECT_FALSE(catalog.Items().Contains(Currency::Gems));
}

TEST(BigValueCatalogTest, AuthoredTextIsKeptUntilTheAmountChanges) {
    BigValueCatalog<Currency> catalog;
    catalog.Set(Currency::Soft, Stored("1.5a"));
    EXPECT_EQ(catalog.Items().At(Currency::Soft).SerializedValue(), "1.5a");
    EXPECT_EQ(catalog.Count(Currency::Soft), BigValue(1500));
    catalog.Add(Currency::Gems, Stored("2b"));  // an absent id stores the value whole
    EXPECT_EQ(catalog.Items().At(Currency::Gems).SerializedValue(), "2b");
    // The sum is a new number, so its text becomes "1501" and the authored form is gone.
    catalog.Add(Currency::Soft, BigValue(1));
    EXPECT_EQ(catalog.Items().At(Currency::Soft).SerializedValue(), "1501");
    // "2b" stands for 2,000,000, so the total is 1,501 + 2,000,000.
    EXPECT_EQ(catalog.TotalCount(), BigValue(2001501));
    catalog.Set(Currency::Soft, BigValue(0));
    EXPECT_FALSE(catalog.Items().Contains(Currency::Soft));
    catalog.Set(Currency::Gems, BigValue(-5));
    EXPECT_TRUE(catalog.Items().Empty());
    EXPECT_TRUE(catalog.TotalCount().IsZero());
}

TEST(BigValueCatalogTest, AmountsBeyondSixtyFourBits) {
    BigValueCatalog<Currency> catalog;
    const BigValue huge(mpz_class("123456789012345678901234567890"));
    catalog.Add(Currency::Soft, huge);
    catalog.Add(Currency::Soft, huge);
    // The largest 64-bit number is added to a sum far above it, so a total kept in 64 bits would
    // be wrong.
    catalog.Add(Currency::Gems, BigValue(std::numeric_limits<std::int64_t>::max()));
    EXPECT_EQ(catalog.Count(Currency::Soft).ToString(), "246913578024691357802469135780");
    EXPECT_EQ(catalog.TotalCount().ToString(), "246913578033914729839323911587");
    // The two subtractions cancel the two additions exactly, and the entry is removed at zero.
    catalog.Add(Currency::Soft, -huge - huge);
    EXPECT_FALSE(catalog.Items().Contains(Currency::Soft));
}

TEST(BoolCatalogTest, FalseIsStoredButNotCounted) {
    BoolCatalog<Id> catalog;
    catalog.Set(Id::A, false);
    catalog.Set(Id::B, true);
    EXPECT_EQ(catalog.GetIds(), (std::vector<Id>{Id::A, Id::B}));
    EXPECT_EQ(catalog.TotalCount(), 1);
    EXPECT_FALSE(catalog.Get(Id::A));
    EXPECT_TRUE(catalog.Get(Id::B));
    // A missing id and a stored false read alike through Get. Only the id list tells them apart.
    EXPECT_FALSE(catalog.Get(Id::C));
    catalog.Reset(Id::A);
    EXPECT_EQ(catalog.GetIds(), (std::vector<Id>{Id::B}));
    catalog.Reset();
    EXPECT_TRUE(catalog.GetIds().empty());
}

// add a, b, c; remove b; add d -> a, d, c; remove a and c; add e then f -> f, d, e.
template <class Catalog, class Add, class Remove>
void CheckEntryOrder(Catalog& catalog, Add add, Remove remove) {
    add(Id::A);
    add(Id::B);
    add(Id::C);
    remove(Id::B);
    add(Id::D);
    EXPECT_EQ(catalog.Items().Keys(), (std::vector<Id>{Id::A, Id::D, Id::C}));
    // A's place is freed first and C's second. E takes C's place and F takes A's, which gives F,
    // D, E.
    remove(Id::A);
    remove(Id::C);
    add(Id::E);
    add(Id::F);
    EXPECT_EQ(catalog.Items().Keys(), (std::vector<Id>{Id::F, Id::D, Id::E}));
    // A full reset also forgets the free places, so the next ids line up in the order they are
    // added.
    catalog.Reset();
    add(Id::C);
    add(Id::A);
    EXPECT_EQ(catalog.Items().Keys(), (std::vector<Id>{Id::C, Id::A}));
}

TEST(CatalogOrderTest, RemovedPlacesAreReusedLastRemovedFirst) {
    IntCatalog<Id> ints;
    // The same order must come out however an entry is removed: by a negative Add, by setting zero
    // or by Reset.
    CheckEntryOrder(
        ints, [&](Id id) { ints.Add(id, 1); }, [&](Id id) { ints.Add(id, -1); });
    IntCatalog<Id> setInts;
    CheckEntryOrder(
        setInts, [&](Id id) { setInts.Set(id, 2); }, [&](Id id) { setInts.Set(id, 0); });
    LongCatalog<Id> longs;
    CheckEntryOrder(
        longs, [&](Id id) { longs.Add(id, 1); }, [&](Id id) { longs.Reset(id); });
    BigValueCatalog<Id> bigs;
    CheckEntryOrder(
        bigs, [&](Id id) { bigs.Add(id, BigValue(9)); }, [&](Id id) { bigs.Add(id, BigValue(-9)); });
    BoolCatalog<Id> flags;
    // The flags are all false on purpose: having an entry is what holds a place, not its value.
    CheckEntryOrder(
        flags, [&](Id id) { flags.Set(id, false); }, [&](Id id) { flags.Reset(id); });
}

TEST(CatalogOrderTest, AFailedAddToAnAbsentIdLeavesTheOrderAlone) {
    IntCatalog<Id> catalog;
    catalog.Add(Id::A, 1);
    catalog.Add(Id::B, 1);
    catalog.Add(Id::C, 1);
    catalog.Reset(Id::A);
    catalog.Reset(Id::B);
    // The free places are now A's and, on top, B's. D takes B's and hands it straight back, so the
    // free places end as they were.
    catalog.Add(Id::D, -4);  // stored and removed again at once
    catalog.Add(Id::E, 1);   // still takes b's place, then a's
    catalog.Add(Id::F, 1);
    EXPECT_EQ(catalog.GetIds(), (std::vector<Id>{Id::F, Id::E, Id::C}));
}

TEST(CatalogOrderTest, ChangingAPresentValueKeepsItsPlace) {
    IntCatalog<Id> catalog;
    catalog.Add(Id::A, 1);
    catalog.Add(Id::B, 1);
    // A new amount is written into the existing entry, so A stays ahead of B.
    catalog.Add(Id::A, 4);
    catalog.Set(Id::A, 9);
    EXPECT_EQ(catalog.GetIds(), (std::vector<Id>{Id::A, Id::B}));
    BoolCatalog<Id> flags;
    flags.Set(Id::A, true);
    flags.Set(Id::B, true);
    // Turning a flag false is a change of value and not a removal, so the place is kept.
    flags.Set(Id::A, false);
    EXPECT_EQ(flags.GetIds(), (std::vector<Id>{Id::A, Id::B}));
}

}  // namespace
}  // namespace zorez::saves
