/*
 * Lists the per-account files that a backup adds beyond its fixed set, relative to the data
 * folder, and copies them into another folder. For accounts 1 through 5, each account's extras and
 * addresses files are taken when they exist, followed by its archive files sorted by name.
 */
#include "core/settings/added_backup_files.h"

#include "core/app/account_context.h"
#include "core/app/cheque_archive_files.h"
#include "core/app/data_files.h"

#include <algorithm>
#include <system_error>

namespace qm::settings {
namespace fs = std::filesystem;

namespace {

constexpr int kBackedUpAccounts = 5; // as the fixed set

// The files under an account's archive folder, in name order; a copy still being written
// (a hidden temporary) is not one of them.
void addArchive(const fs::path &folder, int account, std::vector<fs::path> &files) {
  const fs::path archive = app::accountArchive(folder, account);
  std::vector<fs::path> found;
  std::error_code error;
  // An error on opening or on stepping ends the walk; files found before it are still sorted and
  // kept.
  for (fs::recursive_directory_iterator it(archive, error), end; !error && it != end;
       it.increment(error))
    if (!it->path().filename().string().starts_with(".") && it->is_regular_file(error))
      found.push_back(it->path().lexically_relative(folder));
  std::sort(found.begin(), found.end());
  files.insert(files.end(), found.begin(), found.end());
}

} // namespace

std::vector<fs::path> addedBackupFiles(const fs::path &folder) {
  std::vector<fs::path> files;
  for (int n = 1; n <= kBackedUpAccounts; ++n) {
    const auto names = app::AccountFiles::forNumber(n);
    for (const auto *name : {&names.extras, &names.addresses})
      if (app::fileExists(folder / *name))
        files.emplace_back(*name);
    addArchive(folder, n, files);
  }
  return files;
}

void copyAddedFiles(const fs::path &from, const fs::path &to, std::vector<std::string> &failed) {
  for (const auto &file : addedBackupFiles(from)) {
    std::error_code error;
    // The folder error is not checked; only a copy that returns false puts the file, in generic
    // form, into failed.
    fs::create_directories((to / file).parent_path(), error);
    if (!app::copyDataFile(from / file, to / file, false))
      failed.push_back(file.generic_string());
  }
}

} // namespace qm::settings
