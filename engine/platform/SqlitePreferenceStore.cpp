/*
 * Keeps string and integer values by key in one SQLite table and reaches them through three
 * prepared statements. The constructor lets OpenAt judge the file: a broken one goes through
 * MoveAside and gets a single second try, and whatever else fails ends in OpenInMemory. The first
 * write opens a transaction that stays open until Flush or the destructor commits it. No member
 * records that transaction; SQLite's autocommit flag is asked instead, where 0 means one is open.
 * Reads and writes share the connection and its statements, so each use must leave its statement
 * reset for the next.
 */
#include "engine/platform/SqlitePreferenceStore.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The value column has no declared type, so SQLite keeps a value as it was bound: the text "12"
// stays text and the number 12 stays an integer. Read relies on this to tell the two apart.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
// Replacing the whole row also replaces the value's type, so a key that held text can take an
// integer and the other way round.
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kSchema = "SELECT type, name, tbl_name FROM sqlite_master";
constexpr const char* kColumns = "PRAGMA table_info(prefs)";

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 2000;

// The database's own companions that must travel with it when it is moved.
constexpr const char* kCompanions[] = {"-journal", "-wal", "-shm"};

// Extended result codes carry the primary code in their low byte: 779 (SQLITE_CORRUPT_INDEX) &
// 0xff gives 11, SQLITE_CORRUPT. A code that is not listed here, such as SQLITE_BUSY or
// SQLITE_IOERR, makes OpenAt answer Unavailable, and the file is then left where it is.
bool IsBrokenCode(int code) {
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_ERROR;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

// A default-made string_view has a null pointer, which SQLite would bind as NULL and the NOT NULL
// columns would refuse. The empty literal makes it an empty string instead.
const char* Data(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
}

// Appends to the file name itself, where the / operator would name a child: "prefs.db" and "-wal"
// give "prefs.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Whether the file has content that does not even start like a database. Such
// a file is moved aside before SQLite opens it, since opening would already
// discard the journal and log files next to it.
bool HasForeignHeader(const std::filesystem::path& file) {
    // A file that is missing, empty or unreadable gives false and is left for OpenAt to create or
    // report.
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    char header[16] = {};
    in.read(header, sizeof(header));
    auto read = static_cast<std::size_t>(in.gcount());
    // The length 16 is spelled out because the header's closing zero byte counts: 15 characters
    // and the zero. A file with fewer bytes, but at least one, compares unequal and so is foreign.
    return read > 0 && std::string_view(header, read) != std::string_view("SQLite format 3\0", 16);
}

}  // namespace

// Only the member that matches type is filled; for other stored types both text and number keep
// their defaults. Zero can stand for a missing key because SQLite numbers its own types from 1.
struct SqlitePreferenceStore::Stored {
    int type = 0;  // 0 when missing, else SQLITE_TEXT or SQLITE_INTEGER (or another stored type)
    std::string text;
    sqlite3_int64 number = 0;
};

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file) : _file(std::move(file)) {
    // The error code only keeps this call from throwing. If the folder is still missing, the open
    // below fails and its message is the one logged.
    std::error_code ec;
    if (_file.has_parent_path())
        std::filesystem::create_directories(_file.parent_path(), ec);

    std::string error;
    OpenResult opened = OpenResult::Broken;
    if (HasForeignHeader(_file))
        error = "not an SQLite database";
    else
        opened = OpenAt(_file.string(), error);
    switch (opened) {
        case OpenResult::Ok:
            _persistent = true;
            return;
        case OpenResult::Broken:
            // MoveAside has logged its own failure, so this path goes to the in-memory store
            // without a second message.
            if (!MoveAside(error))
                break;
            if (OpenAt(_file.string(), error) == OpenResult::Ok) {
                _persistent = true;
                return;
            }
            Log::ErrorF(
                "[Prefs] Cannot start a new preferences file '{}' ({}); preferences stay in memory "
                "for this session.",
                _file.string(), error);
            break;
        case OpenResult::Unavailable:
            Log::ErrorF(
                "[Prefs] Cannot open preferences file '{}' ({}); preferences stay in memory for this "
                "session.",
                _file.string(), error);
            break;
    }
    // Reached only when no file could be opened, so _persistent is still false here.
    OpenInMemory();
}

// The commit has to come before Close, since closing a connection rolls its open transaction back.
// A failure is only logged, because a destructor must not throw.
SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (_db != nullptr && sqlite3_get_autocommit(_db) == 0 &&
        sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        Log::ErrorF("[Prefs] Lost unflushed preferences of '{}' at closing: {}", _file.string(), ErrorText());
    }
    Close();
}

// Opens target, checks it and prepares the statements. On any result but Ok the connection is
// closed again, _db is null and error holds the reason, so the caller can move the file or open
// another target at once.
SqlitePreferenceStore::OpenResult SqlitePreferenceStore::OpenAt(const std::string& target,
                                                                std::string& error) {
    Close();
    int rc = sqlite3_open_v2(target.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite normally hands out a connection even when opening fails, and it both holds the
        // message and needs closing. It is null only when there was no memory for it.
        error = _db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
        Close();
        return OpenResult::Unavailable;
    }
    // The message is copied before Close, because its text belongs to the connection.
    auto fail = [&](int code) {
        error = ErrorText();
        Close();
        return IsBrokenCode(code) ? OpenResult::Broken : OpenResult::Unavailable;
    };
    rc = sqlite3_extended_result_codes(_db, 1);
    if (rc != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_busy_timeout(_db, kBusyTimeoutMs);
    if (rc != SQLITE_OK)
        return fail(rc);
    // The first statement reads the header: a file that is no database fails here.
    rc = sqlite3_exec(_db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    rc = sqlite3_exec(_db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    // SQLite may quietly open a write-protected file for reading only, although writing was asked
    // for. Finding out here sends the store to memory instead of letting the first write fail.
    if (sqlite3_db_readonly(_db, "main") == 1) {
        error = "the file is read-only";
        Close();
        return OpenResult::Unavailable;
    }

    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK)
        return fail(rc);
    // A sound database answers with the single row "ok". Otherwise the rows describe damage, and
    // the first is enough for the message.
    rc = sqlite3_step(check);
    std::string verdict;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        verdict = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    }
    // Finalized before any return, since an open statement would make sqlite3_close refuse.
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW)
        return fail(rc);
    if (verdict != "ok") {
        // The verdict can span several lines; joining them keeps the log entry on one.
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        error = "integrity check: " + verdict;
        Close();
        return OpenResult::Broken;
    }

    bool hasTable = false;
    std::string problem;
    // Two kinds of failure come back: rc when a query could not run, and problem when the queries
    // ran but found a database that is not ours. Only the second is always Broken.
    rc = CheckSchema(hasTable, problem);
    if (rc != SQLITE_OK)
        return fail(rc);
    if (!problem.empty()) {
        error = problem;
        Close();
        return OpenResult::Broken;
    }
    // No table and no problem means that the schema is empty, as in a new file, so creating the
    // table disturbs nothing.
    if (!hasTable) {
        rc = sqlite3_exec(_db, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return fail(rc);
    }
    // Preparing has to follow the table's creation, because SQLite resolves table names when it
    // compiles a statement.
    for (auto [sql, statement] : {std::pair{kSelect, &_select}, {kUpsert, &_upsert}, {kDelete, &_delete}}) {
        rc = sqlite3_prepare_v3(_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        if (rc != SQLITE_OK)
            return fail(rc);
    }
    return OpenResult::Ok;
}

int SqlitePreferenceStore::CheckSchema(bool& hasTable, std::string& problem) const {
    hasTable = false;
    sqlite3_stmt* schema = nullptr;
    int rc = sqlite3_prepare_v2(_db, kSchema, -1, &schema, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = sqlite3_step(schema)) == SQLITE_ROW) {
        const std::string type = ColumnText(schema, 0);
        const std::string name = ColumnText(schema, 1);
        // Besides the table itself, only indexes SQLite made for its constraints are accepted. The
        // first other object found is the one problem names.
        if (type == "table" && name == "prefs")
            hasTable = true;
        else if (!(type == "index" && ColumnText(schema, 2) == "prefs" && name.rfind("sqlite_autoindex_", 0) == 0) &&
                 problem.empty())
            problem = "not a preferences database: it holds the " + type + " '" + name + "'";
    }
    sqlite3_finalize(schema);
    if (rc != SQLITE_DONE)
        return rc;
    if (!hasTable || !problem.empty())
        return SQLITE_OK;

    // Exactly the two columns, the key being the primary key: anything else
    // would take duplicate keys or refuse the values.
    sqlite3_stmt* columns = nullptr;
    std::string layout;
    rc = sqlite3_prepare_v2(_db, kColumns, -1, &columns, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    while ((rc = sqlite3_step(columns)) == SQLITE_ROW) {
        // Table_info gives the name in column 1, the type in 2, the not-null flag in 3 and the key
        // position in 5.
        layout += ColumnText(columns, 1) + " " + ColumnText(columns, 2) + " notnull=" +
                  std::to_string(sqlite3_column_int(columns, 3)) + " pk=" +
                  std::to_string(sqlite3_column_int(columns, 5)) + "; ";
    }
    sqlite3_finalize(columns);
    if (rc != SQLITE_DONE)
        return rc;
    // The two spaces after "value" are its empty type. Any change to kCreateTable that alters the
    // columns must change this text too, or the store's own files would count as broken. The
    // message drops the last "; ".
    if (layout != "key TEXT notnull=1 pk=1; value  notnull=1 pk=0; ")
        problem = "its table 'prefs' has another layout (" + layout.substr(0, layout.size() - 2) + ")";
    return SQLITE_OK;
}

// Statements go first, as sqlite3_close refuses while one is left. Finalizing a null statement
// does nothing, so this works after a half-finished OpenAt and when called twice.
void SqlitePreferenceStore::Close() {
    for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (_db != nullptr && sqlite3_close(_db) != SQLITE_OK)
        Log::ErrorF("[Prefs] Cannot close preferences file '{}': {}", _file.string(), ErrorText());
    _db = nullptr;
}

bool SqlitePreferenceStore::MoveAside(const std::string& reason) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path aside = WithSuffix(_file, ".corrupt");
    // Both names are tested because a rename may replace an existing file, and an earlier copy or
    // its journal would be lost. If the test itself fails, exists gives false and the loop ends.
    for (int n = 1; fs::exists(aside, ec) || fs::exists(WithSuffix(aside, "-journal"), ec); ++n)
        aside = WithSuffix(_file, ".corrupt." + std::to_string(n));

    fs::rename(_file, aside, ec);
    if (ec) {
        Log::ErrorF(
            "[Prefs] Preferences file '{}' is not usable ({}) and could not be moved aside ({}); "
            "preferences stay in memory for this session.",
            _file.string(), reason, ec.message());
        return false;
    }
    // Set as soon as the database has moved, so it names the new place even when a companion below
    // cannot follow and the result is false.
    _movedAsideTo = aside;
    // A journal left behind would be replayed into the new database.
    for (const char* companion : kCompanions) {
        fs::path from = WithSuffix(_file, companion);
        if (!fs::exists(from, ec))
            continue;
        fs::rename(from, WithSuffix(aside, companion), ec);
        if (ec) {
            Log::ErrorF(
                "[Prefs] Preferences file '{}' is not usable ({}); moved it aside to '{}' but not its "
                "'{}' ({}); preferences stay in memory for this session.",
                _file.string(), reason, aside.string(), from.string(), ec.message());
            return false;
        }
    }
    Log::ErrorF(
        "[Prefs] Preferences file '{}' is not usable ({}); moved it aside to '{}' and started a new one.",
        _file.string(), reason, aside.string());
    return true;
}

// Goes through the same OpenAt, so the table and statements are there as for a file. If even this
// fails, _db stays null and later reads and writes throw.
void SqlitePreferenceStore::OpenInMemory() {
    std::string error;
    if (OpenAt(":memory:", error) != OpenResult::Ok)
        Log::ErrorF("[Prefs] Cannot open an in-memory preference store either: {}", error);
}

SqlitePreferenceStore::Stored SqlitePreferenceStore::Read(std::string_view key) const {
    Stored stored;
    if (_select == nullptr)
        FailRead(key);
    // SQLITE_STATIC makes SQLite use the caller's bytes without copying them, so the binding must
    // be cleared before this method returns.
    int rc = sqlite3_bind_text64(_select, 1, Data(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK)
        rc = sqlite3_step(_select);
    if (rc == SQLITE_ROW) {
        stored.type = sqlite3_column_type(_select, 0);
        if (stored.type == SQLITE_TEXT) {
            // The text is asked for before its length, so that the byte count is that of the UTF-8
            // form. It is copied because the pointer does not outlive the reset below.
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select, 0));
            if (text != nullptr)
                stored.text.assign(text, static_cast<std::size_t>(sqlite3_column_bytes(_select, 0)));
            else if (sqlite3_errcode(_db) == SQLITE_NOMEM)
                rc = SQLITE_NOMEM;
        } else if (stored.type == SQLITE_INTEGER) {
            stored.number = sqlite3_column_int64(_select, 0);
        }
    }
    const bool ok = rc == SQLITE_ROW || rc == SQLITE_DONE;
    // The error text is read before the reset, which may replace it.
    const std::string error = ok ? std::string() : ErrorText();
    // Needed after failures too: a statement that was stepped but not reset refuses new bindings,
    // and an unfinished read keeps its hold on the database.
    sqlite3_reset(_select);
    sqlite3_clear_bindings(_select);
    if (!ok)
        FailRead(key, error);
    return stored;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return Read(key).type != 0;
}

// An integer is not converted: after SetInt("a", 5), GetString("a") gives an empty string, the
// same as for a missing key.
std::string SqlitePreferenceStore::GetString(std::string_view key) const {
    Stored stored = Read(key);
    return stored.type == SQLITE_TEXT ? std::move(stored.text) : std::string();
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    Stored stored = Read(key);
    if (stored.type != SQLITE_INTEGER)
        return defaultValue;
    // The column holds 64-bit integers. With a 32-bit int, a stored 3000000000 exceeds 2147483647
    // and gives the default rather than a wrapped number.
    if (stored.number < INT_MIN || stored.number > INT_MAX) {
        Log::WarningF("[Prefs] Key '{}' in '{}' holds {}, outside the integer range; reading {}.", key,
                      _file.string(), stored.number, defaultValue);
        return defaultValue;
    }
    return static_cast<int>(stored.number);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    BeginIfNeeded(key, "write");
    int rc = sqlite3_bind_text64(_upsert, 1, Data(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text64(_upsert, 2, Data(value), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    RunWrite(_upsert, rc, key, "write");
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    BeginIfNeeded(key, "write");
    int rc = sqlite3_bind_text64(_upsert, 1, Data(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_int(_upsert, 2, value);
    RunWrite(_upsert, rc, key, "write");
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    BeginIfNeeded(key, "delete");
    // Deleting a missing key also ends in SQLITE_DONE, so it is no error.
    int rc = sqlite3_bind_text64(_delete, 1, Data(key), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    RunWrite(_delete, rc, key, "delete");
}

void SqlitePreferenceStore::Flush() {
    // With no open transaction there is nothing to commit, and a store without a database returns
    // quietly as well.
    if (_db == nullptr || sqlite3_get_autocommit(_db) != 0)
        return;
    if (sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK)
        return;
    std::string error = ErrorText();
    // A refused commit either keeps the transaction for the next Flush or rolls it back.
    const char* outcome = sqlite3_get_autocommit(_db) != 0 ? "the writes since the last flush are lost"
                                                           : "the writes stay pending";
    Log::ErrorF("[Prefs] Cannot flush preferences to '{}' ({}); {}.", _file.string(), error, outcome);
    throw std::runtime_error("Cannot flush preferences to '" + _file.string() + "': " + error);
}

void SqlitePreferenceStore::BeginIfNeeded(std::string_view key, std::string_view what) {
    if (_db == nullptr)
        FailWrite(what, key);
    if (sqlite3_get_autocommit(_db) == 0)
        return;
    // IMMEDIATE takes the write lock now, so a conflict with another connection shows before
    // anything is bound. The lock is then held until the commit, which keeps other connections
    // from writing.
    if (sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        FailWrite(what, key);
}

void SqlitePreferenceStore::RunWrite(sqlite3_stmt* statement, int bound, std::string_view key,
                                     std::string_view what) {
    // A failed binding skips the step and is reported as its own error.
    const int rc = bound == SQLITE_OK ? sqlite3_step(statement) : bound;
    const std::string error = rc == SQLITE_DONE ? std::string() : ErrorText();
    // Reset and clearing come before the throw, so the statement can be used again and keeps no
    // pointer to the caller's strings.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc != SQLITE_DONE)
        FailWrite(what, key, error);
}

// Callers that reset a statement first pass the text they saved; the others leave error empty and
// get the connection's current message.
void SqlitePreferenceStore::FailWrite(std::string_view what, std::string_view key, std::string error) const {
    if (error.empty())
        error = ErrorText();
    Log::ErrorF("[Prefs] Cannot {} key '{}' in '{}': {}", what, key, _file.string(), error);
    throw std::runtime_error("Cannot " + std::string(what) + " preference key '" + std::string(key) +
                             "': " + error);
}

void SqlitePreferenceStore::FailRead(std::string_view key, std::string error) const {
    if (error.empty())
        error = ErrorText();
    Log::ErrorF("[Prefs] Cannot read key '{}' from '{}': {}", key, _file.string(), error);
    throw std::runtime_error("Cannot read preference key '" + std::string(key) + "': " + error);
}

std::string SqlitePreferenceStore::ErrorText() const {
    return _db != nullptr ? sqlite3_errmsg(_db) : "no database is open";
}

}  // namespace engine
