/*
 * Wraps POSIX descriptors for writes that reach the disk: opens, writes and syncs retry when
 * interrupted (EINTR) and keep the strerror text of a failure for reason(). Syncs go through
 * syncDescriptor, which a benchmark switch can turn off and which counts EINVAL as done;
 * SyncedFolder also carries the shared and exclusive flock used around temporary files.
 */
#include "core/io/synced_file.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qm::io {
namespace {

std::atomic<bool> gSyncEnabled{true};

std::string systemReason() {
  return std::strerror(errno);
}

// Some file systems cannot sync a folder (or a file) and say so with EINVAL: there is
// nothing more to wait for there, which is not a failed write.
bool syncDescriptor(int fd) {
  // Relaxed order suffices because the flag is a lone switch guarding no other data.
  if (!gSyncEnabled.load(std::memory_order_relaxed))
    return true;
  return ::fsync(fd) == 0 || errno == EINVAL;
}

} // namespace

void setSyncEnabledForBenchmark(bool enabled) {
  gSyncEnabled = enabled;
}

SyncedFile::SyncedFile(const std::filesystem::path &path, Mode mode) {
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC);
  do
    fd_ = ::open(path.c_str(), flags, 0666);
  while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0)
    reason_ = systemReason();
}

SyncedFile::~SyncedFile() {
  if (fd_ >= 0)
    ::close(fd_);
}

// Returns false so that callers can write return failed(); errno must still hold the failing
// call's value.
bool SyncedFile::failed() {
  reason_ = systemReason();
  return false;
}

bool SyncedFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR)
        continue;
      return failed();
    }
    // A short write leaves the rest for the next round, e.g. 10 of 30 bytes written leaves 20.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool SyncedFile::sync() {
  while (!syncDescriptor(fd_))
    if (errno != EINTR)
      return failed();
  return true;
}

bool SyncedFile::close() {
  const int fd = fd_;
  fd_ = -1;
  // Linux releases the descriptor even when close fails; it must not be closed twice.
  return ::close(fd) == 0 || errno == EINTR || failed();
}

bool syncWrittenFile(const std::filesystem::path &path, std::string *reason) {
  int fd;
  do
    fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  while (fd < 0 && errno == EINTR);
  // For any other error, the comma expression sets reason and yields false, so reason must not be
  // null then.
  if (fd < 0)
    return errno == ENOENT || (*reason = systemReason(), false);
  bool synced = true;
  while (!syncDescriptor(fd)) {
    if (errno != EINTR) {
      *reason = systemReason();
      synced = false;
      break;
    }
  }
  ::close(fd);
  return synced;
}

SyncedFolder::SyncedFolder(const std::filesystem::path &folder) {
  // An empty path, as parent_path gives for a bare file name, means the current folder.
  const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
  do
    fd_ = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  while (fd_ < 0 && errno == EINTR);
  if (fd_ < 0)
    reason_ = systemReason();
}

SyncedFolder::~SyncedFolder() {
  if (fd_ >= 0)
    ::close(fd_);
}

bool SyncedFolder::lockShared() {
  int done;
  do
    done = ::flock(fd_, LOCK_SH);
  while (done != 0 && errno == EINTR);
  return done == 0;
}

bool SyncedFolder::tryLockAlone() {
  return ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

bool SyncedFolder::sync() {
  while (!syncDescriptor(fd_)) {
    if (errno != EINTR) {
      reason_ = systemReason();
      return false;
    }
  }
  return true;
}

} // namespace qm::io
