// zorez: boots the game headless (or paced in real time) and runs its frames.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "engine/core/Log.h"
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
    CLI11_PARSE(app, argc, argv);

    if (!saveDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(saveDir, ec);
        if (ec) {
            std::cerr << "Cannot use the save folder " << saveDir << ": " << ec.message() << "\n";
            return 2;
        }
    }

    engine::EngineOptions options;
    options.dataDir = dataDir;
    engine::Engine host(options);
    if (!host.Scenes().LoadScene(0)) return 1;
    if (realTime) {
        int ran = 0;
        host.RunRealTime([&] { return frames > 0 && ran++ >= frames; });
    } else {
        host.StepFrames(frames);
    }
    engine::Log::Info("zorez ran " + std::to_string(host.frameCount()) + " frames");
    return 0;
}
