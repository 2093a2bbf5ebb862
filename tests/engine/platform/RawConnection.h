#pragma once
// Another process's connection to a preferences file, for tests that lock it
// or shape it behind the store's back.
#include <filesystem>

#include <sqlite3.h>

namespace engine::testing {

class RawConnection {
public:
    explicit RawConnection(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &_db); }
    ~RawConnection() { sqlite3_close(_db); }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    int Exec(const char* sql) { return sqlite3_exec(_db, sql, nullptr, nullptr, nullptr); }

private:
    sqlite3* _db = nullptr;
};

}  // namespace engine::testing
