/*
 * Checks which folder AppPaths picks for saves, how it names the files inside, and how it creates
 * the folder. Variables come from a lookup function passed to the constructor, so the directory
 * rules are tested without changing the process environment. Only the folder creation test touches
 * the disk, inside a temporary directory.
 */
#include "engine/platform/AppPaths.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

// The returned lookup owns the map, so the pointers it hands out stay valid while it lives. An
// unset name gives nullptr, which differs from a variable set to empty text.
AppPaths::Environment Env(std::map<std::string, std::string> values) {
    return [values = std::move(values)](const char* name) -> const char* {
        auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

TEST(AppPathsTest, SaveDirFollowsTheXdgRules) {
    struct Case {
        std::map<std::string, std::string> env;
        const char* expected;
    };
    // An empty or relative XDG_DATA_HOME is passed over in favour of HOME. With neither variable
    // the folder is a bare relative name.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data/home"}, {"HOME", "/home/u"}}, "/data/home/zorez"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/u"}}, "/home/u/.local/share/zorez"},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/home/u"}}, "/home/u/.local/share/zorez"},
        {{{"HOME", "/home/u"}}, "/home/u/.local/share/zorez"},
        {{}, "zorez"},
    };
    LogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(AppPaths(std::nullopt, Env(c.env)).SaveDir(), c.expected);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "relative/dir"));
}

TEST(AppPathsTest, ASaveDirSettingWinsAndNamesTheFiles) {
    AppPaths paths(std::filesystem::path("/custom/saves"), Env({{"XDG_DATA_HOME", "/data/home"}}));
    EXPECT_EQ(paths.SaveDir(), "/custom/saves");
    EXPECT_EQ(paths.PreferencesFile(), "/custom/saves/prefs.sqlite3");
    EXPECT_EQ(paths.EventsLogFile(), "/custom/saves/events.jsonl");
    // An empty path counts as no setting, so the environment decides again.
    EXPECT_EQ(AppPaths(std::filesystem::path(), Env({{"HOME", "/h"}})).SaveDir(), "/h/.local/share/zorez");
}

TEST(AppPathsTest, EnsureSaveDirCreatesParentsAndReportsAFileInTheWay) {
    testing::TempDir dir;
    AppPaths nested(dir / "a" / "b" / "zorez");
    EXPECT_TRUE(nested.EnsureSaveDir());
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b" / "zorez"));
    // A folder that already exists is a success too.
    EXPECT_TRUE(nested.EnsureSaveDir());

    testing::WriteFile(dir / "file", "x");
    LogCapture log;
    EXPECT_FALSE(AppPaths(dir / "file").EnsureSaveDir());
    EXPECT_TRUE(log.Contains(LogLevel::Error, (dir / "file").string()));
}

}  // namespace
}  // namespace engine
