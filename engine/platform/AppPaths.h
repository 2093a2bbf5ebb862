#pragma once
// Where the game keeps the user's files: the save directory, by default
// $XDG_DATA_HOME/zorez (or ~/.local/share/zorez when that is unset, empty or
// relative, as the XDG base directory rules say), unless a setting moves it
// (the --save-dir command-line option).
#include <filesystem>
#include <functional>
#include <optional>

namespace engine {

class AppPaths {
public:
    // Reads an environment variable; nullptr when unset.
    using Environment = std::function<const char*(const char*)>;

    static constexpr const char* kAppFolder = "zorez";
    static constexpr const char* kPreferencesFileName = "prefs.sqlite3";
    static constexpr const char* kEventsLogFileName = "events.jsonl";

    // The default save directory; "" when neither XDG_DATA_HOME nor HOME gives one.
    static std::filesystem::path DefaultSaveDir(const Environment& environment);

    // saveDir overrides the default when given and not empty.
    explicit AppPaths(std::optional<std::filesystem::path> saveDir = std::nullopt);
    AppPaths(std::optional<std::filesystem::path> saveDir, const Environment& environment);

    const std::filesystem::path& SaveDir() const { return _saveDir; }
    std::filesystem::path PreferencesFile() const { return _saveDir / kPreferencesFileName; }
    std::filesystem::path EventsLogFile() const { return _saveDir / kEventsLogFileName; }

    // Creates the save directory and its parents; false (logged) when that fails.
    bool EnsureSaveDir() const;

private:
    std::filesystem::path _saveDir;
};

}  // namespace engine
