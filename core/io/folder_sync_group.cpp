/*
 * Keeps a per-thread stack of groups; takeFolder hands a folder to the innermost one, which
 * finish() or the destructor then syncs, once per distinct path as given.
 */
#include "core/io/folder_sync_group.h"

#include "core/io/synced_file.h"

#include <algorithm>

namespace qm::io {
namespace {

thread_local FolderSyncGroup *gOpenGroup = nullptr;

} // namespace

FolderSyncGroup::FolderSyncGroup() : outer_(gOpenGroup) {
  gOpenGroup = this;
}

FolderSyncGroup::~FolderSyncGroup() {
  if (!finished_)
    finish();
  gOpenGroup = outer_;
}

bool FolderSyncGroup::takeFolder(const std::filesystem::path &folder) {
  if (gOpenGroup == nullptr)
    return false;
  auto &folders = gOpenGroup->folders_;
  if (std::find(folders.begin(), folders.end(), folder) == folders.end())
    folders.push_back(folder);
  return true;
}

bool FolderSyncGroup::finish(std::string *error) {
  // Marked first, so the destructor does not sync again even when this call fails.
  finished_ = true;
  bool synced = true;
  for (const auto &folder : folders_) {
    SyncedFolder held(folder);
    if (held.isOpen() && held.sync())
      continue;
    // Only the first failed folder's text is kept.
    if (error != nullptr && synced)
      *error = "Cannot write the folder " + folder.string() + " out to the disk: " + held.reason();
    synced = false;
  }
  folders_.clear();
  return synced;
}

} // namespace qm::io
