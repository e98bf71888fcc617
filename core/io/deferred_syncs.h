#pragma once
// A run of bookings guarded by one journal need not wait for the disk at every write of its
// data files: the journal, on the disk before each booking's writes, lets the next opening
// redo whatever a power cut lost of them. While a DeferredSyncs is alive, the appends and
// rewrites of this thread to the files handed to it leave their syncs (the file's and its
// folder's) to syncAll(), which syncs each written file and its folder once.
#include <filesystem>
#include <string>
#include <vector>

namespace qm::io {

class DeferredSyncs {
public:
  DeferredSyncs();
  // Syncs what is still pending.
  ~DeferredSyncs();
  DeferredSyncs(const DeferredSyncs &) = delete;
  DeferredSyncs &operator=(const DeferredSyncs &) = delete;

  // The writes to `file` leave their syncs to syncAll() from now on.
  void add(const std::filesystem::path &file);
  // Syncs every file written since the last call, then their folders, and hands every file
  // back to the writers' own syncs until add() is called again. False, with `error` set, when
  // one could not be synced.
  bool syncAll(std::string *error = nullptr);

  // For the writers: true when a DeferredSyncs of this thread takes over the syncs of `file`,
  // which was just written.
  static bool takeWritten(const std::filesystem::path &file);

private:
  DeferredSyncs *outer_;
  std::vector<std::filesystem::path> files_;
  std::vector<std::filesystem::path> written_;
};

} // namespace qm::io
