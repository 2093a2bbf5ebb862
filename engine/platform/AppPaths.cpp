/*
 * Chooses the save directory once, at construction, and creates it only when EnsureSaveDir is
 * called. An explicit directory wins; otherwise DefaultSaveDir asks the environment, and a folder
 * in the working directory is the last resort. Variables are read through a function passed in, so
 * a caller can supply its own.
 */
#include "engine/platform/AppPaths.h"

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

std::filesystem::path AppPaths::DefaultSaveDir(const Environment& environment) {
    const char* dataHome = environment("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome != '\0') {
        std::filesystem::path path(dataHome);
        if (path.is_absolute())
            return path / kAppFolder;
        Log::WarningF("[Paths] Ignoring XDG_DATA_HOME '{}': it is not an absolute path.", dataHome);
    }
    // A relative XDG_DATA_HOME falls through to here too. With HOME=/home/u the result is
    // /home/u/.local/share/zorez.
    const char* home = environment("HOME");
    if (home != nullptr && *home != '\0')
        return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    return {};
}

AppPaths::AppPaths(std::optional<std::filesystem::path> saveDir)
    : AppPaths(std::move(saveDir), [](const char* name) -> const char* { return std::getenv(name); }) {}

AppPaths::AppPaths(std::optional<std::filesystem::path> saveDir, const Environment& environment) {
    if (saveDir && !saveDir->empty()) {
        _saveDir = std::move(*saveDir);
        return;
    }
    _saveDir = DefaultSaveDir(environment);
    if (_saveDir.empty()) {
        _saveDir = std::filesystem::path(kAppFolder);
        Log::WarningF(
            "[Paths] Neither XDG_DATA_HOME nor HOME is set; saving under '{}' in the working directory.",
            _saveDir.string());
    }
}

bool AppPaths::EnsureSaveDir() const {
    std::error_code ec;
    std::filesystem::create_directories(_saveDir, ec);
    // A directory that already exists is no error. The check reuses ec, so a failed status query
    // is logged below with its own message.
    if (!ec && std::filesystem::is_directory(_saveDir, ec))
        return true;
    Log::ErrorF("[Paths] Cannot create the save directory '{}': {}", _saveDir.string(),
                ec ? ec.message() : "a file of that name is in the way");
    return false;
}

}  // namespace engine
