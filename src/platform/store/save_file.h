// Finding, checking, setting aside and restoring the save file, and the typed rows it holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/folder_lock.h"
#include "platform/store/pref_store.h"
#include "platform/store/sqlite_handle.h"

namespace pf::store {

// A stored value; the alternative's index is the type tag kept beside it in the file.
using Value = std::variant<std::int32_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// Equal type and equal bits (so 0.0f and -0.0f differ, and a NaN equals itself).
bool SameValue(const Value& a, const Value& b);

// Binds a value's type tag and content to parameters `first` and `first + 1`.
void BindValue(sqlite3_stmt* statement, int first, const Value& value);

// A save folder as opened: whatever could be had of the lock, the connection and the values.
struct SaveFile {
    Opened how = Opened::Unavailable;
    std::string notice;
    FolderLock lock;
    Db db;  // null when nothing can be saved (Locked, ReadOnly, Unavailable)
    Values values;
    // Commits made to this save since it was first made; kept in the file, its copies and the lock.
    std::uint64_t generation = 0;
    std::filesystem::path folder;
    // The values of the good copies as found at opening, newest first: where a damaged value is found again.
    std::vector<Values> earlier;
    // Which of the two copy files the next copy replaces (the older one), and the generation last copied.
    int nextCopy = 0;
    std::optional<std::uint64_t> copied;
};

// Takes the folder's lock, checks the save and recovers it when needed. Without the lock, or in a folder
// that cannot be written, the save (or its newest copy) is read for play in memory only.
SaveFile OpenSave(const std::filesystem::path& folder);

// Makes the save's file whole (its log checkpointed into it) and writes the values, as they are in memory, to
// the older of the two copies, so one copy is always whole. False when no copy could be written.
bool KeepCopy(SaveFile& file);

// Writes the values as they are now to the next free `save.db.damaged-<n>`, before damaged values in them
// are mended, so that nothing of what the file held is lost.
bool SetAsideValues(const SaveFile& file);

// Commits the updates of the generation row to the value given.
constexpr char kStampUpdate[] = "UPDATE stamp SET generation = ?1";

}  // namespace pf::store
