/*
 * Maps the Windows-shaped names kept in the settings to real paths in two steps. fullStoredName
 * gives a bare name the data folder and a "\" in front, and resolveStoredName turns the result
 * into a path of this system. signatureFile chains the two for Text10.
 */
#include "core/settings/stored_paths.h"

#include "core/app/ascii_case.h"
#include "core/app/data_folder.h"

#include <cctype>

namespace qm::settings {
namespace fs = std::filesystem;

std::string fullStoredName(std::string_view name, std::string_view dataFolder) {
  // A name with "/" is a path of this system (chosen in a file dialog): already full.
  if (name.empty() || name.find_first_of("\\/") != std::string_view::npos)
    return std::string(name);
  return std::string(dataFolder) + "\\" + std::string(name);
}

// A name with a separator but no drive, such as "sub\x.bmp", becomes the relative path "sub/x.bmp"
// and is not joined to the data folder.
fs::path resolveStoredName(std::string_view name, const fs::path &dataFolder) {
  std::string text(name);
  if (text.find('\\') == std::string::npos && text.find('/') == std::string::npos)
    return dataFolder / text;
  fs::path base;
  // The drive form needs a letter, ":" and "\" in its first three places. "C:\x\sig.bmp" gives
  // base drivesFolder(dataFolder)/"c" and rest "x\sig.bmp", which becomes "x/sig.bmp".
  if (text.size() >= 3 && std::isalpha(static_cast<unsigned char>(text[0])) && text[1] == ':' &&
      text[2] == '\\') {
    base = app::drivesFolder(dataFolder) / std::string(1, app::lowerAscii(text[0]));
    text = text.substr(3);
  }
  for (auto &c : text)
    if (c == '\\')
      c = '/';
  return base.empty() ? fs::path(text) : base / text;
}

// A bare "sig.bmp" with data folder "/d" becomes "/d\sig.bmp" first. That name holds a "\", so
// resolveStoredName turns it into "/d/sig.bmp".
fs::path signatureFile(std::string_view text10, const fs::path &dataFolder) {
  return resolveStoredName(fullStoredName(text10, dataFolder.string()), dataFolder);
}

} // namespace qm::settings
