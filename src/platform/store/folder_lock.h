// An exclusive advisory lock on a file, held until the object is destroyed.
#pragma once

#include <filesystem>

namespace pf::store {

// Whole-file flock(): other processes, and other opens in this one, are refused while it is held.
class FolderLock {
  public:
    enum class Result { Held, Busy, Failed };

    FolderLock() = default;
    ~FolderLock();
    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;

    Result Take(const std::filesystem::path& file);

  private:
    void Release();
    int fd_ = -1;
};

}  // namespace pf::store
