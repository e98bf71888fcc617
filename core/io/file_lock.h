#pragma once
// A lock that one process at a time holds on a file, for as long as its holder lives. The
// system lets it go when the process ends, however it ends, so a killed run never leaves it
// held.
#include <chrono>
#include <filesystem>
#include <optional>

namespace qm::io {

class FileLock {
public:
  // The lock on `file` (made when missing), tried until `patience` has passed; none while
  // another holds it still. Where the file cannot be made or the file system cannot lock (a
  // read-only folder), the lock holds nothing and is given: there nobody writes either.
  static std::optional<FileLock> take(const std::filesystem::path &file,
                                      std::chrono::milliseconds patience);

  FileLock(FileLock &&other) noexcept;
  FileLock &operator=(FileLock &&other) noexcept;
  FileLock(const FileLock &) = delete;
  FileLock &operator=(const FileLock &) = delete;
  ~FileLock();

private:
  explicit FileLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

} // namespace qm::io
