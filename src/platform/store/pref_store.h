// The game's typed key/value preferences, kept in one database file and read wholly into memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pf {

// How the save was found when the store opened.
enum class Opened {
    Fresh,       // no save yet: the store starts empty
    Loaded,      // the save was read as it was left
    Restored,    // the save was damaged or missing: set aside, and the newest good copy took its place
    Behind,      // the save had lost commits (its log) that its newest copy holds: set aside, the copy used
    LostRecent,  // the save had lost its last commits (its log) and no copy holds them: read as it is
    RestoredEmpty,  // the save was damaged and no usable copy existed: the store starts empty
    Locked,         // another running game holds the folder: the save is read, writes stay in memory
    ReadOnly,       // the folder or save cannot be written: the save is read, writes stay in memory
    Unavailable,    // the save cannot be read or made (I/O, permissions): values live in memory only
};

// Typed preferences (32-bit int, 32-bit float, text) by key. Writes land in memory at once; Commit() writes
// every change since the last commit as one transaction, so a frame's changes are saved whole or not at all.
//
// The save is `save.db` in the given folder. KeepCopy() writes the values to `save.db.bak` and `save.db.bak2`
// in turn, so one of them is always whole. A damaged save, or one that has lost commits that a copy holds, is
// renamed to `save.db.damaged-<n>` (never overwritten or deleted) and replaced by the newest good copy.
// `save.lock` is held for the store's lifetime so that a second game on the same folder cannot write; it
// also remembers the generation of the last commit, so that a save whose log was lost is told.
class PrefStore {
  public:
    explicit PrefStore(const std::filesystem::path& folder);
    // Commits what is pending, then closes the file and releases the folder.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    Opened opened() const;
    // What the player should be told about the opening (every state but Fresh and Loaded) and what was added
    // to it since; else "".
    const std::string& openNotice() const;
    // Adds a line to the opening's notice (values found damaged and mended, told with the rest).
    void AddNotice(std::string_view line);
    // False when nothing that is written can reach the file (Locked, ReadOnly, Unavailable).
    bool saving() const;

    // The text stored for the key in each good copy found at opening, newest first (a copy may hold it as
    // another type, or not at all): where a damaged value is looked for again.
    std::vector<std::string> EarlierTexts(std::string_view key) const;
    // Every key held now, and every key of the newest good copy found at opening.
    std::vector<std::string> Keys() const;
    std::vector<std::string> NewestCopyKeys() const;
    // Keeps the values as they are now in `save.db.damaged-<n>`, before damaged ones are mended.
    bool SetAsideValues();
    // Checkpoints the log into the file and writes the committed values to the older copy. Does nothing
    // (false) while a commit is pending or nothing can be saved.
    bool KeepCopy();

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
