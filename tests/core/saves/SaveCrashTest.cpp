// A process that changes money and saves in a loop is killed at random moments;
// every restart must load the last verified save, or the save that was being
// written when the kill came. The kill moments are drawn after the player has
// loaded and saved once, over a window of a few of its own saves, so that they
// fall among the saves however fast or loaded the machine is.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <random>
#include <thread>

#include "core/currencies/CurrencyService.h"
#include "core/saves/SaveData.h"
#include "engine/core/Log.h"
#include "engine/platform/SqlitePreferenceStore.h"
#include "tests/engine/platform/TempDir.h"

namespace zorez::saves {
namespace {

using currencies::CurrencyId;

// The kill window, in saves of the measured cost.
constexpr int kWindowInSaves = 4;

std::int64_t SoftOf(const SaveData& save) {
    return static_cast<std::int64_t>(save.Currency().Count(CurrencyId::Soft).ToDouble());
}

void Report(int pipe, std::int64_t value) {
    if (write(pipe, &value, sizeof(value)) != sizeof(value)) _exit(3);
}

bool ReadReport(int pipe, std::int64_t& value) {
    auto* bytes = reinterpret_cast<char*>(&value);
    std::size_t got = 0;
    while (got < sizeof(value)) {
        const ssize_t n = read(pipe, bytes + got, sizeof(value) - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

bool Saved(const SaveData& save) { return !save.IsDirty() && !save.IsSavingDisabled(); }

// Reports the cost of its first save in microseconds, then earns one Soft per
// save and reports every verified amount, the first one included; never returns.
[[noreturn]] void PlayAndSave(const std::filesystem::path& file, int report) {
    engine::Log::SetConsoleEnabled(false);
    auto store = std::make_shared<engine::SqlitePreferenceStore>(file);
    SaveData save(store);
    save.Load();
    currencies::CurrencyService currency(save.Currency());
    const auto started = std::chrono::steady_clock::now();
    currency.Add(CurrencyId::Soft, 1);
    save.MarkDirty();
    save.Save();
    const auto cost = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    if (!Saved(save)) _exit(2);
    Report(report, cost.count());
    for (;;) {
        Report(report, SoftOf(save));
        currency.Add(CurrencyId::Soft, 1);
        save.MarkDirty();
        save.Save();
        if (!Saved(save)) _exit(2);
    }
}

TEST(SaveCrashTest, EveryRestartAfterAKillLoadsTheLastVerifiedSaveOrTheOneInFlight) {
    engine::Log::SetConsoleEnabled(false);
    engine::testing::TempDir dir;
    const std::filesystem::path file = dir / "prefs.sqlite3";
    std::mt19937 random(20240501);
    std::uniform_real_distribution<double> withinWindow(0.0, kWindowInSaves);
    std::int64_t loaded = 0;

    for (int run = 0; run < 200; ++run) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            PlayAndSave(file, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        std::int64_t costMicroseconds = 0;
        std::int64_t lastVerified = 0;
        const bool ready = ReadReport(pipeEnds[0], costMicroseconds) && ReadReport(pipeEnds[0], lastVerified);
        if (ready) {
            const auto window = std::chrono::duration<double, std::micro>(
                static_cast<double>(std::max<std::int64_t>(costMicroseconds, 1)) * withinWindow(random));
            std::this_thread::sleep_for(window);
        }
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(ready) << "run " << run << ": the player did not load and save, status " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << ": the player stopped by itself, status " << status;
        std::int64_t soft = 0;
        while (ReadReport(pipeEnds[0], soft)) lastVerified = soft;
        close(pipeEnds[0]);
        ASSERT_GT(lastVerified, loaded) << "run " << run << ": the player's first save was not reported";

        engine::LogCapture log;
        auto store = std::make_shared<engine::SqlitePreferenceStore>(file);
        SaveData save(store);
        save.Load();
        ASSERT_TRUE(save.IsLoaded());
        loaded = SoftOf(save);
        // The save after the last report may have been committed before the kill.
        EXPECT_TRUE(loaded == lastVerified || loaded == lastVerified + 1)
            << "run " << run << ": loaded " << loaded << ", last verified " << lastVerified;
        EXPECT_FALSE(log.Contains("[Save] No existing save")) << "run " << run;
        for (const auto& entry : log.Entries())
            EXPECT_NE(entry.level, engine::LogLevel::Error) << "run " << run << ": " << entry.text;
        if (::testing::Test::HasFailure()) break;
    }
}

}  // namespace
}  // namespace zorez::saves
