/*
 * Checks which files a folder of text resources yields, in what order, and which folder names are
 * refused. SetUp lays out a data directory with good files, files to be skipped, and a sibling
 * folder outside it. The tests then go through LoadAll and judge it by the returned texts and the
 * log.
 */
#include "engine/platform/TextResources.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

using testing::WriteFile;

class TextResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteFile(dir / "data" / "Localization" / "b_Quests.csv", "Key,English\nb,B\n");
        WriteFile(dir / "data" / "Localization" / "a_Main.csv", "Key,English\r\na,\"A, a\"\r\n");
        WriteFile(dir / "data" / "Localization" / "C_Upper.csv", "upper");
        WriteFile(dir / "data" / "Localization" / ".a_Main.csv.swp", "editor junk");
        WriteFile(dir / "data" / "Localization" / "Nested" / "deeper.csv", "not direct");
        WriteFile(dir / "data" / "top.txt", "inside");
        WriteFile(dir / "secret" / "passwd.csv", "outside the data directory");
    }

    testing::TempDir dir;
    // Constructed before SetUp has written a single file, so the folder's content has to be found
    // at load time.
    TextResources resources{dir / "data"};
};

TEST_F(TextResourcesTest, LoadsEveryFileOfTheFolderInNameOrder) {
    auto loaded = resources.LoadAll("Localization");
    // The folder has five entries; the hidden swap file and the Nested directory are left out.
    ASSERT_EQ(loaded.size(), 3u);
    // Names sort by character code and lose their extension: 'C' (67) comes before 'a' (97), so
    // C_Upper leads.
    EXPECT_EQ(loaded[0].name, "C_Upper");
    EXPECT_EQ(loaded[1].name, "a_Main");
    // The carriage returns must come through as they are in the file.
    EXPECT_EQ(loaded[1].text, "Key,English\r\na,\"A, a\"\r\n");
    EXPECT_EQ(loaded[2].name, "b_Quests");
    EXPECT_EQ(loaded[2].text, "Key,English\nb,B\n");

    auto nested = resources.LoadAll("Localization/Nested");
    ASSERT_EQ(nested.size(), 1u);
    EXPECT_EQ(nested[0].text, "not direct");
}

TEST_F(TextResourcesTest, FoldersLeavingTheDataDirectoryAreRefused) {
    const std::string outside = (dir / "secret").string();
    // "Localization/.." leads back to the data directory itself and is refused all the same. The
    // last name holds a zero character, so its length of 13 is given explicitly; without it the
    // string would end after "Local".
    const std::string folders[] = {
        "..",    "../secret", "Localization/../../secret", "./../secret",
        outside, "/etc",      "Localization/..",           std::string("Local\0ization", 13)};
    for (const std::string& folder : folders) {
        LogCapture log;
        EXPECT_TRUE(resources.LoadAll(folder).empty()) << folder;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Resources] Refused")) << folder;
    }
}

TEST_F(TextResourcesTest, AMissingFolderGivesNothingWithAWarning) {
    LogCapture log;
    EXPECT_TRUE(resources.LoadAll("Missing").empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing"));
}

}  // namespace
}  // namespace engine
