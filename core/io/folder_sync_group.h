#pragma once
// A booking rewrites several files of one folder, and each rename is found after a power cut
// only once the folder is on the disk too. Syncing the folder after every file waits for the
// disk as often as there are files; while a group is alive, the rewrites and new files of
// this thread leave their folder's sync to it, and finish() syncs each folder once.
#include <filesystem>
#include <string>
#include <vector>

namespace qm::io {

class FolderSyncGroup {
public:
  FolderSyncGroup();
  // Syncs what finish() was not called for, so that no rename is left unsynced.
  ~FolderSyncGroup();
  FolderSyncGroup(const FolderSyncGroup &) = delete;
  FolderSyncGroup &operator=(const FolderSyncGroup &) = delete;

  // Syncs every folder handed to the group, once each. False, with `error` set, when one
  // could not be synced: its files' new names may not outlive a power cut.
  bool finish(std::string *error = nullptr);

  // For the writers: true when a group of this thread takes the sync of `folder` over.
  static bool takeFolder(const std::filesystem::path &folder);

private:
  FolderSyncGroup *outer_;
  std::vector<std::filesystem::path> folders_;
  bool finished_ = false;
};

} // namespace qm::io
