// A process that changes money and saves in a loop is killed at random moments;
// every restart must load the last verified save or the one before it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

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

std::int64_t SoftOf(const SaveData& save) {
    return static_cast<std::int64_t>(save.Currency().Count(CurrencyId::Soft).ToDouble());
}

// Earns one Soft per save and reports every verified amount; never returns.
[[noreturn]] void PlayAndSave(const std::filesystem::path& file, int report) {
    engine::Log::SetConsoleEnabled(false);
    auto store = std::make_shared<engine::SqlitePreferenceStore>(file);
    SaveData save(store);
    save.Load();
    currencies::CurrencyService currency(save.Currency());
    for (;;) {
        currency.Add(CurrencyId::Soft, 1);
        save.MarkDirty();
        save.Save();
        if (save.IsDirty()) _exit(2);
        const std::int64_t soft = SoftOf(save);
        if (write(report, &soft, sizeof(soft)) != sizeof(soft)) _exit(3);
    }
}

TEST(SaveCrashTest, EveryRestartAfterAKillLoadsARecentVerifiedSave) {
    engine::Log::SetConsoleEnabled(false);
    engine::testing::TempDir dir;
    const std::filesystem::path file = dir / "prefs.sqlite3";
    std::mt19937 random(20240501);
    std::uniform_int_distribution<int> microseconds(0, 12000);
    std::int64_t lastVerified = 0;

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
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run << ": the player stopped by itself, status " << status;
        std::int64_t soft = 0;
        while (read(pipeEnds[0], &soft, sizeof(soft)) == sizeof(soft)) lastVerified = soft;
        close(pipeEnds[0]);

        engine::LogCapture log;
        auto store = std::make_shared<engine::SqlitePreferenceStore>(file);
        SaveData save(store);
        save.Load();
        ASSERT_TRUE(save.IsLoaded());
        const std::int64_t loaded = SoftOf(save);
        // The save after the last report may have been committed before the kill.
        EXPECT_TRUE(loaded == lastVerified || loaded == lastVerified - 1 || loaded == lastVerified + 1)
            << "run " << run << ": loaded " << loaded << ", last verified " << lastVerified;
        if (lastVerified > 0) {
            EXPECT_FALSE(log.Contains("[Save] No existing save")) << "run " << run;
        }
        for (const auto& entry : log.Entries())
            EXPECT_NE(entry.level, engine::LogLevel::Error) << "run " << run << ": " << entry.text;
        lastVerified = loaded;
    }
    EXPECT_GT(lastVerified, 0) << "no save ever completed";
}

}  // namespace
}  // namespace zorez::saves
