/*
 * Runs GameRunner inside the test process against a temporary directory and judges it by what it
 * leaves behind: the exit code, the text on its two streams and the prefs.sqlite3 in the save
 * folder. A test adjusts the fixture's options, calls Run and then searches the captured text.
 * Where the saved game matters, ReadSave opens the same database through the game's own SaveData,
 * either after the run to check it or beforehand to prepare it. Refused runs are told apart from
 * played ones by the exit code and by an empty output stream.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "core/saves/SaveData.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveFolderLock.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "game/GameRunner.h"

namespace {

namespace fs = std::filesystem;
using zorez::game::GameRunner;
using zorez::game::RunOptions;

class GameRunnerTest : public ::testing::Test {
protected:
    GameRunnerTest() {
        // GoogleTest builds a new fixture for each test, so the counter separates tests of one
        // process and the pid separates test processes running side by side: process 4711 gets
        // zorez_run_4711_0, then zorez_run_4711_1.
        static std::atomic<int> counter{0};
        engine::Log::SetConsoleEnabled(false);
        dir = fs::temp_directory_path() / ("zorez_run_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(dir);
        options.dataDir = ZOREZ_DATA_DIR;
        // Named but not created, so a fresh run starts without a save folder; tests that need one
        // beforehand make it themselves.
        options.saveDir = (dir / "save").string();
    }
    // A test body's locals, such as the store from ReadSave, are destroyed before the fixture, so
    // the database is released by the time its folder goes.
    ~GameRunnerTest() override { fs::remove_all(dir); }

    int Run() {
        // Emptied first because a test may run several times; text left from an earlier run would
        // spoil the newline count.
        out.str({});
        err.str({});
        return GameRunner(options, out, err).Run();
    }
    // The saved game as a later run reads it.
    std::unique_ptr<zorez::saves::SaveData> ReadSave(std::shared_ptr<engine::SqlitePreferenceStore>& store) {
        store = std::make_shared<engine::SqlitePreferenceStore>(fs::path(options.saveDir) / "prefs.sqlite3");
        auto save = std::make_unique<zorez::saves::SaveData>(store);
        save->Load();
        return save;
    }

    fs::path dir;
    RunOptions options;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(GameRunnerTest, ABadDirectoryIsOneLineAndExitCodeTwo) {
    // The temporary stream closes at the end of this statement, so the file exists before the
    // cases use it as a folder.
    std::ofstream(dir / "file") << "x";
    // Each case breaks one directory and keeps the other usable, so the message can have one
    // cause.
    const struct {
        const char* name;
        std::string dataDir;
        std::string saveDir;
        std::string expected;
    } cases[] = {
        {"no data", (dir / "none").string(), (dir / "save").string(), "is no data directory"},
        {"data without scenes", dir.string(), (dir / "save").string(), "is no data directory"},
        {"save dir is a file", ZOREZ_DATA_DIR, (dir / "file").string(), "cannot be used"},
        {"save dir under a file", ZOREZ_DATA_DIR, (dir / "file" / "save").string(), "cannot be used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        options.dataDir = c.dataDir;
        options.saveDir = c.saveDir;
        EXPECT_EQ(Run(), GameRunner::kExitBadDirectory);
        const std::string text = err.str();
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        // Exactly one newline fails both a message that spills over and one left unterminated.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        EXPECT_TRUE(out.str().empty());
    }
}

// A save folder another process plays in is not touched.
TEST_F(GameRunnerTest, ALockedSaveFolderIsExitCodeTwo) {
    fs::create_directories(options.saveDir);
    // Held until the test ends. Without the lock the run would simply play, hence the ASSERT
    // below.
    engine::SaveFolderLock other(options.saveDir);
    ASSERT_TRUE(other.IsHeld());
    EXPECT_EQ(Run(), GameRunner::kExitBadDirectory);
    EXPECT_TRUE(out.str().empty());
    // The folder itself exists, so a missing database shows that the refusal came before any store
    // was opened there.
    EXPECT_FALSE(fs::exists(fs::path(options.saveDir) / "prefs.sqlite3"));
}

// Two game minutes from a fresh save: a progress line per minute, the summary,
// and a saved game that a later run reads back.
TEST_F(GameRunnerTest, ARunFromAFreshSaveReportsAndSaves) {
    options.minutes = 2;
    EXPECT_EQ(Run(), GameRunner::kExitOk);
    const std::string text = out.str();
    EXPECT_NE(text.find("zorez: 1:00 of game time, "), std::string::npos) << text;
    EXPECT_NE(text.find("zorez: 2:00 of game time, "), std::string::npos) << text;
    // One search over four lines also pins their order and that nothing stands between them.
    EXPECT_NE(text.find("island: 1 (Level1)\nmoney: none\nstars: level 0, 0 stars into it\nbag: empty\n"),
              std::string::npos)
        << text;
    std::shared_ptr<engine::SqlitePreferenceStore> store;
    auto save = ReadSave(store);
    EXPECT_TRUE(save->HasSave());
}

// A run that ends before the boot has opened an island still saves and reports.
TEST_F(GameRunnerTest, ARunEndingDuringTheBootSavesWithoutAnError) {
    engine::LogCapture log;
    // Three frames end the run while the boot scene is still active, so the report names Loading
    // beside the saved island's number.
    options.frames = 3;
    EXPECT_EQ(Run(), GameRunner::kExitOk);
    EXPECT_NE(out.str().find("island: 1 (Loading)\n"), std::string::npos) << out.str();
    for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    std::shared_ptr<engine::SqlitePreferenceStore> store;
    EXPECT_TRUE(ReadSave(store)->HasSave());
}

// A saved game on the second island runs that island and reports its state.
TEST_F(GameRunnerTest, ARunContinuesTheSavedIsland) {
    {
        std::shared_ptr<engine::SqlitePreferenceStore> store;
        fs::create_directories(options.saveDir);
        auto save = ReadSave(store);
        // Zero-based in the save and one-based in the report: 1 here is printed as island 2.
        save->LevelsSave().Level = 1;
        save->Currency().Add(zorez::currencies::CurrencyId::Soft, zorez::numbers::BigValue::FromCompact("5.5a"));
        save->PlayerSave().Bag().Add(zorez::resources::ResId::Res_2, 3);
        save->Save();
    }
    // Enough frames for the boot to reach Level2, while the money and bag are still expected
    // exactly as saved.
    options.frames = 120;
    EXPECT_EQ(Run(), GameRunner::kExitOk);
    EXPECT_NE(out.str().find("island: 2 (Level2)\nmoney: Soft 5.5a\nstars: level 0, 0 stars into it\nbag: Res_2 3\n"),
              std::string::npos)
        << out.str();
}

}  // namespace
