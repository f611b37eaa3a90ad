#include "platform/store/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

#include <array>
#include <bit>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace pf::store {
namespace fs = std::filesystem;

namespace {

constexpr char kSaveName[] = "save.db";
constexpr char kLockName[] = "save.lock";
constexpr std::string_view kBackupSuffix = ".bak";
constexpr std::string_view kScratchSuffix = ".tmp";
constexpr std::string_view kDamagedSuffix = ".damaged-";
// The files SQLite keeps beside a database; they belong to it and move with it.
constexpr std::array<std::string_view, 3> kCompanions = {"-wal", "-shm", "-journal"};
constexpr int kMaxSetAside = 100000;
constexpr int kBusyWaitMs = 100;

// Marks the file as this game's save ("FRYS") and names the layout of its table.
constexpr std::int64_t kApplicationId = 0x46525953;
constexpr std::int64_t kSchemaVersion = 1;
constexpr char kSchema[] =
    "BEGIN;"
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value ANY NOT NULL)"
    " STRICT, WITHOUT ROWID;"
    "PRAGMA application_id = 1179801939;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(kApplicationId == 1179801939);

constexpr int kIntKind = 0;
constexpr int kFloatKind = 1;
constexpr int kTextKind = 2;
// The type tag written is the variant's index, so the two must agree.
static_assert(std::is_same_v<std::variant_alternative_t<kIntKind, Value>, std::int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<kFloatKind, Value>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kTextKind, Value>, std::string>);

constexpr char kNoticeRestored[] = "存档损坏，已恢复到上次启动时的备份，就当时光倒流了一回";
constexpr char kNoticeRestoredMissing[] = "存档不见了，已恢复到上次启动时的备份";
constexpr char kNoticeRestoredEmpty[] = "存档损坏，也没有能用的备份，只好从头再来";
constexpr char kNoticeLocked[] = "游戏已在运行，存档被占用，这边的进度不会保存";
constexpr char kNoticeUnavailable[] = "存档打不开，这次的进度存不下来";

enum class Health { Good, Missing, Damaged, Unreadable };

struct Inspected {
    Health health = Health::Missing;
    Db db;
    Values values;
};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    return fs::path(file.native() + std::string(suffix));
}

bool Exists(const fs::path& file) {
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

// Renames take effect on disk only once their folder is synced.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool Rename(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

// Scratch files are only ever our own half-made copies, so removing them loses nothing.
void RemoveScratch(const fs::path& file) {
    std::error_code error;
    fs::remove(file, error);
    for (auto companion : kCompanions) fs::remove(WithSuffix(file, companion), error);
}

bool AnyOf(const fs::path& file) {
    if (Exists(file)) return true;
    for (auto companion : kCompanions)
        if (Exists(WithSuffix(file, companion))) return true;
    return false;
}

// Moves a file and its companions to the first free `<name>.damaged-<n>`; nothing is overwritten.
bool SetAside(const fs::path& file) {
    for (int n = 1; n <= kMaxSetAside; ++n) {
        const fs::path target = WithSuffix(file, std::string(kDamagedSuffix) + std::to_string(n));
        if (AnyOf(target)) continue;
        if (Exists(file) && !Rename(file, target)) return false;
        for (auto companion : kCompanions) {
            const fs::path from = WithSuffix(file, companion);
            if (Exists(from) && !Rename(from, WithSuffix(target, companion))) return false;
        }
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "save: set aside %s as %s", file.c_str(), target.c_str());
        SyncFolder(file.parent_path());
        return true;
    }
    return false;
}

// Only trouble reaching the file says nothing about its contents; every other failure means damage.
Health HealthOf(int rc) {
    if (rc == SQLITE_IOERR_SHORT_READ) return Health::Damaged;
    switch (rc & 0xff) {
        case SQLITE_IOERR:
        case SQLITE_CANTOPEN:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
        case SQLITE_INTERRUPT:
        case SQLITE_PROTOCOL:
            return Health::Unreadable;
        default:
            return Health::Damaged;
    }
}

Health QuickCheck(sqlite3* db) {
    int rc = SQLITE_OK;
    Statement check = Prepare(db, "PRAGMA quick_check", rc);
    if (rc != SQLITE_OK) return HealthOf(rc);
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return HealthOf(rc);
    const auto* first = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    const bool ok = first && std::string_view(first) == "ok";
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) return HealthOf(rc);
    return ok && rc == SQLITE_DONE ? Health::Good : Health::Damaged;
}

Health CheckIdentity(sqlite3* db) {
    int rc = SQLITE_OK;
    const auto id = QueryInt(db, "PRAGMA application_id", rc);
    if (rc != SQLITE_OK) return HealthOf(rc);
    const auto version = QueryInt(db, "PRAGMA user_version", rc);
    if (rc != SQLITE_OK) return HealthOf(rc);
    return id == kApplicationId && version == kSchemaVersion ? Health::Good : Health::Damaged;
}

std::string ColumnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)))
                : std::string();
}

// A row's value, or nothing when its tag or content is not one that this store writes.
std::optional<Value> DecodeValue(sqlite3_stmt* row) {
    const std::int64_t kind = sqlite3_column_int64(row, 1);
    const int type = sqlite3_column_type(row, 2);
    const std::int64_t number = sqlite3_column_int64(row, 2);
    if (kind == kTextKind && type == SQLITE_TEXT) return ColumnText(row, 2);
    if (type != SQLITE_INTEGER) return std::nullopt;
    if (kind == kIntKind && number >= std::numeric_limits<std::int32_t>::min() &&
        number <= std::numeric_limits<std::int32_t>::max())
        return static_cast<std::int32_t>(number);
    if (kind == kFloatKind && number >= 0 && number <= std::numeric_limits<std::uint32_t>::max())
        return std::bit_cast<float>(static_cast<std::uint32_t>(number));
    return std::nullopt;
}

Health LoadValues(sqlite3* db, Values& values) {
    int rc = SQLITE_OK;
    Statement rows = Prepare(db, "SELECT key, kind, value FROM prefs", rc);
    if (rc != SQLITE_OK) return HealthOf(rc);
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        auto value = DecodeValue(rows.get());
        if (!value || sqlite3_column_type(rows.get(), 0) != SQLITE_TEXT) return Health::Damaged;
        values.insert_or_assign(ColumnText(rows.get(), 0), std::move(*value));
    }
    return rc == SQLITE_DONE ? Health::Good : HealthOf(rc);
}

// Opens a save candidate and reads it whole; the connection is kept only when the file is good.
Inspected Inspect(const fs::path& file) {
    Inspected out;
    if (!Exists(file)) return out;
    int rc = SQLITE_OK;
    out.db = OpenDb(file, SQLITE_OPEN_READWRITE, rc);
    out.health = rc == SQLITE_OK ? Health::Good : HealthOf(rc);
    if (out.health != Health::Good) return {out.health, nullptr, {}};
    // A file that turns out damaged must be set aside as it was: no checkpoint may write into it on close.
    sqlite3_db_config(out.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(out.db.get(), kBusyWaitMs);
    for (auto step : {QuickCheck, CheckIdentity}) {
        out.health = step(out.db.get());
        if (out.health != Health::Good) return {out.health, nullptr, {}};
    }
    out.health = LoadValues(out.db.get(), out.values);
    if (out.health != Health::Good) return {out.health, nullptr, {}};
    return out;
}

// Builds a file under a scratch name and renames it into place, so that a kill leaves no half-made file.
bool BuildInPlace(const fs::path& file, const std::function<bool(sqlite3*)>& fill) {
    const fs::path scratch = WithSuffix(file, kScratchSuffix);
    RemoveScratch(scratch);
    int rc = SQLITE_OK;
    Db db = OpenDb(scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, rc);
    bool ok = rc == SQLITE_OK && fill(db.get());
    ok = sqlite3_close(db.release()) == SQLITE_OK && ok;
    ok = ok && Rename(scratch, file);
    if (!ok) {
        RemoveScratch(scratch);
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool CreateEmpty(const fs::path& file) {
    return BuildInPlace(file, [](sqlite3* db) { return Exec(db, kSchema) == SQLITE_OK; });
}

// A consistent copy of an open database (its log included) through SQLite's online backup.
bool CopyDatabase(sqlite3* from, const fs::path& to) {
    return BuildInPlace(to, [from](sqlite3* db) {
        sqlite3_backup* backup = sqlite3_backup_init(db, "main", from, "main");
        if (!backup) return false;
        const int rc = sqlite3_backup_step(backup, -1);
        if (sqlite3_backup_finish(backup) != SQLITE_OK || rc != SQLITE_DONE) return false;
        // The copy would keep the source's WAL mark; a plain file leaves no log files beside it when read.
        return Exec(db, "PRAGMA journal_mode = DELETE") == SQLITE_OK;
    });
}

// Puts the backup in place of the save, or an empty save when the backup is missing or unusable.
std::optional<Opened> Recover(const fs::path& save, const fs::path& backup) {
    Inspected copy = Inspect(backup);
    if (copy.health == Health::Good) {
        if (!CopyDatabase(copy.db.get(), save)) return std::nullopt;
        return Opened::Restored;
    }
    // An unreadable backup is set aside as well: the empty save's backup must not overwrite it.
    if (copy.health != Health::Missing && !SetAside(backup)) return std::nullopt;
    if (!CreateEmpty(save)) return std::nullopt;
    return Opened::RestoredEmpty;
}

// Decides how the save is found and leaves a good save file in place, or gives nothing when it cannot.
std::optional<Opened> PrepareSave(const fs::path& save, const fs::path& backup, Inspected& found) {
    found = Inspect(save);
    switch (found.health) {
        case Health::Good:
            return Opened::Loaded;
        case Health::Unreadable:
            return std::nullopt;
        case Health::Damaged:
            if (!SetAside(save)) return std::nullopt;
            return Recover(save, backup);
        case Health::Missing:
            // A log left without its database would be replayed into a new one: keep it apart.
            if (AnyOf(save) && !SetAside(save)) return std::nullopt;
            if (Exists(backup)) return Recover(save, backup);
            if (!CreateEmpty(save)) return std::nullopt;
            return Opened::Fresh;
    }
    return std::nullopt;
}

// WAL keeps every commit atomic across kills and power loss; NORMAL syncs only at checkpoints, which still
// keeps every committed frame across a killed process and spares each frame an fsync.
bool UseForWriting(sqlite3* db) {
    int rc = SQLITE_OK;
    Statement mode = Prepare(db, "PRAGMA journal_mode = WAL", rc);
    if (rc != SQLITE_OK || sqlite3_step(mode.get()) != SQLITE_ROW) return false;
    const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    if (!name || std::string_view(name) != "wal") return false;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Exec(db, "PRAGMA synchronous = NORMAL") == SQLITE_OK;
}

const char* NoticeOf(Opened how, bool saveWasMissing) {
    switch (how) {
        case Opened::Restored:
            return saveWasMissing ? kNoticeRestoredMissing : kNoticeRestored;
        case Opened::RestoredEmpty:
            return kNoticeRestoredEmpty;
        case Opened::Locked:
            return kNoticeLocked;
        case Opened::Unavailable:
            return kNoticeUnavailable;
        case Opened::Fresh:
        case Opened::Loaded:
            break;
    }
    return "";
}

}  // namespace

bool SameValue(const Value& a, const Value& b) {
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

void BindValue(sqlite3_stmt* statement, int first, const Value& value) {
    sqlite3_bind_int(statement, first, static_cast<int>(value.index()));
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int64(statement, first + 1, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        // The bit pattern: exact, NaN kept (SQLite would store a NaN real as NULL), no locale involved.
        sqlite3_bind_int64(statement, first + 1, std::bit_cast<std::uint32_t>(*real));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text64(statement, first + 1, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
}

SaveFile OpenSave(const fs::path& folder) {
    SaveFile out;
    std::error_code error;
    fs::create_directories(folder, error);
    const auto lock = error ? FolderLock::Result::Failed : out.lock.Take(folder / kLockName);
    if (lock != FolderLock::Result::Held) {
        out.how = lock == FolderLock::Result::Busy ? Opened::Locked : Opened::Unavailable;
        out.notice = NoticeOf(out.how, false);
        return out;
    }
    const fs::path save = folder / kSaveName;
    const fs::path backup = WithSuffix(save, kBackupSuffix);
    const bool saveWasMissing = !Exists(save);
    Inspected ready;
    const std::optional<Opened> how = PrepareSave(save, backup, ready);
    if (how && *how != Opened::Loaded) ready = Inspect(save);
    if (ready.health == Health::Good && UseForWriting(ready.db.get())) {
        out.how = *how;
        out.db = std::move(ready.db);
        out.values = std::move(ready.values);
        if (!CopyDatabase(out.db.get(), backup))
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "save: could not refresh the backup %s",
                        backup.c_str());
    } else {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "save: cannot use %s", save.c_str());
    }
    out.notice = NoticeOf(out.how, saveWasMissing);
    return out;
}

}  // namespace pf::store
