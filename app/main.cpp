// zorez: boots the game and runs the saved island headless on the virtual
// clock (or paced in real time), then prints a summary of the saved game.
#include <CLI/CLI.hpp>

#include <iostream>

#include "app/StopSignal.h"
#include "app/WindowRun.h"
#include "game/GameRunner.h"

int main(int argc, char** argv) {
    CLI::App app{"zorez: an idle-arcade island game. Runs the saved island headless on a virtual clock by default."};
    zorez::game::RunOptions options;
    app.add_option("--minutes", options.minutes, "Game minutes to run (default 10; 0: until interrupted)")->check(CLI::NonNegativeNumber);
    app.add_option("--frames", options.frames, "Frames to run instead of minutes")->check(CLI::NonNegativeNumber);
    app.add_option("--data-dir", options.dataDir, "Folder of the authored data (scenes, tables)");
    app.add_option("--save-dir", options.saveDir, "Folder of the saved game (default: the user's data directory)");
    app.add_flag("--real-time", options.realTime, "Pace frames by the real clock at the target frame rate");
    zorez::app::WindowRun window;
    window.AddOptions(app);
    CLI11_PARSE(app, argc, argv);
    if (!window.headless()) {
        const bool framesGiven = app.count("--frames") > 0;
        options.frameLoop = [&window, &options, framesGiven](engine::Engine& host) {
            return window.Run(host, options.frames, framesGiven);
        };
    }

    zorez::app::StopSignal::Install();
    return zorez::game::GameRunner(options, std::cout, std::cerr).Run();
}
