// Owning handles for SQLite connections and statements, and the few calls the save code repeats.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace pf::store {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Opens a database file with the given SQLITE_OPEN_* flags; `rc` receives the result code.
Db OpenDb(const std::filesystem::path& file, int flags, int& rc);

// Runs statements that return no rows.
int Exec(sqlite3* db, const char* sql);

// Compiles one statement meant to be kept and run many times.
Statement Prepare(sqlite3* db, std::string_view sql, int& rc);

// Steps a bound statement to its end and makes it ready for the next bindings.
int RunToEnd(sqlite3_stmt* statement);

// The first column of the first row of a query that gives one integer (a pragma).
std::optional<std::int64_t> QueryInt(sqlite3* db, const char* sql, int& rc);

}  // namespace pf::store
