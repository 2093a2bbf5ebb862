/*
 * Sends catalogs through cereal archives and checks what comes back. Most tests write to a memory
 * stream and load it into a fresh catalog, then compare entry order, counts or stored text. Others
 * pin the exact layout, since existing saves depend on it, and check that a repeated id or a
 * cut-off stream makes the load throw.
 */
#include <gtest/gtest.h>

#include <cereal/archives/binary.hpp>
#include <cereal/archives/json.hpp>
#include <sstream>
#include <string>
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

// The numbers themselves are written to the archive, so F appears there as 30.
enum class Id { A = 1, B = 2, C = 3, D = 10, E = 20, F = 30 };

// Saves into memory and loads into a default catalog. The output archive is closed by its scope
// before reading starts.
template <class Catalog>
Catalog RoundTrip(const Catalog& catalog) {
    std::stringstream bytes;
    {
        cereal::BinaryOutputArchive out(bytes);
        out(catalog);
    }
    Catalog loaded;
    cereal::BinaryInputArchive in(bytes);
    in(loaded);
    return loaded;
}

// a, b, c; remove b; add d: a, d, c in the saved map.
template <class Add, class Remove>
void Shuffle(Add add, Remove remove) {
    // D moves into the place that B left, so the order differs from both the adding order and the
    // id order. A load that sorted or re-sorted entries would be noticed.
    add(Id::A);
    add(Id::B);
    add(Id::C);
    remove(Id::B);
    add(Id::D);
}

TEST(CatalogArchiveTest, EntryOrderSurvivesASaveAndALoad) {
    IntCatalog<Id> ints;
    Shuffle([&](Id id) { ints.Add(id, static_cast<int>(id) * 10); }, [&](Id id) { ints.Reset(id); });
    IntCatalog<Id> loadedInts = RoundTrip(ints);
    EXPECT_EQ(loadedInts.GetIds(), (std::vector<Id>{Id::A, Id::D, Id::C}));
    EXPECT_EQ(loadedInts.Count(Id::D), 100);
    // The loaded map has no free places: a new id goes to the end.
    loadedInts.Add(Id::E, 1);
    EXPECT_EQ(loadedInts.GetIds(), (std::vector<Id>{Id::A, Id::D, Id::C, Id::E}));

    LongCatalog<Id> longs;
    Shuffle([&](Id id) { longs.Add(id, 5000000000); }, [&](Id id) { longs.Reset(id); });
    EXPECT_EQ(RoundTrip(longs).Items().Keys(), (std::vector<Id>{Id::A, Id::D, Id::C}));
    // Three entries of 5,000,000,000 remain. Both the entries and the sum are too large for 32
    // bits.
    EXPECT_EQ(RoundTrip(longs).TotalCount(), 15000000000);

    BoolCatalog<Id> flags;
    // C is stored as false. It must survive the load as an entry, yet the total counts only A and
    // D.
    Shuffle([&](Id id) { flags.Set(id, id != Id::C); }, [&](Id id) { flags.Reset(id); });
    const BoolCatalog<Id> loadedFlags = RoundTrip(flags);
    EXPECT_EQ(loadedFlags.GetIds(), (std::vector<Id>{Id::A, Id::D, Id::C}));
    EXPECT_FALSE(loadedFlags.Get(Id::C));
    EXPECT_EQ(loadedFlags.TotalCount(), 2);
}

TEST(CatalogArchiveTest, BigValueEntriesTravelAsTheirStoredText) {
    engine::Log::SetConsoleEnabled(false);
    // Capturing starts before any value is made, so a value parsed too early would leave its
    // complaint here.
    engine::LogCapture log;
    BigValueCatalog<Id> catalog;
    BigValue authored;
    authored.SetSerializedValue("1.5a");
    BigValue unreadable;
    // Setting the text does not check it. The complaint comes only when the number is first
    // needed.
    unreadable.SetSerializedValue("0.5");
    catalog.Set(Id::A, authored);
    catalog.Add(Id::B, BigValue(-5) * BigValue(-7));
    catalog.Add(Id::C, BigValue(mpz_class("123456789012345678901234567890")));
    catalog.Restore(Id::D, unreadable);  // as a corrupt save could hold it
    // Frees the second place, which E then takes, giving A, E, C, D.
    catalog.Reset(Id::B);
    catalog.Add(Id::E, BigValue(2));
    EXPECT_TRUE(log.Entries().empty());

    const BigValueCatalog<Id> loaded = RoundTrip(catalog);
    EXPECT_EQ(loaded.GetIds(), (std::vector<Id>{Id::A, Id::E, Id::C, Id::D}));
    EXPECT_EQ(loaded.Items().At(Id::A).SerializedValue(), "1.5a");
    EXPECT_EQ(loaded.Items().At(Id::E).SerializedValue(), "2");
    EXPECT_EQ(loaded.Items().At(Id::D).SerializedValue(), "0.5");  // written back unchanged
    EXPECT_TRUE(log.Entries().empty());                            // read on first use only
    EXPECT_EQ(loaded.Count(Id::A), BigValue(1500));
    EXPECT_EQ(loaded.Count(Id::C).ToString(), "123456789012345678901234567890");
    // Text that cannot be read counts as zero and is logged, and the load itself does not fail.
    EXPECT_TRUE(loaded.Count(Id::D).IsZero());
    EXPECT_EQ(log.Count("BigValue: '0.5' is not a valid integer number."), 1);
}

TEST(CatalogArchiveTest, TheArchiveHoldsASizeThenIdAndValuePairs) {
    IntCatalog<Id> catalog;
    catalog.Add(Id::F, 3);
    catalog.Add(Id::B, 4);
    std::stringstream text;
    {
        // The JSON archive writes its closing brace when it is destroyed, so the text may be read
        // only after this scope.
        cereal::JSONOutputArchive out(text, cereal::JSONOutputArchive::Options::NoIndent());
        out(cereal::make_nvp("items", catalog));
    }
    std::string json = text.str();
    // Whitespace is dropped so that the comparison depends on the content and not on the layout.
    // The JSON form shows no entry count, only ids and values in turn.
    std::erase_if(json, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(json, "{\"items\":[30,3,2,4]}");

    std::stringstream bytes;
    {
        cereal::BinaryOutputArchive out(bytes);
        out(catalog);
    }
    const std::string raw = bytes.str();
    // Eight bytes of entry count, then two entries of two 4-byte numbers: 8 + 16 = 24. The binary
    // archive uses the machine's byte order, so the checks below expect the low byte first.
    ASSERT_EQ(raw.size(), 8u + 4 * 4u);
    EXPECT_EQ(raw[0], 2);   // the 64-bit entry count
    EXPECT_EQ(raw[8], 30);  // then id F as a 32-bit int and its count
    EXPECT_EQ(raw[12], 3);
}

TEST(CatalogArchiveTest, AnIdStoredTwiceFailsTheLoad) {
    std::stringstream bytes;
    {
        cereal::BinaryOutputArchive out(bytes);
        // Builds the layout by hand, because a catalog cannot hold the same id twice: two entries,
        // both with id 1, with counts 5 and 6.
        out(cereal::make_size_tag(static_cast<cereal::size_type>(2)));
        out(std::int32_t{1}, std::int32_t{5}, std::int32_t{1}, std::int32_t{6});
    }
    IntCatalog<Id> catalog;
    cereal::BinaryInputArchive in(bytes);
    EXPECT_THROW(in(catalog), cereal::Exception);

    IntCatalog<Id> restored;
    EXPECT_TRUE(restored.Restore(Id::A, 5));
    // Restore refuses an id that is already present and keeps the first value, where Add would
    // have summed the two.
    EXPECT_FALSE(restored.Restore(Id::A, 6));
    EXPECT_EQ(restored.Count(Id::A), 5);
}

TEST(CatalogArchiveTest, ATruncatedArchiveFailsTheLoad) {
    BigValueCatalog<Id> catalog;
    catalog.Add(Id::A, BigValue(12345));
    catalog.Add(Id::B, BigValue(678));
    std::stringstream bytes;
    {
        cereal::BinaryOutputArchive out(bytes);
        out(catalog);
    }
    // The entry count still promises two entries, but the last one lacks its final two bytes.
    // Cereal throws when it gets fewer bytes than it asked for.
    std::stringstream cut(bytes.str().substr(0, bytes.str().size() - 2));
    BigValueCatalog<Id> loaded;
    cereal::BinaryInputArchive in(cut);
    EXPECT_THROW(in(loaded), cereal::Exception);
}

}  // namespace
}  // namespace zorez::saves
