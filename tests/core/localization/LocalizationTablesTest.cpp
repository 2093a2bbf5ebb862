/*
 * Checks the game's own localization tables instead of made-up ones. One test reads the merged
 * tables and looks up a text for each named resource in each language; the other reads the
 * separate files, since the merged form no longer tells which file a key came from.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/data/StaticDataLoader.h"
#include "core/resources/ResId.h"
#include "core/resources/ResVisualData.h"
#include "core/resources/ResourceComponents.h"
#include "engine/EngineComponents.h"
#include "engine/platform/TextResources.h"
#include "framework/feedback/FeedbackComponents.h"
#include "framework/localization/LocalizationCsv.h"
#include "framework/localization/LocalizationManager.h"
#include "tests/support/EngineFixture.h"

namespace zorez::localization {
namespace {

// The authored tables under data/Localization.
class LocalizationTablesTest : public zorez::testing::EngineTest {
protected:
    LocalizationTablesTest() {
        LocalizationManager::Reset();
        LocalizationManager::Read(LocalizationManager::kFolder);
    }
    ~LocalizationTablesTest() override { LocalizationManager::Reset(); }
};

// Quest and converter texts name resources through the looks' name keys.
TEST_F(LocalizationTablesTest, EveryResourceHasItsNameKeyAndATextInEveryLanguage) {
    engine::RegisterEngineComponents();
    RegisterFeedbackComponents();
    resources::RegisterResourceComponents();
    data::StaticDataLoader loader(ZOREZ_DATA_DIR);
    const auto visuals = loader.Load<resources::ResVisualData>("static/ResVisualData.json");
    ASSERT_NE(visuals, nullptr);
    const auto& tables = LocalizationManager::Dictionary();
    // The loop below visits only the languages that were loaded, so a missing table would pass
    // unnoticed without these two checks.
    ASSERT_TRUE(tables.Contains("English"));
    ASSERT_TRUE(tables.Contains("Russian"));
    // The numbers may have gaps: one whose name does not parse back to an id is skipped. The upper
    // bound is inclusive and has to grow with the enum.
    for (int value = 0; value <= 25; ++value) {
        const auto id = static_cast<resources::ResId>(value);
        const std::string name = resources::ToString(id);
        resources::ResId parsed;
        if (!resources::TryParse(name, parsed)) continue;
        const std::string key = "ResId." + name;
        EXPECT_EQ(visuals->GetNameKey(id), key);
        for (const auto& [language, table] : tables) {
            const std::string* text = table.Find(key);
            EXPECT_TRUE(text != nullptr && !text->empty()) << language << ": " << key;
        }
    }
}

// A key written in two files takes the text of the file read last, whatever the other says.
TEST_F(LocalizationTablesTest, AKeyIsWrittenInOneFileOnly) {
    std::map<std::string, std::string> fileOfKey;
    const auto files = engine::TextResources(ZOREZ_DATA_DIR).LoadAll(LocalizationManager::kFolder);
    for (const engine::TextResource& file : files) {
        const auto rows = LocalizationCsv::Parse(file.text, file.name);
        // Row 0 is the header, so the keys start at row 1.
        for (std::size_t row = 1; row < rows.size(); ++row) {
            if (rows[row].empty() || rows[row][0].empty()) continue;
            // emplace leaves an existing entry as it is, so on a repeat entry still names the
            // first file. A key written twice in one file fails too, with the same name shown
            // twice.
            const auto [entry, added] = fileOfKey.emplace(rows[row][0], file.name);
            EXPECT_TRUE(added) << rows[row][0] << " in " << entry->second << " and " << file.name;
        }
    }
    // With no files or no keys the loop would check nothing and still pass.
    EXPECT_FALSE(fileOfKey.empty());
}

}  // namespace
}  // namespace zorez::localization
