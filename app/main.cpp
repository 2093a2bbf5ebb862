// zorez: boots the game headless (or paced in real time) and runs its frames.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <optional>

#include "app/WindowRun.h"
#include "game/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Pubkit.h"
#include "engine/platform/SaveFolderLock.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

int main(int argc, char** argv) {
    CLI::App app{"zorez: an idle-arcade island game. Runs headless on a virtual clock by default."};
    int frames = 600;
    std::string dataDir = "data";
    std::string saveDir;
    bool realTime = false;
    app.add_option("--frames", frames, "Frames to run before exiting (0: until interrupted in real-time mode)")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", dataDir, "Folder of the authored data (scenes, tables)")->check(CLI::ExistingDirectory);
    app.add_option("--save-dir", saveDir, "Folder of the saved game (default: the user's data directory)");
    app.add_flag("--real-time", realTime, "Pace frames by the real clock at the target frame rate");
    zorez::app::WindowRun window;
    window.AddOptions(app);
    CLI11_PARSE(app, argc, argv);

    engine::AppPaths paths(saveDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(saveDir));
    if (!paths.EnsureSaveDir()) return 2;
    engine::SaveFolderLock saveFolderLock(paths.SaveDir());
    if (!saveFolderLock.IsHeld()) return 2;
    engine::SqlitePreferenceStore preferences(paths.PreferencesFile());
    engine::Pubkit pubkit(paths.EventsLogFile());

    zorez::game::RegisterAllComponentTypes();

    engine::EngineOptions options;
    options.dataDir = dataDir;
    engine::Engine host(options);
    if (!host.Scenes().LoadScene(0)) return 1;
    if (!window.headless()) {
        if (auto code = window.Run(host, frames, app.count("--frames") > 0)) return *code;
    }
    if (realTime) {
        int ran = 0;
        host.RunRealTime([&] { return frames > 0 && ran++ >= frames; });
    } else {
        host.StepFrames(frames);
    }
    engine::Log::Info("zorez ran " + std::to_string(host.frameCount()) + " frames");
    return 0;
}
