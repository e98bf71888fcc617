/*
 * Takes an exclusive flock on a file, polling without blocking until the patience runs out; the
 * lock lives with the descriptor, so closing the descriptor releases it.
 */
#include "core/io/file_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace qm::io {
namespace {

constexpr std::chrono::milliseconds kRetryEvery{25};

} // namespace

std::optional<FileLock> FileLock::take(const std::filesystem::path &file,
                                       std::chrono::milliseconds patience) {
  int fd;
  do
    fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  while (fd < 0 && errno == EINTR);
  if (fd < 0)
    return FileLock(-1);
  // Example: a patience of 100 ms allows about five tries, at 0, 25, 50, 75 and 100 ms.
  const auto until = std::chrono::steady_clock::now() + patience;
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
      return FileLock(fd);
    if (errno != EWOULDBLOCK && errno != EINTR) {
      ::close(fd);
      return FileLock(-1);
    }
    if (std::chrono::steady_clock::now() >= until) {
      ::close(fd);
      return std::nullopt;
    }
    std::this_thread::sleep_for(kRetryEvery);
  }
}

// The source is left at -1 so that only one object closes the descriptor.
FileLock::FileLock(FileLock &&other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileLock &FileLock::operator=(FileLock &&other) noexcept {
  if (this != &other) {
    if (fd_ >= 0)
      ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FileLock::~FileLock() {
  if (fd_ >= 0)
    ::close(fd_);
}

} // namespace qm::io
