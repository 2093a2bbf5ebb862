#pragma once
// zorez in a window: the command-line options of the window and its real-time loop.
#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace engine {
class Engine;
}

namespace zorez::app {

class WindowRun {
public:
    // The frame a screenshot shows when no frame count is given.
    static constexpr int kScreenshotFrames = 60;

    // --headless, --screenshot FILE, --window-size WxH.
    void AddOptions(CLI::App& app);
    bool headless() const { return _headless; }

    // Plays in a window until it is closed, or for the given frames when they were asked for (or
    // for a screenshot); nothing when no window can be opened (said in one line): run headless then.
    // Closing the window or a stop signal (StopSignal) ends the run; the caller then quits the application.
    std::optional<int> Run(engine::Engine& host, int frames, bool framesGiven);

private:
    bool _headless = false;
    std::string _screenshot;
    int _width = 540;
    int _height = 960;
};

}  // namespace zorez::app
