#include "platform/store/save_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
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
// The two copies, written in turn while the game is played; the first keeps the name of older installs.
constexpr std::array<std::string_view, 2> kCopySuffixes = {".bak", ".bak2"};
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
// The generation row; saves made before it existed get it when first opened for writing (and read as 0).
constexpr char kStampSchema[] =
    "CREATE TABLE IF NOT EXISTS stamp(generation INTEGER NOT NULL) STRICT;"
    "INSERT INTO stamp SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM stamp);";
constexpr char kInsertRow[] = "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
static_assert(kApplicationId == 1179801939);

constexpr int kIntKind = 0;
constexpr int kFloatKind = 1;
constexpr int kTextKind = 2;
// The type tag written is the variant's index, so the two must agree.
static_assert(std::is_same_v<std::variant_alternative_t<kIntKind, Value>, std::int32_t>);
static_assert(std::is_same_v<std::variant_alternative_t<kFloatKind, Value>, float>);
static_assert(std::is_same_v<std::variant_alternative_t<kTextKind, Value>, std::string>);

constexpr char kNoticeRestored[] = "存档损坏，已换成几分钟前的备份，就当时光倒流了一小会儿";
constexpr char kNoticeRestoredMissing[] = "存档不见了，已换成几分钟前的备份";
constexpr char kNoticeBehind[] = "存档的日志丢了，已换成更新的备份，只少了几分钟的进度";
constexpr char kNoticeLostRecent[] = "存档的日志丢了，最后几分钟的进度没能留下";
constexpr char kNoticeRestoredEmpty[] = "存档损坏，也没有能用的备份，只好从头再来";
constexpr char kNoticeLocked[] = "游戏已在运行，存档被占用，这边的进度不会保存";
constexpr char kNoticeReadOnly[] = "存档文件夹不能写入：能接着玩，但这次的进度不会保存";
constexpr char kNoticeUnavailable[] = "存档打不开，这次的进度存不下来";

enum class Health { Good, Missing, Damaged, Unreadable };

struct Inspected {
    Health health = Health::Missing;
    Db db;
    Values values;
    std::uint64_t generation = 0;
};

// How a file is opened for inspection: to be written, or only read (a copy, a locked or read-only save).
enum class Access { Write, Read };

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

// The file behind the first free `<name>.damaged-<n>`.
fs::path FreeSetAsideName(const fs::path& file) {
    for (int n = 1; n <= kMaxSetAside; ++n) {
        const fs::path target = WithSuffix(file, std::string(kDamagedSuffix) + std::to_string(n));
        if (!AnyOf(target)) return target;
    }
    return {};
}

// Moves a file and its companions to the first free `<name>.damaged-<n>`; nothing is overwritten.
bool SetAside(const fs::path& file) {
    const fs::path target = FreeSetAsideName(file);
    if (target.empty()) return false;
    if (Exists(file) && !Rename(file, target)) return false;
    for (auto companion : kCompanions) {
        const fs::path from = WithSuffix(file, companion);
        if (Exists(from) && !Rename(from, WithSuffix(target, companion))) return false;
    }
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "save: set aside %s as %s", file.c_str(), target.c_str());
    SyncFolder(file.parent_path());
    return true;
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

// The generation row of a file; 0 for a file made before the row existed.
std::uint64_t ReadGeneration(sqlite3* db) {
    int rc = SQLITE_OK;
    const auto generation = QueryInt(db, "SELECT generation FROM stamp", rc);
    return generation && *generation > 0 ? static_cast<std::uint64_t>(*generation) : 0;
}

// A file name as an SQLite URI that opens it as a file that nothing changes: a save in a folder that cannot
// be written has no log beside it to be read, and SQLite could not make the log's index there.
std::string ImmutableUri(const fs::path& file) {
    std::string uri = "file:";
    for (char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

Db OpenForReading(const fs::path& file, int& rc) {
    Db db = OpenDb(file, SQLITE_OPEN_READONLY, rc);
    if (rc == SQLITE_OK && QueryInt(db.get(), "PRAGMA schema_version", rc) && rc == SQLITE_OK) return db;
    db.reset();
    return OpenDb(ImmutableUri(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, rc);
}

// Opens a save candidate and reads it whole; the connection is kept only when the file is good.
Inspected Inspect(const fs::path& file, Access access = Access::Write) {
    Inspected out;
    if (!Exists(file)) return out;
    int rc = SQLITE_OK;
    out.db = access == Access::Write ? OpenDb(file, SQLITE_OPEN_READWRITE, rc) : OpenForReading(file, rc);
    out.health = rc == SQLITE_OK ? Health::Good : HealthOf(rc);
    if (out.health != Health::Good) return {out.health, nullptr, {}, 0};
    // A file that turns out damaged must be set aside as it was: no checkpoint may write into it on close.
    sqlite3_db_config(out.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(out.db.get(), kBusyWaitMs);
    for (auto step : {QuickCheck, CheckIdentity}) {
        out.health = step(out.db.get());
        if (out.health != Health::Good) return {out.health, nullptr, {}, 0};
    }
    out.health = LoadValues(out.db.get(), out.values);
    if (out.health != Health::Good) return {out.health, nullptr, {}, 0};
    out.generation = ReadGeneration(out.db.get());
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

// A whole save file of the given values and generation. It is written without a journal, as the file is a
// scratch copy until it is complete and synced (synchronous FULL syncs at the commit).
bool WriteValues(const fs::path& file, const Values& values, std::uint64_t generation) {
    return BuildInPlace(file, [&](sqlite3* db) {
        if (Exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = FULL;") != SQLITE_OK) return false;
        if (Exec(db, kSchema) != SQLITE_OK || Exec(db, kStampSchema) != SQLITE_OK) return false;
        int rc = SQLITE_OK;
        Statement insert = Prepare(db, kInsertRow, rc);
        if (rc != SQLITE_OK) return false;
        Statement stamp = Prepare(db, kStampUpdate, rc);
        if (rc != SQLITE_OK || Exec(db, "BEGIN") != SQLITE_OK) return false;
        for (const auto& [key, value] : values) {
            sqlite3_bind_text64(insert.get(), 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
            BindValue(insert.get(), 2, value);
            rc = RunToEnd(insert.get());
            if (rc != SQLITE_OK) break;
        }
        sqlite3_bind_int64(stamp.get(), 1, static_cast<sqlite3_int64>(generation));
        if (rc == SQLITE_OK) rc = RunToEnd(stamp.get());
        return rc == SQLITE_OK && Exec(db, "COMMIT") == SQLITE_OK;
    });
}

bool CreateEmpty(const fs::path& file) { return WriteValues(file, {}, 0); }

fs::path CopyFile(const fs::path& save, int index) {
    return WithSuffix(save, kCopySuffixes[static_cast<std::size_t>(index)]);
}

// The two copies as found: their health, and the values of the good ones.
struct Copies {
    std::array<Inspected, kCopySuffixes.size()> found;
    // The index of the newest good copy, or -1.
    int Newest() const {
        int newest = -1;
        for (int i = 0; i < static_cast<int>(found.size()); ++i)
            if (found[i].health == Health::Good &&
                (newest < 0 || found[i].generation > found[newest].generation))
                newest = i;
        return newest;
    }
    // The copy to write next: a missing or unusable one first, then the older.
    int Older() const {
        for (int i = 0; i < static_cast<int>(found.size()); ++i)
            if (found[i].health != Health::Good) return i;
        return found[0].generation <= found[1].generation ? 0 : 1;
    }
};

Copies InspectCopies(const fs::path& save) {
    Copies copies;
    for (int i = 0; i < static_cast<int>(kCopySuffixes.size()); ++i) {
        copies.found[i] = Inspect(CopyFile(save, i), Access::Read);
        copies.found[i].db.reset();  // only the values are kept
    }
    return copies;
}

// Puts the newest good copy in place of the save, or an empty save when no copy is usable.
std::optional<Opened> Recover(const fs::path& save, Copies& copies) {
    if (const int newest = copies.Newest(); newest >= 0) {
        const Inspected& copy = copies.found[newest];
        if (!WriteValues(save, copy.values, copy.generation)) return std::nullopt;
        return Opened::Restored;
    }
    // Unreadable copies are set aside as well: the copies of the empty save must not overwrite them.
    for (int i = 0; i < static_cast<int>(kCopySuffixes.size()); ++i) {
        if (copies.found[i].health == Health::Missing) continue;
        if (!SetAside(CopyFile(save, i))) return std::nullopt;
        copies.found[i].health = Health::Missing;
    }
    if (!CreateEmpty(save)) return std::nullopt;
    return Opened::RestoredEmpty;
}

// What is known besides the save itself when it is opened.
struct Witnesses {
    Copies copies;
    std::optional<std::uint64_t> recorded;  // the generation of the last commit, as the lock file holds it
};

bool SameValues(const Values& a, const Values& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && SameValue(x.second, y.second);
           });
}

// A good save whose generation is below its newest copy's has lost commits that the copy still holds; below
// the lock's record, it has lost commits that no copy holds. One of the same generation as its newest copy
// (as every quit leaves it) must hold the same values: a row that differs was damaged on disk (a flipped
// bit that renamed a key or changed a value), and the copy is taken whole.
std::optional<Opened> CheckGeneration(const fs::path& save, Inspected& found, Witnesses& known) {
    const int newest = known.copies.Newest();
    const Inspected* copy = newest >= 0 ? &known.copies.found[newest] : nullptr;
    const bool behind = copy && copy->generation > found.generation;
    // Saves made before the generation row all read 0, and so do their copies, which may well differ.
    const bool differs = copy && found.generation > 0 && copy->generation == found.generation &&
                         !SameValues(copy->values, found.values);
    if (behind || differs) {
        found.db.reset();
        if (!SetAside(save)) return std::nullopt;
        if (!Recover(save, known.copies)) return std::nullopt;
        return behind ? Opened::Behind : Opened::Restored;
    }
    if (known.recorded && *known.recorded > found.generation) return Opened::LostRecent;
    return Opened::Loaded;
}

// Decides how the save is found and leaves a good save file in place, or gives nothing when it cannot.
std::optional<Opened> PrepareSave(const fs::path& save, Witnesses& known, Inspected& found) {
    found = Inspect(save);
    switch (found.health) {
        case Health::Good:
            return CheckGeneration(save, found, known);
        case Health::Unreadable:
            return std::nullopt;
        case Health::Damaged:
            if (!SetAside(save)) return std::nullopt;
            return Recover(save, known.copies);
        case Health::Missing:
            // A log left without its database would be replayed into a new one: keep it apart.
            if (AnyOf(save) && !SetAside(save)) return std::nullopt;
            if (known.copies.Newest() >= 0) return Recover(save, known.copies);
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
    return Exec(db, "PRAGMA synchronous = NORMAL") == SQLITE_OK && Exec(db, kStampSchema) == SQLITE_OK;
}

const char* NoticeOf(Opened how, bool saveWasMissing) {
    switch (how) {
        case Opened::Restored:
            return saveWasMissing ? kNoticeRestoredMissing : kNoticeRestored;
        case Opened::Behind:
            return kNoticeBehind;
        case Opened::LostRecent:
            return kNoticeLostRecent;
        case Opened::RestoredEmpty:
            return kNoticeRestoredEmpty;
        case Opened::Locked:
            return kNoticeLocked;
        case Opened::ReadOnly:
            return kNoticeReadOnly;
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

namespace {

// Without the lock, or where nothing can be written: the save as it reads now (or its newest copy when it
// is damaged), for play in memory only.
void OpenForPlayOnly(SaveFile& out, Opened how) {
    const fs::path save = out.folder / kSaveName;
    Inspected found = Inspect(save, Access::Read);
    Copies copies = InspectCopies(save);
    if (found.health != Health::Good && copies.Newest() >= 0)
        found = std::move(copies.found[copies.Newest()]);
    // A second game is told as such whatever it could read; a folder that cannot be written is only worth
    // playing from when it holds a save.
    out.how = how == Opened::Locked || found.health == Health::Good ? how : Opened::Unavailable;
    out.values = std::move(found.values);
    out.generation = found.generation;
    out.notice = NoticeOf(out.how, false);
}

void KeepEarlier(SaveFile& out, Copies& copies) {
    std::vector<Inspected*> good;
    for (auto& copy : copies.found)
        if (copy.health == Health::Good) good.push_back(&copy);
    std::sort(good.begin(), good.end(), [](auto* a, auto* b) { return a->generation > b->generation; });
    if (!good.empty() && good.front()->generation == out.generation) out.copied = out.generation;
    for (Inspected* copy : good) out.earlier.push_back(std::move(copy->values));
    out.nextCopy = copies.Older();
}

}  // namespace

SaveFile OpenSave(const fs::path& folder) {
    SaveFile out;
    out.folder = folder;
    std::error_code error;
    fs::create_directories(folder, error);
    const auto lock = error ? FolderLock::Result::Failed : out.lock.Take(folder / kLockName);
    if (lock != FolderLock::Result::Held) {
        OpenForPlayOnly(out, lock == FolderLock::Result::Busy ? Opened::Locked : Opened::ReadOnly);
        return out;
    }
    const fs::path save = folder / kSaveName;
    const bool saveWasMissing = !Exists(save);
    Witnesses known{InspectCopies(save), out.lock.Recorded()};
    Inspected ready;
    const std::optional<Opened> how = PrepareSave(save, known, ready);
    if (how && *how != Opened::Loaded && *how != Opened::LostRecent) ready = Inspect(save);
    if (!how || ready.health != Health::Good || !UseForWriting(ready.db.get())) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "save: cannot write %s, reading it only", save.c_str());
        ready.db.reset();
        out.lock = FolderLock();
        OpenForPlayOnly(out, Opened::ReadOnly);
        return out;
    }
    out.how = *how;
    out.db = std::move(ready.db);
    out.values = std::move(ready.values);
    out.generation = ready.generation;
    // What the lock remembers now agrees with the file, so a loss is told once.
    out.lock.Record(out.generation);
    KeepEarlier(out, known.copies);
    out.notice = NoticeOf(out.how, saveWasMissing);
    return out;
}

bool KeepCopy(SaveFile& file) {
    if (!file.db) return false;
    // The log's frames go into the file, so the file alone holds the whole save and the log starts empty.
    sqlite3_wal_checkpoint_v2(file.db.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (file.copied == file.generation) return true;
    const fs::path copy = CopyFile(file.folder / kSaveName, file.nextCopy);
    if (!WriteValues(copy, file.values, file.generation)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "save: could not write the copy %s", copy.c_str());
        return false;
    }
    file.nextCopy = (file.nextCopy + 1) % static_cast<int>(kCopySuffixes.size());
    file.copied = file.generation;
    return true;
}

bool SetAsideValues(const SaveFile& file) {
    const fs::path target = FreeSetAsideName(file.folder / kSaveName);
    if (target.empty() || !file.db) return false;
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "save: kept the values as found in %s", target.c_str());
    return WriteValues(target, file.values, file.generation);
}

}  // namespace pf::store
