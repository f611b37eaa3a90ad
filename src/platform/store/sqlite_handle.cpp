/*
 * Opens databases and runs statements through owning handles, passing SQLite's result codes back
 * so that callers can tell damage from trouble reaching the file.
 */
#include "platform/store/sqlite_handle.h"

namespace pf::store {

Db OpenDb(const std::filesystem::path& file, int flags, int& rc) {
    sqlite3* raw = nullptr;
    rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // SQLite usually gives a handle even when opening fails, so it is owned before anyone looks at
    // rc.
    Db db(raw);
    if (db) sqlite3_extended_result_codes(db.get(), 1);
    return db;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

Statement Prepare(sqlite3* db, std::string_view sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                            nullptr);
    return Statement(raw);
}

int RunToEnd(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
    // Makes the statement ready for the next row's bindings, after a failure too; rc keeps the
    // step's error.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::optional<std::int64_t> QueryInt(sqlite3* db, const char* sql, int& rc) {
    Statement query = Prepare(db, sql, rc);
    if (rc != SQLITE_OK) return std::nullopt;
    rc = sqlite3_step(query.get());
    // With no row, rc stays SQLITE_DONE, which callers comparing with SQLITE_OK take as a failure.
    if (rc != SQLITE_ROW) return std::nullopt;
    rc = SQLITE_OK;
    return sqlite3_column_int64(query.get(), 0);
}

}  // namespace pf::store
