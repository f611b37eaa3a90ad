// The game's typed key/value preferences, kept in one database file and read wholly into memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pf {

// How the save was found when the store opened.
enum class Opened {
    Fresh,          // no save yet: the store starts empty
    Loaded,         // the save was read as it was left
    Restored,       // the save was damaged or missing: set aside, and the last start's backup took its place
    RestoredEmpty,  // the save was damaged and no usable backup existed: the store starts empty
    Locked,         // another running game holds the folder: reads give nothing, writes are dropped
    Unavailable,    // the folder or file cannot be used (I/O, permissions): values live in memory only
};

// Typed preferences (32-bit int, 32-bit float, text) by key. Writes land in memory at once; Commit() writes
// every change since the last commit as one transaction, so a frame's changes are saved whole or not at all.
//
// The save is `save.db` in the given folder. A damaged save is renamed to `save.db.damaged-<n>` (never
// overwritten or deleted) and replaced by `save.db.bak`, the copy made after the last good start.
// `save.lock` is held for the store's lifetime so that a second game on the same folder cannot write.
class PrefStore {
  public:
    explicit PrefStore(const std::filesystem::path& folder);
    // Commits what is pending, then closes the file and releases the folder.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    Opened opened() const;
    // What the player should be told about the opening (Restored, RestoredEmpty, Locked, Unavailable); else
    // "".
    const std::string& openNotice() const;

    bool HasKey(std::string_view key) const;
    // Each getter gives nothing when the key is missing or holds another type.
    std::optional<std::int32_t> GetInt(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;

    // Setting the value (of the same type) that a key already holds changes nothing and leaves nothing
    // pending.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last successful commit in one transaction; with nothing pending it does
    // nothing. A failed commit keeps its changes for the next call. True when the file holds every write
    // (never while Locked or Unavailable).
    bool Commit();
    bool pending() const;
    // True from a failed commit until a later one succeeds (and always while the file is unavailable).
    bool failing() const;
    // A short text for the player while failing(); else "".
    const std::string& failureNotice() const;
    // Transactions started since opening: lets callers check that idle frames cost nothing.
    std::uint64_t transactions() const;
    // A stamp that moves with every write that changes a value (a write of the value already held does not)
    // and is never shared by two stores, so a reader may keep what it worked out until the stamp moves.
    std::uint64_t changes() const;

    // Makes the file unable to grow (true) as a full disk would, or lifts that (false). For tests only.
    void CapFileSizeForTesting(bool capped);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pf
