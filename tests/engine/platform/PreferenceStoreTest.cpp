// The behaviour both preference stores share.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

// Declared but not defined, so a store type without its own specialization below does not compile.
template <class Store>
struct Fixture;

template <>
struct Fixture<MemoryPreferenceStore> {
    std::unique_ptr<PreferenceStore> Make() { return std::make_unique<MemoryPreferenceStore>(); }
};

// The directory belongs to the fixture, so each test starts with a new database file.
template <>
struct Fixture<SqlitePreferenceStore> {
    testing::TempDir dir;
    std::unique_ptr<PreferenceStore> Make() {
        return std::make_unique<SqlitePreferenceStore>(dir / "prefs.sqlite3");
    }
};

template <class Store>
class PreferenceStoreContract : public ::testing::Test {
protected:
    // Must stay above the store. Members are built in order and destroyed in reverse, so the
    // directory exists before the database is opened and is removed only after the store is gone.
    Fixture<Store> fixture;
    std::unique_ptr<PreferenceStore> store = fixture.Make();
};

using Stores = ::testing::Types<MemoryPreferenceStore, SqlitePreferenceStore>;
// Each test below runs once for each store in the list, so both must give the same results.
TYPED_TEST_SUITE(PreferenceStoreContract, Stores);

TYPED_TEST(PreferenceStoreContract, RoundTripsTextAndIntegers) {
    // The base class depends on the template parameter, so its members are reached through this.
    PreferenceStore& s = *this->store;
    // A long text with a quote inside it must come back unchanged, as must the SQL fragment below.
    std::string big(300000, 'x');
    big[1000] = '\'';
    s.SetString("save_main", big);
    s.SetString("quote", "'); DROP TABLE prefs; --");
    s.SetString("empty", "");
    s.SetInt("save_version", 1);
    // The smallest 32-bit int, written as a subtraction because 2147483648 does not fit in an int
    // literal.
    s.SetInt("negative", -2147483647 - 1);

    EXPECT_EQ(s.GetString("save_main"), big);
    EXPECT_EQ(s.GetString("quote"), "'); DROP TABLE prefs; --");
    // A stored empty text reads the same as a missing key, so HasKey is what tells them apart.
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetString("empty"), "");
    EXPECT_EQ(s.GetInt("save_version"), 1);
    EXPECT_EQ(s.GetInt("negative"), -2147483647 - 1);

    s.SetString("save_main", "second");
    EXPECT_EQ(s.GetString("save_main"), "second");
}

TYPED_TEST(PreferenceStoreContract, MissingKeysReadAsEmptyOrDefault) {
    PreferenceStore& s = *this->store;
    EXPECT_FALSE(s.HasKey("nothing"));
    EXPECT_EQ(s.GetString("nothing"), "");
    EXPECT_EQ(s.GetInt("nothing"), 0);
    EXPECT_EQ(s.GetInt("nothing", 7), 7);
}

TYPED_TEST(PreferenceStoreContract, KeysAreExactAndCaseSensitive) {
    PreferenceStore& s = *this->store;
    s.SetString("Save_main", "a");
    EXPECT_FALSE(s.HasKey("save_main"));
    EXPECT_FALSE(s.HasKey("Save_mai"));
    // The percent sign is a wildcard in SQL LIKE patterns, but in a key it is an ordinary
    // character.
    EXPECT_FALSE(s.HasKey("Save_main%"));
}

TYPED_TEST(PreferenceStoreContract, AKeyHoldsOneKindOfValue) {
    PreferenceStore& s = *this->store;
    s.SetInt("k", 5);
    // Reading a key as the other kind acts as if it were missing. The second write replaces the
    // number, and the text "12" is not converted, so GetInt returns the default of -1.
    EXPECT_EQ(s.GetString("k"), "");
    s.SetString("k", "12");
    EXPECT_TRUE(s.HasKey("k"));
    EXPECT_EQ(s.GetInt("k", -1), -1);
    EXPECT_EQ(s.GetString("k"), "12");
}

TYPED_TEST(PreferenceStoreContract, DeleteKeyRemovesOnlyThatKey) {
    PreferenceStore& s = *this->store;
    s.SetString("a", "1");
    s.SetInt("b", 2);
    s.DeleteKey("a");
    // Deleting a key that does not exist has no effect and raises no error.
    s.DeleteKey("never there");
    s.Flush();
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetString("a"), "");
    EXPECT_EQ(s.GetInt("b"), 2);
}

}  // namespace
}  // namespace engine
