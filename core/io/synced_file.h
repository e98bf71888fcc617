#pragma once
// Writes that are on the disk before the call returns. A booked cheque must outlive a power
// cut, not only a crash of the program, and the standard streams cannot ask the system to
// write a file out (fsync); these hold POSIX file descriptors instead.
#include <filesystem>
#include <string>
#include <string_view>

namespace qm::io {

// One file open for writing. Each call says whether it worked; reason() says why not.
class SyncedFile {
public:
  enum class Mode {
    Replace, // created, or emptied when it exists
    Append,  // created when missing, written at its end
  };
  SyncedFile(const std::filesystem::path &path, Mode mode);
  ~SyncedFile();
  SyncedFile(const SyncedFile &) = delete;
  SyncedFile &operator=(const SyncedFile &) = delete;

  bool isOpen() const { return fd_ >= 0; }
  // Every byte, however the system splits the write.
  bool write(std::string_view bytes);
  // The file's bytes and size are on the disk (fsync).
  bool sync();
  // A late write error can show only here.
  bool close();
  const std::string &reason() const { return reason_; }

private:
  bool failed();
  int fd_ = -1;
  std::string reason_;
};

// A folder held open, to sync it after a name in it changed (a file created or renamed is
// found after a power cut only once its folder is on the disk too), and to lock it: rewrites
// hold it shared while their temporary file exists, and clearing away the temporary files of
// rewrites that were cut off holds it alone, so it never takes one that is still being written.
class SyncedFolder {
public:
  explicit SyncedFolder(const std::filesystem::path &folder);
  ~SyncedFolder();
  SyncedFolder(const SyncedFolder &) = delete;
  SyncedFolder &operator=(const SyncedFolder &) = delete;

  bool isOpen() const { return fd_ >= 0; }
  // Waits while the folder is held alone. False when the file system cannot lock.
  bool lockShared();
  // Does not wait: false when anyone holds the folder.
  bool tryLockAlone();
  bool sync();
  const std::string &reason() const { return reason_; }

private:
  int fd_ = -1;
  std::string reason_;
};

// Syncs a file written earlier through another descriptor (a rename put it in place since).
// A file gone since is nothing to sync. False, with `reason` set, when the sync failed.
bool syncWrittenFile(const std::filesystem::path &path, std::string *reason);

// Benchmark seam: with syncing off, sync() does nothing, so that a benchmark can measure what
// the syncs cost in the same run. The program never turns it off.
void setSyncEnabledForBenchmark(bool enabled);

} // namespace qm::io
