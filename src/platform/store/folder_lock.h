// An exclusive advisory lock on a file, held until the object is destroyed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace pf::store {

// Whole-file flock(): other processes, and other opens in this one, are refused while it is held.
//
// The locked file also remembers the save's last committed generation. It is written outside the save and
// its log, so a save that opens behind it has lost commits (a log deleted or damaged after a kill).
class FolderLock {
  public:
    enum class Result { Held, Busy, Failed };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;

    Result Take(const std::filesystem::path& file);
    // The generation written by the last Record(), or nothing (a new or older lock file, or none held).
    std::optional<std::uint64_t> Recorded() const;
    // Writes the generation into the held file; no sync, as it only has to outlive a killed process.
    void Record(std::uint64_t generation);

  private:
    void Release();
    int fd_ = -1;
};

}  // namespace pf::store
