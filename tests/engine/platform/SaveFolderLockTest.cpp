/*
 * Checks that a save folder has one holder at a time and that the lock ends with its holder,
 * whether that holder leaves its scope or is killed. A refused lock reports itself through IsHeld
 * and an error in the log. The log capture is therefore opened before the lock expected to fail,
 * since the message is written while that lock is constructed. Each test works in its own
 * temporary folder.
 */
#include "engine/platform/SaveFolderLock.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

TEST(SaveFolderLockTest, OneHolderAtATime) {
    testing::TempDir dir;
    LogCapture log;
    {
        SaveFolderLock first(dir.Path());
        EXPECT_TRUE(first.IsHeld());
        EXPECT_EQ(log.Entries().size(), 0u);
        SaveFolderLock second(dir.Path());
        EXPECT_FALSE(second.IsHeld());
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].text, "Another zorez (process " + std::to_string(getpid()) +
                                             ") is running with the save folder '" + dir.Path().string() +
                                             "'; exiting.");
    }
    SaveFolderLock afterwards(dir.Path());
    EXPECT_TRUE(afterwards.IsHeld());
}

// A holder that dies without cleaning up leaves a lock file behind, not a lock.
TEST(SaveFolderLockTest, AKilledHolderReleasesTheLock) {
    testing::TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    // The child must not return into the test runner, or the rest of the suite would run in two
    // processes. It leaves through _exit or the parent's signal, so its lock's destructor does not
    // run.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        Log::SetConsoleEnabled(false);
        SaveFolderLock lock(dir.Path());
        const char held = lock.IsHeld() ? 'y' : 'n';
        if (write(ready[1], &held, 1) != 1) _exit(3);
        for (;;) pause();
    }
    // With the parent's copy of the write end closed, a child that exits early makes the read
    // below return 0 instead of blocking forever.
    close(ready[1]);
    char held = 0;
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    close(ready[0]);
    EXPECT_EQ(held, 'y');
    {
        LogCapture log;
        SaveFolderLock whileAlive(dir.Path());
        EXPECT_FALSE(whileAlive.IsHeld());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "(process " + std::to_string(child) + ")"));
    }
    kill(child, SIGKILL);
    // Waiting for the child matters as much as killing it: once it is reaped, its descriptors are
    // closed and the lock can be tried again.
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    SaveFolderLock afterKill(dir.Path());
    EXPECT_TRUE(afterKill.IsHeld());
}

TEST(SaveFolderLockTest, AFolderThatCannotHoldTheLockFileIsNotLocked) {
    testing::TempDir dir;
    LogCapture log;
    SaveFolderLock lock(dir / "missing");
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot lock the save folder"));
}

}  // namespace
}  // namespace engine
