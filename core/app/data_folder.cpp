/*
 * Decides where the data folder and the drives folder lie, and fills a data folder with the
 * embedded templates. resolveDataFolder takes the first usable of its inputs in a fixed order of
 * precedence. seedDataFolder creates the folder and clears rewrite leftovers before it writes any
 * template whose name is not already there.
 */
#include "core/app/data_folder.h"

#include "core/app/environment.h"
#include "core/app/templates.h"
#include "core/io/text_file.h"

#include <system_error>

namespace qm::app {
namespace fs = std::filesystem;

fs::path drivesFolder(const fs::path &dataFolder) {
  const auto own = environmentValue("QUILLMARK_DRIVES");
  // An empty QUILLMARK_DRIVES counts as unset, so a variable set to "" still gives
  // <dataFolder>/drives.
  return own && !own->empty() ? fs::path(*own) : dataFolder / "drives";
}

fs::path resolveDataFolder(const DataFolderInputs &inputs) {
  if (inputs.option && !inputs.option->empty())
    return *inputs.option;
  if (inputs.environment && !inputs.environment->empty())
    return *inputs.environment;
  std::error_code ec;
  // The error_code overload keeps an unreadable executable folder from throwing; it just fails
  // this test and the search goes on.
  if (!inputs.executableFolder.empty() &&
      fs::is_regular_file(inputs.executableFolder / "Default.dat", ec))
    return inputs.executableFolder;
  if (inputs.xdgDataHome && !inputs.xdgDataHome->empty())
    return fs::path(*inputs.xdgDataHome) / "Quillmark";
  // With HOME unset as well, value_or("") leaves the relative path .local/share/Quillmark.
  return fs::path(inputs.home.value_or("")) / ".local" / "share" / "Quillmark";
}

bool seedDataFolder(const fs::path &folder, std::string *error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) {
    if (error != nullptr)
      *error = "Cannot create the data folder " + folder.string();
    return false;
  }
  io::removeRewriteLeftovers(folder);
  for (const auto &file : embeddedTemplates()) {
    const fs::path target = folder / std::string(file.name);
    // Any existing file of that name is kept whatever it holds; only absent names are written.
    if (fs::exists(target, ec))
      continue;
    // The first failed write ends seeding; templates written before it stay, and error holds
    // whatever rewriteFile put there.
    if (!io::rewriteFile(target, file.bytes, error))
      return false;
  }
  return true;
}

} // namespace qm::app
