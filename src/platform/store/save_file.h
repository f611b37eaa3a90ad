// Finding, checking, setting aside and restoring the save file, and the typed rows it holds.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <variant>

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
    Db db;  // null when Locked or Unavailable
    Values values;
};

// Takes the folder's lock, checks the save and recovers it when needed, then makes the start's backup.
SaveFile OpenSave(const std::filesystem::path& folder);

}  // namespace pf::store
