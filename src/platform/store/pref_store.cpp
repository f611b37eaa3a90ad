/*
 * Keeps typed preferences in an in-memory map and writes the changes to SQLite in batches. Reads
 * are answered from the map alone; a write updates it, takes a new change stamp and marks the key
 * as unsaved. Commit() then turns the marks into one transaction, together with the save's next
 * generation number, and clears them only on success. Without a usable database the same calls
 * still work on the map, but nothing reaches the disk.
 */
#include "platform/store/pref_store.h"

#include <SDL.h>

#include <atomic>
#include <set>
#include <utility>

#include "platform/store/save_file.h"

namespace pf {

namespace {

constexpr char kUpsert[] = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)";
constexpr char kErase[] = "DELETE FROM prefs WHERE key = ?1";
constexpr char kClear[] = "DELETE FROM prefs";
// IMMEDIATE takes the write lock at the start, so a conflict with another writer shows before any
// row is changed.
constexpr char kBegin[] = "BEGIN IMMEDIATE";
constexpr char kCommit[] = "COMMIT";
// Setting a cap below the current size sets it to the current size: nothing may grow.
constexpr char kCapped[] = "PRAGMA max_page_count = 1";

// The retry promised to the player is simply the next Commit() call; no timer is set here.
constexpr char kNoticeFull[] = "存储空间满了，存档没写进去，腾出地方后会自动重试";
constexpr char kNoticeWriteFailed[] = "存档写入失败，稍后自动重试";

void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // The length is passed because a string_view need not end in a null, and SQLITE_TRANSIENT
    // makes SQLite copy the bytes, so the key may go away after this call.
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Matches the stored type exactly, with no conversion: a key holding the int 5 gives nothing when
// asked for as a float.
template <typename T>
std::optional<T> Typed(const store::Values& values, std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    return std::nullopt;
}

}  // namespace

// Change stamps are drawn from one count for every store, so a store opened where another stood never
// repeats a stamp that a reader kept.
namespace {
std::uint64_t NextChange() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}
}  // namespace

struct PrefStore::Impl {
    // Declared before the statements and so destroyed after them, as SQLite wants statements
    // finalized before their connection closes.
    store::SaveFile file;
    store::Statement upsert;
    store::Statement erase;
    store::Statement clear;
    // A frame's changes are one transaction; its two ends are prepared once, as the game commits often.
    store::Statement begin;
    store::Statement commit;
    store::Statement stamp;
    // Holds keys, not values: the value is looked up at commit time, so a key set three times in a
    // frame costs one row write.
    std::set<std::string, std::less<>> dirty;
    bool clearAll = false;
    bool failing = false;
    std::string failure;
    std::uint64_t transactions = 0;
    std::uint64_t changes = NextChange();
    std::optional<std::int64_t> uncappedPages;  // the page limit to return to when the test cap is lifted

    explicit Impl(const std::filesystem::path& folder) : file(store::OpenSave(folder)) {
        if (file.db && !PrepareStatements()) {
            file.db.reset();
            file.how = Opened::Unavailable;
        }
        // Locked and ReadOnly keep their own state and do not count as failing. The failure text
        // is a copy, so lines added to the notice later do not show in it.
        if (!file.db && file.how != Opened::Locked && file.how != Opened::ReadOnly) {
            file.how = Opened::Unavailable;
            failing = true;
            failure = file.notice;
        }
    }

    bool PrepareStatements() {
        int rc = SQLITE_OK;
        for (auto [statement, sql] : {std::pair{&upsert, kUpsert},
                                      {&erase, kErase},
                                      {&clear, kClear},
                                      {&begin, kBegin},
                                      {&commit, kCommit},
                                      {&stamp, store::kStampUpdate}}) {
            *statement = store::Prepare(file.db.get(), sql, rc);
            if (rc != SQLITE_OK) return false;
        }
        return true;
    }

    void Set(std::string_view key, store::Value value) {
        const auto found = file.values.find(key);
        if (found != file.values.end() && store::SameValue(found->second, value)) return;
        if (found != file.values.end()) {
            found->second = std::move(value);
        } else {
            file.values.emplace(std::string(key), std::move(value));
        }
        changes = NextChange();
        // Marked even if the value has come back to what the file holds: 1, then 2, then 1 again
        // still writes a row.
        dirty.emplace(key);
    }

    void Delete(std::string_view key) {
        const auto found = file.values.find(key);
        if (found == file.values.end()) return;
        file.values.erase(found);
        changes = NextChange();
        // The key stays marked after leaving the map; a marked key with no value is how
        // WriteChange() knows to delete the row.
        dirty.emplace(key);
    }

    void DeleteAll() {
        // Deletes may still be pending when the map is empty, so their marks are left alone here.
        if (file.values.empty()) return;
        file.values.clear();
        changes = NextChange();
        // Earlier marks are moot once the whole table is cleared; keys set from now on are marked
        // afresh and written after the clearing.
        dirty.clear();
        clearAll = true;
    }

    int WriteChange(const std::string& key) {
        const auto found = file.values.find(key);
        sqlite3_stmt* statement = found == file.values.end() ? erase.get() : upsert.get();
        BindKey(statement, key);
        // The erase statement has the key as its only parameter, so nothing more is bound for it.
        if (found != file.values.end()) store::BindValue(statement, 2, found->second);
        return store::RunToEnd(statement);
    }

    int WritePending() {
        sqlite3* db = file.db.get();
        int rc = store::RunToEnd(begin.get());
        // Clearing must come before the single keys: after DeleteAll() and SetInt("a", 1), the
        // other order would delete the new row.
        if (rc == SQLITE_OK && clearAll) rc = store::RunToEnd(clear.get());
        for (auto key = dirty.begin(); rc == SQLITE_OK && key != dirty.end(); ++key) rc = WriteChange(*key);
        // The generation travels in the same transaction as the values. With 7 in memory, 8 is
        // written; after a failure memory still says 7 and the next try writes 8 again.
        sqlite3_bind_int64(stamp.get(), 1, static_cast<sqlite3_int64>(file.generation + 1));
        if (rc == SQLITE_OK) rc = store::RunToEnd(stamp.get());
        if (rc == SQLITE_OK) rc = store::RunToEnd(commit.get());
        // Some errors (a full disk among them) end the transaction by themselves.
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) store::Exec(db, "ROLLBACK");
        return rc;
    }

    void Report(int rc) {
        // Only the first of a run of failures is logged, so this test must come before the flag is
        // set.
        if (!failing)
            SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "save: commit failed (%s), will retry",
                        sqlite3_errstr(rc));
        failing = true;
        // The low byte is SQLite's primary code; extended codes add detail above it.
        // SQLITE_IOERR_WRITE, 778, reduces to 10 and gets the general notice.
        failure = (rc & 0xff) == SQLITE_FULL ? kNoticeFull : kNoticeWriteFailed;
    }

    bool Commit() {
        if (!file.db) {
            // Nothing here can be saved; the values stay in memory for the rest of the run.
            dirty.clear();
            clearAll = false;
            return false;
        }
        if (!clearAll && dirty.empty()) return true;
        // Counted before the outcome is known, so failed attempts count too.
        ++transactions;
        const int rc = WritePending();
        if (rc != SQLITE_OK) {
            // The marks and the clear flag stay as they are, which is what lets the next call
            // write everything again.
            Report(rc);
            return false;
        }
        ++file.generation;
        // Recorded only once the commit is in: a number ahead of the save would look like lost
        // commits at the next opening.
        file.lock.Record(file.generation);
        dirty.clear();
        clearAll = false;
        failing = false;
        failure.clear();
        return true;
    }
};

PrefStore::PrefStore(const std::filesystem::path& folder) : impl_(std::make_unique<Impl>(folder)) {}

PrefStore::~PrefStore() { impl_->Commit(); }

Opened PrefStore::opened() const { return impl_->file.how; }
const std::string& PrefStore::openNotice() const { return impl_->file.notice; }
void PrefStore::AddNotice(std::string_view line) {
    std::string& notice = impl_->file.notice;
    if (!notice.empty()) notice += "\n";
    notice += line;
}
bool PrefStore::saving() const { return impl_->file.db != nullptr; }

// Copies without a text for the key are skipped, so a position in the result does not tell which
// copy it came from.
std::vector<std::string> PrefStore::EarlierTexts(std::string_view key) const {
    std::vector<std::string> texts;
    for (const auto& copy : impl_->file.earlier)
        if (auto text = Typed<std::string>(copy, key)) texts.push_back(std::move(*text));
    return texts;
}
namespace {
std::vector<std::string> KeysOf(const store::Values& values) {
    std::vector<std::string> keys;
    keys.reserve(values.size());
    for (const auto& entry : values) keys.push_back(entry.first);
    return keys;
}
}  // namespace

std::vector<std::string> PrefStore::Keys() const { return KeysOf(impl_->file.values); }
std::vector<std::string> PrefStore::NewestCopyKeys() const {
    const auto& earlier = impl_->file.earlier;
    return earlier.empty() ? std::vector<std::string>{} : KeysOf(earlier.front());
}
bool PrefStore::SetAsideValues() { return store::SetAsideValues(impl_->file); }
// With changes pending, the map is ahead of the file, and a copy would not match a committed
// state.
bool PrefStore::KeepCopy() { return !pending() && store::KeepCopy(impl_->file); }

bool PrefStore::HasKey(std::string_view key) const { return impl_->file.values.contains(key); }
std::optional<std::int32_t> PrefStore::GetInt(std::string_view key) const {
    return Typed<std::int32_t>(impl_->file.values, key);
}
std::optional<float> PrefStore::GetFloat(std::string_view key) const {
    return Typed<float>(impl_->file.values, key);
}
std::optional<std::string> PrefStore::GetString(std::string_view key) const {
    return Typed<std::string>(impl_->file.values, key);
}

void PrefStore::SetInt(std::string_view key, std::int32_t value) { impl_->Set(key, value); }
void PrefStore::SetFloat(std::string_view key, float value) { impl_->Set(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) {
    impl_->Set(key, std::string(value));
}
void PrefStore::DeleteKey(std::string_view key) { impl_->Delete(key); }
void PrefStore::DeleteAll() { impl_->DeleteAll(); }

bool PrefStore::Commit() { return impl_->Commit(); }
// The flag is tested as well because DeleteAll() empties the set of marked keys.
bool PrefStore::pending() const { return impl_->clearAll || !impl_->dirty.empty(); }
bool PrefStore::failing() const { return impl_->failing; }
const std::string& PrefStore::failureNotice() const { return impl_->failure; }
std::uint64_t PrefStore::transactions() const { return impl_->transactions; }
std::uint64_t PrefStore::changes() const { return impl_->changes; }

void PrefStore::CapFileSizeForTesting(bool capped) {
    sqlite3* db = impl_->file.db.get();
    // A repeated call does nothing; otherwise a second capping would remember the lowered limit as
    // the one to return to.
    if (!db || capped == impl_->uncappedPages.has_value()) return;
    int rc = SQLITE_OK;
    if (capped) {
        impl_->uncappedPages = store::QueryInt(db, "PRAGMA max_page_count", rc);
        // If the current limit cannot be read, no cap is set, as there would be nothing to
        // restore.
        if (impl_->uncappedPages) store::Exec(db, kCapped);
        return;
    }
    const std::string lift = "PRAGMA max_page_count = " + std::to_string(*impl_->uncappedPages);
    store::Exec(db, lift.c_str());
    impl_->uncappedPages.reset();
}

}  // namespace pf
