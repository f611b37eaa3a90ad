#include "platform/store/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <utility>

namespace pf::store {

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

FolderLock::Result FolderLock::Take(const std::filesystem::path& file) {
    Release();
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return Result::Failed;
    // flock() rather than fcntl(): its lock belongs to this open, so a second store in the same process is
    // refused too, and closing some other descriptor of the file cannot drop it.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? Result::Busy : Result::Failed;
    }
    fd_ = fd;
    return Result::Held;
}

namespace {
// The generation as fixed-width decimal text, so that a shorter number never leaves digits of a longer one.
constexpr int kRecordDigits = 20;
}  // namespace

std::optional<std::uint64_t> FolderLock::Recorded() const {
    if (fd_ < 0) return std::nullopt;
    char text[kRecordDigits + 1] = {};
    if (::pread(fd_, text, kRecordDigits, 0) != kRecordDigits) return std::nullopt;
    std::uint64_t generation = 0;
    const auto [end, error] = std::from_chars(text, text + kRecordDigits, generation);
    if (error != std::errc() || end != text + kRecordDigits) return std::nullopt;
    return generation;
}

void FolderLock::Record(std::uint64_t generation) {
    if (fd_ < 0) return;
    char text[kRecordDigits + 2];
    std::snprintf(text, sizeof text, "%0*llu\n", kRecordDigits, static_cast<unsigned long long>(generation));
    if (::pwrite(fd_, text, kRecordDigits + 1, 0) != kRecordDigits + 1) return;  // only a check is lost
}

void FolderLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace pf::store
