/*
 * Exercises the static localization manager: reading tables, looking up and formatting texts,
 * choosing a language, replacing fonts and loading from a data folder. Most tests pass CSV text
 * straight to Load, then set a language and compare both the returned text and the captured log.
 * The manager's state is shared by the whole process, so the fixture resets it before and after
 * each test. The two tests with a temporary folder create an engine of their own, whose options
 * point the first lookup at that folder.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "tests/engine/platform/TempDir.h"
#include "tests/framework/localization/LocalizationTestSupport.h"

namespace {
using namespace zorez::testing;
using engine::LogLevel;

class LocalizationManagerTest : public LocalizationTest {};

TEST_F(LocalizationManagerTest, ReadsEachLanguageFromItsOwnHeaderColumn) {
    // The third header cell is empty, so its column belongs to no language and the text below it
    // is dropped. In the last row the outer quotes protect the comma and doubled quotes stand for
    // one, which gives Bye, "friend".
    Load({{"main", "Key,English,,Russian\nHello,Hi,ignored,Привет\nBye,\"Bye, \"\"friend\"\"\"\n"}});
    EXPECT_EQ(Manager::Dictionary().Keys(), (std::vector<std::string>{"English", "Russian"}));
    Manager::SetLanguage(Lang::Russian);
    EXPECT_EQ(Manager::Localize("Hello"), "Привет");
    // A row shorter than the header gives the missing languages empty text, which counts as found.
    EXPECT_EQ(Manager::Localize("Bye"), "");
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning,
                     "[Localization] main: row 3 ('Bye') has 2 cells where the header has 4; its missing "
                     "texts are empty."));
    Manager::SetLanguage(Lang::English);
    EXPECT_EQ(Manager::Localize("Bye"), "Bye, \"friend\"");
}

TEST_F(LocalizationManagerTest, ALookupFallsBackToEnglishThenToEveryTable) {
    Load({{"a", "Key,English,Russian\nBoth,Hi,Привет\nOnlyRu,,Только\n"},
          {"b", "Key,German\nOnlyDe,Nur\n"},
          {"c", "Key,Russian\nRuLater,Позже\n"}});
    // No table has a French column. Both is then found in English, while OnlyDe is missing there
    // too and comes from the German column of another table.
    Manager::SetLanguage(Lang::French);
    EXPECT_EQ(Manager::Localize("Both"), "Hi");
    EXPECT_EQ(Manager::Localize("OnlyDe"), "Nur");
    Manager::SetLanguage(Lang::English);
    EXPECT_EQ(Manager::Localize("RuLater"), "Позже");
    // Present in English with empty text: found, and empty.
    EXPECT_EQ(Manager::Localize("OnlyRu"), "");
    // Falling back to another language is not an error; the message is kept for a key that no
    // table has, as with Nowhere below.
    EXPECT_FALSE(log.Contains("Translation not found"));

    EXPECT_EQ(Manager::Localize("Nowhere"), "");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Localization] Translation not found: Nowhere"));
    // Starts with a stale value to show that the output is overwritten even when the call returns
    // false. An empty text counts as a failure for TryLocalize although HasKey reports the key as
    // present.
    std::string value = "stale";
    EXPECT_FALSE(Manager::TryLocalize("OnlyRu", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(Manager::HasKey("OnlyRu"));
    // With English current, HasKey says no to a key that exists in German alone, although Localize
    // would return its text. The two must not be used as if they gave the same answer.
    EXPECT_FALSE(Manager::HasKey("OnlyDe"));
}

TEST_F(LocalizationManagerTest, FormatsArgumentsAndShowsABrokenFormatUnformatted) {
    Load({{"t", "Key,English\nTwo,{0} of {1}\nOne,\"{1} left, {{0}}\"\nOpen,{0\n"}});
    EXPECT_EQ(Manager::Localize("Two", {"3", "5"}), "3 of 5");
    // One argument fills {0} at most, so {1} is out of range. The raw text comes back with its
    // doubled braces still doubled, because no part of the formatting is applied.
    EXPECT_EQ(Manager::Localize("One", {"only"}), "{1} left, {{0}}");
    EXPECT_TRUE(
        log.Contains(LogLevel::Error,
                     "[Localization] Format error for key 'One': Index (zero based) must be greater than or "
                     "equal to zero and less than the size of the argument list."));
    // The brace is never closed, so this fails on the form of the text and not on the number of
    // arguments, hence the other message.
    EXPECT_EQ(Manager::Localize("Open", {"x"}), "{0");
    EXPECT_TRUE(log.Contains(
        "[Localization] Format error for key 'Open': Input string was not in a correct format."));
}

TEST_F(LocalizationManagerTest, HeaderProblemsAreReported) {
    Load({{"narrow", "Key\nA\n"},
          {"named", "Id,English\nA,from named\n"},
          {"later", "  key  ,English\nA,overwritten\n , orphan\n\n"}});
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[Localization] CSV narrow must have at least 2 columns: Key, English..."));
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "[Localization] First column in named is 'Id', expected 'Key'."));
    // The header "  key  " is accepted, so the check on the first column ignores surrounding
    // spaces and letter case.
    EXPECT_EQ(log.Count("First column in later"), 0);
    // The key of this row is a single space, which counts as no key at all.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Localization] later: row 3 has no key; it is skipped."));
    // A key repeated in a later table overwrites the earlier text.
    EXPECT_EQ(Manager::Localize("A"), "overwritten");
}

TEST_F(LocalizationManagerTest, AutoLanguagePicksTheDeviceLanguageOnlyWhenEnabled) {
    struct Case {
        std::vector<Lang> enabled;
        Lang device;
        Lang expected;
    };
    // A device language that is enabled wins. Otherwise English is taken if enabled, and failing
    // that the first enabled language: French and German on an Italian device give French. An
    // empty list gives English even on a Russian device.
    const Case cases[] = {
        {{Lang::French, Lang::German}, Lang::Italian, Lang::French},
        {{Lang::French, Lang::English}, Lang::Italian, Lang::English},
        {{Lang::French, Lang::Russian}, Lang::Russian, Lang::Russian},
        {{}, Lang::Russian, Lang::English},
    };
    for (const auto& c : cases) {
        // Thai is no case's expected result, so each pass proves that AutoLanguage really changed
        // the language and did not inherit it from the pass before.
        Manager::SetLanguage(Lang::Thai);
        Manager::SetEnabledLanguages(c.enabled);
        Manager::SetDeviceLanguage(c.device);
        Manager::AutoLanguage();
        EXPECT_EQ(Manager::Language(), c.expected) << engine::ToString(c.device);
    }
}

TEST_F(LocalizationManagerTest, ChangingTheLanguageRaisesOnceAndTheSameLanguageNothing) {
    int changes = 0;
    Manager::LocalizationChanged().Add([&changes] { ++changes; });
    // English is already the language after the fixture's reset, so this call and the repeated
    // Russian one are the two that must stay silent.
    Manager::SetLanguage(Lang::English);
    Manager::SetLanguage(Lang::Russian);
    Manager::SetLanguage(Lang::Russian);
    EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationManagerTest, FontsAreReplacedPerLanguage) {
    auto latin = engine::Font::Named("Latin");
    auto cyrillic = engine::Font::Named("Cyrillic");
    Manager::FontsToChange fonts;
    // Each entry pairs a font with its replacement. The second has no source font and is there to
    // show that a null font never matches it.
    fonts.Set(Lang::Russian, std::vector<Manager::AssetToChange>{{latin, cyrillic}, {nullptr, latin}});
    Manager::SetFontsToChange(fonts);
    // Starts with a font so that the check after the failed call shows the output being set to
    // null.
    engine::FontPtr replacement = latin;
    EXPECT_FALSE(Manager::CheckFont(latin, replacement));
    EXPECT_EQ(replacement, nullptr);
    Manager::SetLanguage(Lang::Russian);
    EXPECT_TRUE(Manager::CheckFont(engine::Font::Named("Latin"), replacement));
    EXPECT_EQ(replacement, cyrillic);
    // Cyrillic appears in the list as a replacement and not as a source, so a font already
    // replaced is not replaced again.
    EXPECT_FALSE(Manager::CheckFont(cyrillic, replacement));
    EXPECT_FALSE(Manager::CheckFont(nullptr, replacement));
}

TEST_F(LocalizationManagerTest, TablesComeFromTheDataFolderOnceAndReloadReadsThemAgain) {
    engine::testing::TempDir dir;
    engine::testing::WriteFile(dir / "Localization/b.csv", "Key,English\nB,from b\n");
    engine::testing::WriteFile(dir / "Localization/a.csv", "Key,English\nB,from a\nA,a\n");
    engine::EngineOptions options;
    options.dataDir = dir.Path().string();
    // Declared after dir, so it is destroyed first and the folder outlives the engine reading from
    // it.
    engine::Engine host(options);
    // Files are read in name order, so b's text overwrites a's.
    EXPECT_EQ(Manager::Localize("B"), "from b");
    // The file changes after the first lookup has loaded the tables, so the old text must still be
    // returned until Reload is called.
    engine::testing::WriteFile(dir / "Localization/a.csv", "Key,English\nA,changed\n");
    EXPECT_EQ(Manager::Localize("A"), "a");
    int changes = 0;
    Manager::LocalizationChanged().Add([&changes] { ++changes; });
    Manager::Reload("Localization");
    EXPECT_EQ(Manager::Localize("A"), "changed");
    EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationManagerTest, AMissingFolderIsLookedForOnlyOnce) {
    engine::testing::TempDir dir;
    engine::EngineOptions options;
    options.dataDir = dir.Path().string();
    engine::Engine host(options);
    // Both lookups miss and report their key, but the search for the folder is not repeated by the
    // second one.
    EXPECT_EQ(Manager::Localize("A"), "");
    EXPECT_EQ(Manager::Localize("B"), "");
    EXPECT_EQ(log.Count("does not exist"), 1);
    EXPECT_EQ(log.Count("[Localization] Translation not found: "), 2);
}

TEST_F(LocalizationManagerTest, TheGameTablesHoldEveryFrameworkKeyInEnglishAndRussian) {
    // The fixture's engine reads the project's data directory.
    const char* keys[] = {"QualityId.Low", "QualityId.Medium", "QualityId.High", "QualityId.Menu"};
    Manager::Read("Localization");
    for (Lang language : {Lang::English, Lang::Russian}) {
        Manager::SetLanguage(language);
        // Looks into each language's own table, because Localize would cover a missing Russian
        // text with the English one.
        const auto* table = Manager::Dictionary().Find(engine::ToString(language));
        ASSERT_NE(table, nullptr);
        for (const char* key : keys) {
            const std::string* text = table->Find(key);
            ASSERT_NE(text, nullptr) << key;
            EXPECT_FALSE(text->empty()) << key;
        }
    }
    // Reading the game's tables must not log a single localization message, so a warning about a
    // short row or a missing key fails this test too.
    EXPECT_EQ(log.Count("[Localization]"), 0);
}

}  // namespace
