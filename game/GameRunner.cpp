/*
 * Runs one session from the directory checks to the printed summary. Run locks the save folder
 * before opening the stores inside it and registers the component types before the boot scene
 * loads. It then picks one of three loops: the caller's own, the real-time one or the
 * virtual-clock one. The two built-in loops share ShouldStop for ending and Progress for the
 * minute lines. Afterwards the engine is torn down before the store and the analytics kit are
 * detached.
 */
#include "game/GameRunner.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <ostream>

#include <fmt/format.h>

#include "core/analytics/DataSender.h"
#include "core/saves/SaveAssets.h"
#include "engine/core/Log.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Pubkit.h"
#include "engine/platform/SaveFolderLock.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "framework/numbers/FloatExtensions.h"
#include "framework/tools/RuntimeResetAssetBootstrap.h"
#include "game/ComponentTypes.h"
#include "game/Game.h"

namespace zorez::game {
namespace {

// Uses the steady clock, so a change of the system time cannot distort the frame rate; only
// differences between two readings mean anything.
double RealSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Cuts off fractions and does not roll over into hours: 125.9 gives "2:05" and 3600 gives "60:00".
std::string GameTime(double seconds) {
    const long whole = static_cast<long>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace

GameRunner::GameRunner(RunOptions options, std::ostream& out, std::ostream& err)
    : _options(std::move(options)), _out(&out), _err(&err) {}

bool GameRunner::CheckDirectories() {
    std::error_code ec;
    const std::filesystem::path build = std::filesystem::path(_options.dataDir) / "scenes" / "build.json";
    if (!std::filesystem::is_regular_file(build, ec)) {
        *_err << "zorez: '" << _options.dataDir << "' is no data directory (it has no scenes/build.json)\n";
        return false;
    }
    engine::AppPaths paths(_options.saveDir.empty() ? std::nullopt
                                                    : std::optional<std::filesystem::path>(_options.saveDir));
    if (paths.SaveDir().empty()) {
        *_err << "zorez: no save directory: neither XDG_DATA_HOME nor HOME is set; pass --save-dir\n";
        return false;
    }
    std::filesystem::create_directories(paths.SaveDir(), ec);
    if (ec || !std::filesystem::is_directory(paths.SaveDir())) {
        *_err << "zorez: the save directory '" << paths.SaveDir().string() << "' cannot be used: "
              << (ec ? ec.message() : "a file of that name is in the way") << "\n";
        return false;
    }
    // Writes the resolved path back, because Run builds the lock, preferences and event log paths
    // from _options.saveDir, which may have been empty.
    _options.saveDir = paths.SaveDir().string();
    return true;
}

int GameRunner::Run() {
    // The flag is static, so a stop request from an earlier run in this process would otherwise
    // end this one at once.
    s_stopRequested.store(false);
    if (!CheckDirectories()) return kExitBadDirectory;
    const std::filesystem::path saveDir(_options.saveDir);
    // Declared before the store, so it is destroyed after the local store pointer when Run
    // returns.
    engine::SaveFolderLock lock(saveDir);
    if (!lock.IsHeld()) return kExitBadDirectory;
    auto store = std::make_shared<engine::SqlitePreferenceStore>(saveDir / engine::AppPaths::kPreferencesFileName);
    saves::SaveAssets::SetStore(store);
    analytics::DataSender::SetKit(std::make_shared<engine::Pubkit>(saveDir / engine::AppPaths::kEventsLogFileName));
    RegisterAllComponentTypes();

    int exitCode = kExitOk;
    {
        // The inner scope ends the engine's life while the store and kit are still set.
        engine::EngineOptions engineOptions;
        engineOptions.dataDir = _options.dataDir;
        engine::Engine host(engineOptions);
        GameDataState::Instance();
        tools::RuntimeResetAssetBootstrap::Run();
        if (!host.Scenes().LoadScene(0)) {
            *_err << "zorez: the boot scene of '" << _options.dataDir << "' could not be loaded\n";
            exitCode = kExitBadDirectory;
        } else {
            // Rounds because frameDelta is inexact: with 0.1f, 10 minutes divide to just under
            // 6000, and a plain cast would give 5999. A result of 0 means no frame limit.
            const int lastFrame =
                _options.frames > 0
                    ? _options.frames
                    : static_cast<int>(std::lround(_options.minutes * 60.0 / static_cast<double>(host.options().frameDelta)));
            _realStart = RealSeconds();
            _framesAtStart = host.frameCount();
            int frame = 0;
            // An empty result, from a missing frameLoop or one that could not start, falls through
            // to the built-in loops.
            std::optional<int> played = _options.frameLoop ? _options.frameLoop(host) : std::nullopt;
            if (played) {
                exitCode = *played;
            } else if (_options.realTime) {
                host.RunRealTime([&] {
                    Progress();
                    return ShouldStop(frame++, lastFrame);
                });
            } else {
                // Checks before stepping, so a limit of 3 steps frames 0, 1 and 2 and stops at 3.
                while (!ShouldStop(frame++, lastFrame)) {
                    host.Step();
                    Progress();
                }
            }
            // Quitting saves through the island's autosave; before an island runs, here.
            const Game* island = host.FindFirstObjectByType<Game>();
            const bool islandSaves = island != nullptr && island->IsInitialized();
            host.NotifyApplicationQuit();
            const auto& save = saves::SaveAssets::Get(saves::SaveData::kAssetName);
            // IsLoaded covers a run stopped before GameLoader has loaded the save; saving then
            // would write state that was never read from the store.
            if (!islandSaves && save->IsLoaded()) save->Save();
            const engine::Scene* scene = host.ActiveScene();
            *_out << Summary(*save, scene ? scene->name() : std::string());
        }
    }
    // These are static settings that outlive the run, so they are cleared to drop their
    // references.
    saves::SaveAssets::SetStore(nullptr);
    analytics::DataSender::SetKit(nullptr);
    return exitCode;
}

bool GameRunner::ShouldStop(int frame, int lastFrame) const {
    return s_stopRequested.load() || (lastFrame > 0 && frame >= lastFrame);
}

void GameRunner::Progress() {
    engine::Engine& host = engine::Engine::Current();
    const double gameTime = host.unscaledTimeAsDouble();
    if (gameTime < _nextProgress) return;
    // Moves on by a fixed minute rather than from the current time, so late frames do not shift
    // later lines: a line due at 60 but printed at 60.4 is followed by one due at 120.
    _nextProgress += 60.0;
    const double real = RealSeconds() - _realStart;
    // An average since the loop began, not over the last minute; the check avoids dividing by
    // zero.
    const double fps = real > 0.0 ? (host.frameCount() - _framesAtStart) / real : 0.0;
    *_out << fmt::format("zorez: {} of game time, {:.0f} frames per second\n", GameTime(gameTime), fps) << std::flush;
}

std::string GameRunner::Summary(const saves::SaveData& save, const std::string& islandScene) {
    // Level counts from 0, so a saved 0 prints as island 1.
    std::string out = fmt::format("island: {}{}\n", save.LevelsSave().Level + 1,
                                  islandScene.empty() ? "" : " (" + islandScene + ")");
    std::string money;
    for (currencies::CurrencyId id : save.Currency().GetIds())
        money += fmt::format("{}{} {}", money.empty() ? "" : ", ", currencies::ToString(id),
                             numbers::FloatExtensions::ToABCString(save.Currency().Count(id)));
    out += "money: " + (money.empty() ? std::string("none") : money) + "\n";
    out += fmt::format("stars: level {}, {} stars into it\n", save.ProgressionSave().Level(),
                       save.ProgressionSave().Stars());
    std::string bag;
    for (const auto& [id, count] : save.PlayerSave().Bag().Items())
        bag += fmt::format("{}{} {}", bag.empty() ? "" : ", ", resources::ToString(id), count);
    out += "bag: " + (bag.empty() ? std::string("empty") : bag) + "\n";
    return out;
}

}  // namespace zorez::game
