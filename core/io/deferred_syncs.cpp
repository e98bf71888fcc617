/*
 * Keeps a per-thread stack of DeferredSyncs: each new one becomes current and its destructor
 * restores the one before, so they must end in reverse order of creation; takeWritten consults
 * only the current one.
 */
#include "core/io/deferred_syncs.h"

#include "core/io/synced_file.h"

#include <algorithm>

namespace qm::io {
namespace {
namespace fs = std::filesystem;

thread_local DeferredSyncs *gOpenDeferral = nullptr;

void addOnce(std::vector<fs::path> &paths, const fs::path &path) {
  if (std::find(paths.begin(), paths.end(), path) == paths.end())
    paths.push_back(path);
}

} // namespace

DeferredSyncs::DeferredSyncs() : outer_(gOpenDeferral) {
  gOpenDeferral = this;
}

DeferredSyncs::~DeferredSyncs() {
  syncAll();
  gOpenDeferral = outer_;
}

void DeferredSyncs::add(const fs::path &file) {
  // Paths are compared after lexical normalisation, so a/./b and a/b match, but a relative and an
  // absolute path to the same file do not.
  addOnce(files_, file.lexically_normal());
}

bool DeferredSyncs::takeWritten(const fs::path &file) {
  if (gOpenDeferral == nullptr)
    return false;
  auto &held = *gOpenDeferral;
  const fs::path normal = file.lexically_normal();
  if (std::find(held.files_.begin(), held.files_.end(), normal) == held.files_.end())
    return false;
  addOnce(held.written_, normal);
  return true;
}

bool DeferredSyncs::syncAll(std::string *error) {
  std::vector<fs::path> folders;
  bool synced = true;
  const auto fail = [&](const std::string &text) {
    if (error != nullptr && synced)
      *error = text;
    synced = false;
  };
  // Files first, then each distinct folder once: three written files of one folder cost one folder
  // sync; error keeps the first failure.
  for (const auto &file : written_) {
    addOnce(folders, file.parent_path());
    std::string reason;
    if (!syncWrittenFile(file, &reason))
      fail("Cannot write " + file.string() + " out to the disk: " + reason);
  }
  for (const auto &folder : folders) {
    SyncedFolder held(folder);
    if (!held.isOpen() || !held.sync())
      fail("Cannot write the folder " + folder.string() + " out to the disk: " + held.reason());
  }
  written_.clear();
  files_.clear();
  return synced;
}

} // namespace qm::io
