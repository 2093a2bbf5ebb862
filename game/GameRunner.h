#pragma once
// The main job of the zorez executable: boots the game over the user's save
// folder, runs the saved island for a number of game minutes (or frames) on
// the virtual clock as fast as the machine allows, or paced by the real clock,
// printing a progress line every game minute; then saves once and prints a
// summary of the saved state. The save folder is locked for the run. A stop request (SIGINT, SIGTERM) ends the run
// after the current frame, the same way.
#include <atomic>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

#include "core/saves/SaveData.h"

namespace engine {
class Engine;
}

namespace zorez::game {

struct RunOptions {
    std::string dataDir = "data";
    // Empty: the user's data directory.
    std::string saveDir;
    double minutes = 10.0;
    // Above 0: this many frames instead of the minutes.
    int frames = 0;
    bool realTime = false;
    // Plays the frames itself when set (a window): gives the exit code, or
    // nothing when it could not start, and the headless loop runs instead.
    std::function<std::optional<int>(engine::Engine&)> frameLoop;
};

class GameRunner {
public:
    static constexpr int kExitOk = 0;
    static constexpr int kExitBadDirectory = 2;

    // Progress and the summary go to out, a bad directory to err (one line).
    GameRunner(RunOptions options, std::ostream& out, std::ostream& err);

    // The whole run; gives the process's exit code.
    int Run();

    // Asks the running loop to stop after the current frame; safe in a signal handler.
    static void RequestStop() { s_stopRequested.store(true); }

    // The saved state: island, money per currency, stars, bag.
    static std::string Summary(const saves::SaveData& save, const std::string& islandScene);

private:
    bool CheckDirectories();
    bool ShouldStop(int frame, int lastFrame) const;
    void Progress();

    RunOptions _options;
    std::ostream* _out;
    std::ostream* _err;
    double _nextProgress = 60.0;
    double _realStart = 0.0;
    int _framesAtStart = 0;

    inline static std::atomic<bool> s_stopRequested{false};
    static_assert(std::atomic<bool>::is_always_lock_free);
};

}  // namespace zorez::game
