/*
 * Runs the SQLite-backed preference store against real files: healthy, damaged, foreign, locked
 * and unopenable ones. Values are written through one store and read back through a second one or
 * from the raw bytes, so a test sees what reached the disk. RawConnection stands in for another
 * program that shapes or locks the file. Damaged and foreign files are expected to be moved aside
 * unchanged, while locked or unopenable ones stay where they are and the store keeps its values in
 * memory.
 */
#include "engine/platform/SqlitePreferenceStore.h"

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "tests/engine/platform/RawConnection.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::RawConnection;
using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    TempDir dir;
    // Built from dir, so it has to be declared after it: members are initialised in declaration
    // order.
    fs::path file = dir / "prefs.sqlite3";
};

TEST_F(SqlitePreferenceStoreTest, FlushedValuesSurviveReopening) {
    {
        SqlitePreferenceStore store(file);
        EXPECT_TRUE(store.IsPersistent());
        store.SetString("save_main", "QUJD");
        store.SetInt("save_version", 1);
        // Set and deleted before the same flush, so the key must be missing from the reopened file
        // too.
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        store.Flush();
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetString("save_main"), "QUJD");
    EXPECT_EQ(reopened.GetInt("save_version"), 1);
    EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST_F(SqlitePreferenceStoreTest, WritesBecomeVisibleToOthersOnlyAtFlush) {
    SqlitePreferenceStore writer(file);
    writer.SetString("save_main", "first");
    writer.Flush();
    writer.SetString("save_main", "second");
    EXPECT_EQ(writer.GetString("save_main"), "second");
    {
        // Opened while "second" is still pending, this store reads the last flushed value,
        // "first". Its block closes it again before the writer commits.
        SqlitePreferenceStore reader(file);
        EXPECT_EQ(reader.GetString("save_main"), "first");
    }
    writer.Flush();
    SqlitePreferenceStore reader(file);
    EXPECT_EQ(reader.GetString("save_main"), "second");
}

TEST_F(SqlitePreferenceStoreTest, ClosingCommitsPendingWritesAndLeavesOneFile) {
    {
        // Neither "nested" nor "dir" exists yet, so the store has to create both folders.
        SqlitePreferenceStore store(dir / "nested" / "dir" / "prefs.sqlite3");
        // No Flush follows; closing the store has to commit the value by itself.
        store.SetInt("pending", 3);
    }
    SqlitePreferenceStore reopened(dir / "nested" / "dir" / "prefs.sqlite3");
    EXPECT_EQ(reopened.GetInt("pending"), 3);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir / "nested" / "dir"))
        ++files;
    // A journal or log left beside the database would raise the count to 2.
    EXPECT_EQ(files, 1);
}

TEST_F(SqlitePreferenceStoreTest, GarbageFileIsMovedAsideNotDeleted) {
    // 5000 bytes are more than SQLite's 100-byte header, and they do not start with its signature,
    // so the file is rejected as not being a database.
    const std::string garbage(5000, 'G');
    WriteFile(file, garbage);
    // The += works on a temporary copy and appends without a separator, giving
    // "prefs.sqlite3-journal"; file itself keeps its value. SQLite looks for its journal and log
    // under such names, so they must move along with the broken file or they would end up beside
    // the fresh one.
    WriteFile(fs::path(file) += "-journal", "its journal");
    WriteFile(fs::path(file) += "-wal", "its log");
    LogCapture log;
    {
        SqlitePreferenceStore store(file);
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_EQ(store.MovedAsideTo(), fs::path(file) += ".corrupt");
        EXPECT_TRUE(log.Contains(store.MovedAsideTo().string()));
        EXPECT_FALSE(store.HasKey("save_main"));
        store.SetString("save_main", "fresh");
        store.Flush();
    }
    EXPECT_EQ(ReadFile(fs::path(file) += ".corrupt"), garbage);
    EXPECT_EQ(ReadFile(fs::path(file) += ".corrupt-journal"), "its journal");
    EXPECT_EQ(ReadFile(fs::path(file) += ".corrupt-wal"), "its log");
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.GetString("save_main"), "fresh");
    // The file is a healthy database by now, so opening it again moves nothing.
    EXPECT_TRUE(reopened.MovedAsideTo().empty());
}

TEST_F(SqlitePreferenceStoreTest, ASecondBrokenFileDoesNotOverwriteTheFirstOneMovedAside) {
    WriteFile(file, "first broken file, long enough to be read as a header........................");
    { SqlitePreferenceStore store(file); }
    WriteFile(file, "second broken file, long enough to be read as a header.......................");
    LogCapture log;
    SqlitePreferenceStore store(file);
    // The first store took ".corrupt", so the next free name is ".corrupt.1". The contents checked
    // below show that neither file replaced the other.
    EXPECT_EQ(store.MovedAsideTo(), fs::path(file) += ".corrupt.1");
    EXPECT_EQ(ReadFile(fs::path(file) += ".corrupt").substr(0, 5), "first");
    EXPECT_EQ(ReadFile(fs::path(file) += ".corrupt.1").substr(0, 6), "second");
}

TEST_F(SqlitePreferenceStoreTest, DamagedPagesOfARealDatabaseAreDetected) {
    {
        SqlitePreferenceStore store(file);
        // 400 values of 100 bytes take at least 40,000 bytes, which spreads the table well beyond
        // the three 4096-byte pages needed below.
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(100, 'v'));
        store.Flush();
    }
    std::string bytes = ReadFile(file);
    // The damage covers bytes 4104 to 12287, so the file has to be longer than 12288 bytes. Page 1
    // stays whole: the file still passes for a database by its header, and the harm shows when its
    // other pages are read.
    ASSERT_GT(bytes.size(), 3u * 4096u);
    // Page 2 onward hold the table's b-tree; scribble over it, keep the header.
    for (std::size_t i = 4096 + 8; i < 3 * 4096; ++i)
        bytes[i] = '\xA5';
    WriteFile(file, bytes);

    LogCapture log;
    SqlitePreferenceStore store(file);
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
    EXPECT_FALSE(store.MovedAsideTo().empty());
    // The damaged file is kept byte for byte, as the user's only copy of those values.
    EXPECT_EQ(ReadFile(store.MovedAsideTo()), bytes);
    EXPECT_FALSE(store.HasKey("key1"));
}

TEST_F(SqlitePreferenceStoreTest, ADatabaseOfAnotherLayoutIsMovedAside) {
    {
        // The block closes this connection before the store opens the file, so the layout is what
        // the store reacts to, not a lock.
        RawConnection other(file);
        ASSERT_EQ(
            other.Exec("CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', 'b')"),
            SQLITE_OK);
    }
    LogCapture log;
    SqlitePreferenceStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.MovedAsideTo().empty());
    store.SetString("a", "mine");
    EXPECT_EQ(store.GetString("a"), "mine");
}

// Writing into a database that is not ours would change someone else's data,
// or, through a table without a unique key, keep several values per key.
TEST_F(SqlitePreferenceStoreTest, ADatabaseThatIsNotOursIsMovedAsideUntouched) {
    // One database the store must not adopt: the SQL that builds it, and the words that tell which
    // check turned it down.
    struct Case {
        const char* name;
        const char* schema;
        const char* problem;  // in the logged reason
    };
    const std::vector<Case> cases = {
        {"a foreign database", "CREATE TABLE scores (player TEXT, points INT); INSERT INTO scores VALUES ('a', 1)",
         "the table 'scores'"},
        {"no unique key", "CREATE TABLE prefs (key TEXT NOT NULL, value NOT NULL); INSERT INTO prefs VALUES ('a', 'b')",
         "another layout"},
        {"an extra column", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL, at INT)",
         "another layout"},
        {"a nullable value", "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value)", "another layout"},
        {"our table beside others",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID; CREATE TABLE notes (t)",
         "the table 'notes'"},
        {"an index of its own",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL); CREATE INDEX byValue ON prefs (value)",
         "the index 'byValue'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files of the previous round have to go, or this round's database would move to
        // ".corrupt.1" instead. On the first round neither exists, and fs::remove just returns
        // false.
        fs::remove(file);
        fs::remove(fs::path(file) += ".corrupt");
        {
            RawConnection other(file);
            ASSERT_EQ(other.Exec(c.schema), SQLITE_OK);
        }
        // Read after the other connection has closed, so these are the finished file's bytes,
        // which the moved file must still have at the end.
        const std::string original = ReadFile(file);
        // A new capture per case keeps an earlier round's message, such as "another layout", from
        // satisfying this one.
        LogCapture log;
        {
            SqlitePreferenceStore store(file);
            EXPECT_TRUE(store.IsPersistent());
            EXPECT_EQ(store.MovedAsideTo(), fs::path(file) += ".corrupt");
            EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.problem));
            // Two of the cases hold a row with 'a' in it; finding that key here would mean the old
            // table is still in use.
            EXPECT_FALSE(store.HasKey("a"));
            // Writing the key twice checks that the new table replaces a value: after reopening,
            // "mine again" has to be the one that is read.
            store.SetString("a", "mine");
            store.SetString("a", "mine again");
            store.Flush();
        }
        EXPECT_EQ(ReadFile(fs::path(file) += ".corrupt"), original);
        SqlitePreferenceStore reopened(file);
        EXPECT_TRUE(reopened.MovedAsideTo().empty());
        EXPECT_EQ(reopened.GetString("a"), "mine again");
    }
}

// A read the database refuses is a failure, never a missing key: the saved
// game must not start fresh over an entry it could not read.
TEST_F(SqlitePreferenceStoreTest, AReadOfALockedFileThrowsInsteadOfReadingNothing) {
    SqlitePreferenceStore store(file);
    store.SetString("save_main", "theirs");
    store.SetInt("save_version", 1);
    // The flush ends the store's own transaction. While that was open, the other connection could
    // not get its exclusive lock.
    store.Flush();
    {
        RawConnection other(file);
        // An exclusive transaction shuts out readers as well as writers, so the reads below fail
        // in SQLite rather than finding no row.
        ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        LogCapture log;
        EXPECT_THROW(store.HasKey("save_main"), std::runtime_error);
        EXPECT_THROW(store.GetString("save_main"), std::runtime_error);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "save_main"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
    }
    // Leaving the block closed the other connection, which rolls back its transaction and frees
    // the lock. The same store reads on without being reopened, so a failed read must not leave it
    // unusable.
    EXPECT_EQ(store.GetString("save_main"), "theirs");
    EXPECT_EQ(store.GetInt("save_version"), 1);
}

TEST_F(SqlitePreferenceStoreTest, UnopenablePathFallsBackToMemoryAndTouchesNothing) {
    fs::create_directories(file);  // a directory where the file should be
    WriteFile(file / "keep.txt", "user data");
    LogCapture log;
    SqlitePreferenceStore store(file);
    // A directory cannot be opened as a database, but it is not a broken one either, so it is left
    // in place. The store then serves its values from memory for as long as it lives.
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.MovedAsideTo().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
    store.SetString("save_main", "kept for the session");
    store.Flush();
    EXPECT_EQ(store.GetString("save_main"), "kept for the session");
    EXPECT_EQ(ReadFile(file / "keep.txt"), "user data");
}

TEST_F(SqlitePreferenceStoreTest, AFileLockedByAnotherProcessIsNotMovedAside) {
    { SqlitePreferenceStore(file).SetString("save_main", "theirs"); }
    // The temporary store above is destroyed at the end of its statement, which commits the value
    // and releases the file for this lock.
    RawConnection other(file);
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    LogCapture log;
    SqlitePreferenceStore store(file);
    // A lock is no sign of damage. Moving the file aside would take it away from the process that
    // is using it, so the store falls back to memory instead.
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_TRUE(store.MovedAsideTo().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
    other.Exec("ROLLBACK");
    // The value written before the lock is still in the original file, which shows that the
    // fallback store did not touch it.
    EXPECT_EQ(SqlitePreferenceStore(file).GetString("save_main"), "theirs");
}

TEST_F(SqlitePreferenceStoreTest, ARefusedWriteThrowsAndNamesTheKey) {
    SqlitePreferenceStore store(file);
    store.SetString("save_main", "old");
    store.Flush();
    {
        RawConnection other(file);
        // An immediate transaction takes the write lock but still lets others read. The failure
        // therefore has to come from SetString itself, not from a later Flush.
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        LogCapture log;
        EXPECT_THROW(store.SetString("save_main", "new"), std::runtime_error);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "save_main"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
    }
    // The refusal must not stick: with the lock gone, the same call on the same store goes
    // through.
    store.SetString("save_main", "new");
    store.Flush();
    EXPECT_EQ(SqlitePreferenceStore(file).GetString("save_main"), "new");
}

}  // namespace
}  // namespace engine
