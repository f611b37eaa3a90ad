/*
 * Keeps the local server's records in one SQLite connection, db_, which the constructor opens and
 * the queries reach through Prepare. Opening tries the file, then a fresh file in its place, then
 * a database in memory, and each attempt runs the same health check and schema script. An
 * operation prepares its statements, binds values to ?1, ?2 and so on, and steps them; a statement
 * that cannot be prepared turns into a false, zero or empty result. No operation opens a
 * transaction of its own, so where one runs two statements, each commits by itself and their order
 * matters.
 */
#include "standin/server_records.h"

#include <system_error>

#include "platform/faults.h"

namespace standin {
namespace {

namespace fs = std::filesystem;
using pf::store::Statement;

// Version 2 dates each session against the client's clock; a file of version 1 loses its sessions (the
// players log in again) and gains the kept answers.
constexpr int kSchemaVersion = 2;
// CREATE TABLE IF NOT EXISTS would leave an older sessions table with its old columns, so that
// table has to go before kSchema runs.
constexpr const char* kDropOldSessions = "DROP TABLE IF EXISTS sessions;";

// Runs at every open, so its statements must leave existing tables alone; a changed column needs a
// new version and a step in OpenFile. The user_version at the end has to match kSchemaVersion:
// were it higher, Healthy would refuse the file at the next open. The UNIQUE and PRIMARY KEY rules
// are what the OR IGNORE, OR REPLACE and ON CONFLICT clauses below act on.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS games(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    app_id TEXT NOT NULL UNIQUE);
CREATE TABLE IF NOT EXISTS players(
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    open_id TEXT NOT NULL UNIQUE,
    nick TEXT NOT NULL,
    device_id TEXT NOT NULL,
    sex INTEGER NOT NULL,
    channel INTEGER NOT NULL,
    game INTEGER NOT NULL,
    platform_user TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS sessions(
    token TEXT PRIMARY KEY,
    player INTEGER NOT NULL,
    expires INTEGER NOT NULL,
    client_start_ms INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS scores(
    round INTEGER NOT NULL,
    board INTEGER NOT NULL,
    player INTEGER NOT NULL,
    amount INTEGER NOT NULL,
    reached INTEGER NOT NULL,
    PRIMARY KEY(round, board, player));
CREATE TABLE IF NOT EXISTS used_codes(
    player INTEGER NOT NULL,
    code TEXT NOT NULL,
    used INTEGER NOT NULL,
    PRIMARY KEY(player, code));
CREATE TABLE IF NOT EXISTS answers(
    path TEXT NOT NULL,
    sign TEXT NOT NULL,
    at INTEGER NOT NULL,
    body TEXT NOT NULL,
    cookie TEXT NOT NULL,
    PRIMARY KEY(path, sign));
CREATE INDEX IF NOT EXISTS answers_at ON answers(at);
PRAGMA user_version = 2;
)";

// A player's score in a round is the best of their uploads; ties go to who reached it first.
#define STANDIN_KEEP_BEST(better)                                                                           \
    "INSERT INTO scores(round, board, player, amount, reached) VALUES(?1, ?2, ?3, ?4, ?5) "                 \
    "ON CONFLICT(round, board, player) DO UPDATE SET amount = excluded.amount, reached = excluded.reached " \
    "WHERE excluded.amount " better " scores.amount"
// An equal or worse amount updates nothing, so the earlier `reached` stays. With 500 stored at
// time 10, an upload of 500 at time 20 changes nothing, while 600 at time 30 stores 600 and 30.
constexpr const char* kKeepHigher = STANDIN_KEEP_BEST(">");
constexpr const char* kKeepLower = STANDIN_KEEP_BEST("<");

// Boards and places share one order: the better amount, then reached earlier, then the smaller player.
#define STANDIN_BOARD(direction)                                                     \
    "SELECT p.nick, p.id, s.amount FROM scores s JOIN players p ON p.id = s.player " \
    "WHERE s.round = ?1 AND s.board = ?2 ORDER BY s.amount " direction               \
    ", s.reached ASC, p.id ASC "                                                     \
    "LIMIT ?3"
// SQLite reads a negative ?3 as no limit.
constexpr const char* kHighestFirst = STANDIN_BOARD("DESC");
constexpr const char* kLowestFirst = STANDIN_BOARD("ASC");

// The place is one plus the rows of the same board that sort ahead. With 90 by player 4 at time
// 10, 90 by player 7 at time 12 and 80 by player 2, player 7 gets 2 under ">" and 3 under "<". The
// outer SELECT reads the player's own row, so a player without a score yields no row rather than
// place 1. The tie rules must stay the same as in STANDIN_BOARD.
#define STANDIN_PLACE(better)                                                                      \
    "SELECT 1 + (SELECT COUNT(*) FROM scores o WHERE o.round = s.round AND o.board = s.board AND " \
    "(o.amount " better                                                                            \
    " s.amount OR (o.amount = s.amount AND (o.reached < s.reached OR "                             \
    "(o.reached = s.reached AND o.player < s.player))))) "                                         \
    "FROM scores s WHERE s.round = ?1 AND s.board = ?2 AND s.player = ?3"
constexpr const char* kPlaceHigher = STANDIN_PLACE(">");
constexpr const char* kPlaceLower = STANDIN_PLACE("<");

// ReadPlayer reads these columns by index, and the trailing space lets a WHERE clause be appended
// directly.
constexpr const char* kPlayerColumns =
    "SELECT id, open_id, nick, device_id, sex, channel, game FROM players ";

void Bind(sqlite3_stmt* statement, int index, int64_t value) { sqlite3_bind_int64(statement, index, value); }

// The length is passed because a view need not end in a zero byte. A default-constructed view has
// a null pointer and binds NULL, which the NOT NULL columns do not accept; an empty std::string
// binds empty text.
void Bind(sqlite3_stmt* statement, int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view may end before the statement is
    // stepped.
    sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

// Binds the values to ?1, ?2, ... in order.
template <typename... Values>
void BindAll(sqlite3_stmt* statement, const Values&... values) {
    // SQLite counts parameters from 1, hence the increment before use; the comma fold runs left to
    // right, which ties each value to its position.
    int index = 0;
    (Bind(statement, ++index, values), ...);
}

// A NULL column becomes an empty string. The byte count is asked for after the text, so it
// measures the UTF-8 form just returned.
std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = sqlite3_column_text(statement, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// Needs a statement that stands on a row of kPlayerColumns; a column moved there must move here
// too. The strings are copied, so the player outlives the statement.
Player ReadPlayer(sqlite3_stmt* statement) {
    Player player;
    player.id = sqlite3_column_int64(statement, 0);
    player.openId = Text(statement, 1);
    player.nick = Text(statement, 2);
    player.deviceId = Text(statement, 3);
    player.sex = sqlite3_column_int(statement, 4);
    player.channel = sqlite3_column_int64(statement, 5);
    player.game = sqlite3_column_int64(statement, 6);
    return player;
}

// A new, empty file passes, with "ok" and version 0. A version above kSchemaVersion fails, so a
// file from a newer program is set aside rather than altered.
bool Healthy(sqlite3* db) {
    int rc = SQLITE_OK;
    pf::store::Statement check = pf::store::Prepare(db, "PRAGMA quick_check", rc);
    if (rc != SQLITE_OK || sqlite3_step(check.get()) != SQLITE_ROW) return false;
    if (Text(check.get(), 0) != "ok") return false;
    const auto version = pf::store::QueryInt(db, "PRAGMA user_version", rc);
    return version && *version >= 0 && *version <= kSchemaVersion;
}

// For "a.db" the new names are "a.db.damaged", "a.db.damaged-wal" and "a.db.damaged-shm", which
// still belong together as one database. An earlier copy of the same name is replaced.
void SetAside(const fs::path& file) {
    // The journal files go too: a new database must not replay pages of the old one.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        fs::path from = file;
        from += suffix;
        fs::path aside = file;
        aside += std::string(".damaged") + suffix;
        // Errors are passed over because the journal files are often absent; the next OpenFile
        // shows whether the way is clear.
        fs::rename(from, aside, error);
    }
    pf::Log("server records: " + file.filename().string() + " was unreadable and was set aside");
}

// SQLite's name for a database that lives in memory only.
constexpr const char* kInMemory = ":memory:";

}  // namespace

ServerRecords::ServerRecords(const fs::path& file) {
    if (OpenFile(file)) return;
    // OpenFile can fail with a connection still held. It is closed before the rename, since some
    // systems refuse to move an open file.
    db_.reset();
    SetAside(file);
    if (OpenFile(file)) return;
    db_.reset();
    // A folder that cannot be written still gets a server for this run, as the save is still played there:
    // its records live in memory and end with it.
    pf::Log("server records: cannot open " + file.filename().string() + "; this run keeps them in memory");
    // A null db_ is the state that ok() reports and Prepare checks for.
    if (!OpenFile(kInMemory)) db_.reset();
}

// True only when the database is open, healthy and at the current schema. On failure db_ may still
// be set, and the caller resets it.
bool ServerRecords::OpenFile(const fs::path& file) {
    std::error_code error;
    // The error is not needed: without the folder the open below fails. ":memory:" has no parent
    // path, so no folder is made for it.
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    int rc = SQLITE_OK;
    // NOMUTEX turns off SQLite's own locking of the connection, so calls on one object must not
    // overlap.
    db_ = pf::store::OpenDb(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, rc);
    if (rc != SQLITE_OK || !db_) return false;
    // Waits up to a second for another connection's lock; set before the health check so that the
    // check waits too.
    sqlite3_busy_timeout(db_.get(), 1000);
    // Comes before the statements that write, so a file that is refused is moved aside without
    // them.
    if (!Healthy(db_.get())) return false;
    // The result is not checked, as the records work in other journal modes too; a database in
    // memory cannot use WAL. Under WAL, NORMAL may lose the latest commits in a power cut but
    // keeps the file consistent.
    pf::store::Exec(db_.get(), "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
    int rc2 = SQLITE_OK;
    const auto version = pf::store::QueryInt(db_.get(), "PRAGMA user_version", rc2);
    // Version 0 is a new file with nothing to drop. If the run ends between this drop and kSchema,
    // the version is still 1 and the next open repeats the step.
    if (version && *version > 0 && *version < kSchemaVersion &&
        pf::store::Exec(db_.get(), kDropOldSessions) != SQLITE_OK)
        return false;
    return pf::store::Exec(db_.get(), kSchema) == SQLITE_OK;
}

// An empty statement stands for both no database and refused SQL, so callers test one thing. A
// statement that is not empty also proves that db_ is set, which the sqlite3_changes calls rely
// on.
Statement ServerRecords::Prepare(std::string_view sql) {
    if (!db_) return Statement();
    int rc = SQLITE_OK;
    Statement statement = pf::store::Prepare(db_.get(), sql, rc);
    if (rc != SQLITE_OK) statement.reset();
    return statement;
}

// The insert does nothing for a known app_id, so the select finds the row either way.
std::optional<int64_t> ServerRecords::GameNumber(std::string_view appId) {
    Statement add = Prepare("INSERT OR IGNORE INTO games(app_id) VALUES(?1)");
    Statement find = Prepare("SELECT id FROM games WHERE app_id = ?1");
    if (!add || !find) return std::nullopt;
    BindAll(add.get(), appId);
    if (pf::store::RunToEnd(add.get()) != SQLITE_OK) return std::nullopt;
    BindAll(find.get(), appId);
    if (sqlite3_step(find.get()) != SQLITE_ROW) return std::nullopt;
    return sqlite3_column_int64(find.get(), 0);
}

std::optional<Player> ServerRecords::CreatePlayer(std::string_view openId, std::string_view nick,
                                                  std::string_view deviceId, int sex, int64_t channel,
                                                  int64_t game) {
    Statement add = Prepare(
        "INSERT OR IGNORE INTO players(open_id, nick, device_id, sex, channel, game) "
        "VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
    if (!add) return std::nullopt;
    BindAll(add.get(), openId, nick, deviceId, int64_t{sex}, channel, game);
    // OR IGNORE skips a taken open_id without an error, so only the change count tells a new
    // player from an old one. It must be read before another write on db_.
    if (pf::store::RunToEnd(add.get()) != SQLITE_OK || sqlite3_changes(db_.get()) != 1) return std::nullopt;
    return PlayerByOpenId(openId);
}

// `where` becomes part of the SQL as it stands, so it must be fixed text, with outside values
// passed through `values`. Being defined here, the template can be used in this source file only.
template <typename... Values>
std::optional<Player> ServerRecords::FindPlayer(std::string_view where, const Values&... values) {
    Statement find = Prepare(std::string(kPlayerColumns) + std::string(where));
    if (!find) return std::nullopt;
    BindAll(find.get(), values...);
    if (sqlite3_step(find.get()) != SQLITE_ROW) return std::nullopt;
    return ReadPlayer(find.get());
}

std::optional<Player> ServerRecords::PlayerByOpenId(std::string_view openId) {
    return FindPlayer("WHERE open_id = ?1", openId);
}

// True means that the statement ran; an id that matches no player also gives true.
bool ServerRecords::SetSex(int64_t player, int sex) {
    Statement update = Prepare("UPDATE players SET sex = ?1 WHERE id = ?2");
    if (!update) return false;
    BindAll(update.get(), int64_t{sex}, player);
    return pf::store::RunToEnd(update.get()) == SQLITE_OK;
}

// The column is not among kPlayerColumns, so a Player read back does not carry it.
bool ServerRecords::SetPlatformUser(int64_t player, std::string_view platformUser) {
    Statement update = Prepare("UPDATE players SET platform_user = ?1 WHERE id = ?2");
    if (!update) return false;
    BindAll(update.get(), platformUser, player);
    return pf::store::RunToEnd(update.get()) == SQLITE_OK;
}

// Both statements are prepared before either runs, so one that cannot be prepared leaves the old
// sessions in place. If the insert fails after the delete, for instance on a token already in use,
// the player is left without a session.
bool ServerRecords::OpenSession(std::string_view token, int64_t player, int64_t now, int64_t expires,
                                int64_t clientStartMs) {
    // Matches the `expires > now` test in SessionOf: a session that expires at 1000 is valid at
    // 999 and gone at 1000.
    Statement drop = Prepare("DELETE FROM sessions WHERE player = ?1 OR expires <= ?2");
    Statement add =
        Prepare("INSERT INTO sessions(token, player, expires, client_start_ms) VALUES(?1, ?2, ?3, ?4)");
    if (!drop || !add) return false;
    BindAll(drop.get(), player, now);
    if (pf::store::RunToEnd(drop.get()) != SQLITE_OK) return false;
    BindAll(add.get(), token, player, expires, clientStartMs);
    return pf::store::RunToEnd(add.get()) == SQLITE_OK;
}

// Gives nothing for an unknown or expired token, and also when the session's player has no row.
std::optional<Session> ServerRecords::SessionOf(std::string_view token, int64_t now) {
    Statement find =
        Prepare("SELECT player, client_start_ms FROM sessions WHERE token = ?1 AND expires > ?2");
    if (!find) return std::nullopt;
    BindAll(find.get(), token, now);
    if (sqlite3_step(find.get()) != SQLITE_ROW) return std::nullopt;
    const int64_t player = sqlite3_column_int64(find.get(), 0);
    const int64_t clientStartMs = sqlite3_column_int64(find.get(), 1);
    auto found = FindPlayer("WHERE id = ?1", player);
    if (!found) return std::nullopt;
    return Session{std::move(*found), clientStartMs};
}

std::optional<KeptAnswer> ServerRecords::Answered(std::string_view path, std::string_view sign,
                                                  int64_t since) {
    // The bound is inclusive: an answer kept at 100 is found with `since` 100 but not with 101.
    Statement find = Prepare("SELECT body, cookie FROM answers WHERE path = ?1 AND sign = ?2 AND at >= ?3");
    if (!find) return std::nullopt;
    BindAll(find.get(), path, sign, since);
    if (sqlite3_step(find.get()) != SQLITE_ROW) return std::nullopt;
    return KeptAnswer{Text(find.get(), 0), Text(find.get(), 1)};
}

// The old answers go first, so the new one stays whatever its `at`. A second answer for the same
// path and sign replaces the first, time included.
bool ServerRecords::KeepAnswer(std::string_view path, std::string_view sign, int64_t at,
                               const KeptAnswer& answer, int64_t forgetBefore) {
    Statement drop = Prepare("DELETE FROM answers WHERE at < ?1");
    Statement add =
        Prepare("INSERT OR REPLACE INTO answers(path, sign, at, body, cookie) VALUES(?1, ?2, ?3, ?4, ?5)");
    if (!drop || !add) return false;
    BindAll(drop.get(), forgetBefore);
    if (pf::store::RunToEnd(drop.get()) != SQLITE_OK) return false;
    BindAll(add.get(), path, sign, at, std::string_view(answer.body), std::string_view(answer.cookie));
    return pf::store::RunToEnd(add.get()) == SQLITE_OK;
}

// True also when the stored score was better and stayed. Uploads to a board, and the Board and
// Place calls for it, need the same direction, or the kept scores and their order disagree.
bool ServerRecords::SubmitScore(int64_t round, int board, int64_t player, int64_t amount, bool higherIsBetter,
                                int64_t reachedAt) {
    Statement upsert = Prepare(higherIsBetter ? kKeepHigher : kKeepLower);
    if (!upsert) return false;
    BindAll(upsert.get(), round, int64_t{board}, player, amount, reachedAt);
    return pf::store::RunToEnd(upsert.get()) == SQLITE_OK;
}

// An empty list means no scores or a failed query; an error midway ends the list with the lines
// read so far.
std::vector<BoardEntry> ServerRecords::Board(int64_t round, int board, int limit, bool highestFirst) {
    std::vector<BoardEntry> entries;
    Statement list = Prepare(highestFirst ? kHighestFirst : kLowestFirst);
    if (!list) return entries;
    BindAll(list.get(), round, int64_t{board}, int64_t{limit});
    while (sqlite3_step(list.get()) == SQLITE_ROW)
        entries.push_back(
            {Text(list.get(), 0), sqlite3_column_int64(list.get(), 1), sqlite3_column_int64(list.get(), 2)});
    return entries;
}

// A failed query also gives 0, which no real place can be.
int ServerRecords::Place(int64_t round, int board, int64_t player, bool higherIsBetter) {
    Statement count = Prepare(higherIsBetter ? kPlaceHigher : kPlaceLower);
    if (!count) return 0;
    BindAll(count.get(), round, int64_t{board}, player);
    if (sqlite3_step(count.get()) != SQLITE_ROW) return 0;
    return sqlite3_column_int(count.get(), 0);
}

// The (player, code) key lets one insert both check and record: a repeat changes no row and gives
// false, while another player can still use the same code.
bool ServerRecords::UseCode(int64_t player, std::string_view code, int64_t at) {
    Statement use = Prepare("INSERT OR IGNORE INTO used_codes(player, code, used) VALUES(?1, ?2, ?3)");
    if (!use) return false;
    BindAll(use.get(), player, code, at);
    // The count is read only after a successful insert, since a failed one would leave the count
    // of an earlier statement.
    return pf::store::RunToEnd(use.get()) == SQLITE_OK && sqlite3_changes(db_.get()) == 1;
}

}  // namespace standin
