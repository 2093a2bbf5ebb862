#pragma once
// The preference store in one SQLite database file.
//
// Durability: the database uses the rollback journal (journal_mode=DELETE, so
// the file stands alone between writes) with synchronous=FULL. Writes collect in
// one open transaction that Flush commits; a crash before Flush loses exactly the
// writes since the previous Flush, never part of a committed state. Reads see the
// pending writes. Destruction commits whatever is pending.
//
// A file that is not a usable preferences database (corrupt, not SQLite, a
// database with tables of its own, a preferences table of another layout) is
// moved aside as "<file>.corrupt" (".corrupt.1", ... when taken), with its
// journal, and a fresh database starts in its place. When no database can be
// opened at the path at all (no permission, locked by another process, a
// directory), the store runs in memory for this session. Both cases log an
// error naming the file.
//
// A statement that finds the file locked by another connection waits up to two
// seconds for it. A read, write or commit the database still refuses is logged
// and thrown as std::runtime_error: a failed read never reads as a missing key.
// The save layer catches it.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    explicit SqlitePreferenceStore(std::filesystem::path file);
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    // The stored integer; defaultValue when the key is missing or holds text.
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void DeleteKey(std::string_view key) override;
    void Flush() override;

    const std::filesystem::path& File() const { return _file; }
    // False when the store fell back to memory: nothing reaches the disk.
    bool IsPersistent() const { return _persistent; }
    // Where a broken file was moved at opening; empty when none was.
    const std::filesystem::path& MovedAsideTo() const { return _movedAsideTo; }

private:
    enum class OpenResult { Ok, Broken, Unavailable };
    // What a read found: nothing, text or an integer.
    struct Stored;

    OpenResult OpenAt(const std::string& target, std::string& error);
    void Close();
    bool MoveAside(const std::string& reason);
    void OpenInMemory();
    // Whether the database holds the preferences table; problem names what makes
    // the database someone else's (other tables, another layout). Gives the
    // SQLite code of a query that failed.
    int CheckSchema(bool& hasTable, std::string& problem) const;
    // Throws when the database cannot answer.
    Stored Read(std::string_view key) const;
    void BeginIfNeeded(std::string_view key, std::string_view what);
    // Steps a write statement whose binding gave bound; throws when either was refused.
    void RunWrite(sqlite3_stmt* statement, int bound, std::string_view key, std::string_view what);
    [[noreturn]] void FailWrite(std::string_view what, std::string_view key, std::string error = {}) const;
    [[noreturn]] void FailRead(std::string_view key, std::string error = {}) const;
    std::string ErrorText() const;

    std::filesystem::path _file;
    std::filesystem::path _movedAsideTo;
    bool _persistent = false;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
};

}  // namespace engine
