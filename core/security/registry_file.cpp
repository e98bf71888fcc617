/*
 * Stores registry-style string values in an INI file: each key path "ROOT\sub" becomes a section
 * header "[ROOT\sub]", and each value becomes a "name=text" line. Every public call loads the
 * whole file into a map of maps, changes it and saves it back whole, so no state is kept between
 * calls. splitRegistryPath maps a path's root name onto RegistryRoot, and sectionName turns it
 * back into text. A path given as text and one given as root plus subkey therefore meet in the
 * same section.
 */
#include "core/security/registry_file.h"

#include "core/io/text_file.h"

#include <array>
#include <system_error>

namespace qm::security {
namespace fs = std::filesystem;
namespace {

// Read in both directions: root name to enum in splitRegistryPath, enum to root name in rootName.
// All seven enum values are listed.
constexpr std::array<std::pair<std::string_view, RegistryRoot>, 7> kRootNames = {{
    {"HKEY_CLASSES_ROOT", RegistryRoot::ClassesRoot},
    {"HKEY_CURRENT_USER", RegistryRoot::CurrentUser},
    {"HKEY_LOCAL_MACHINE", RegistryRoot::LocalMachine},
    {"HKEY_USERS", RegistryRoot::Users},
    {"HKEY_PERFORMANCE_DATA", RegistryRoot::PerformanceData},
    {"HKEY_CURRENT_CONFIG", RegistryRoot::CurrentConfig},
    {"HKEY_DYN_DATA", RegistryRoot::DynData},
}};

std::string rootName(RegistryRoot root) {
  for (const auto &[name, value] : kRootNames)
    if (value == root)
      return std::string(name);
  // Not reached for any RegistryRoot value, since the table lists them all.
  return {};
}

std::string sectionName(RegistryRoot root, std::string_view subKey) {
  return rootName(root) + "\\" + std::string(subKey);
}

} // namespace

// The match is exact and case-sensitive. A path without a backslash is taken as a bare root name:
// "HKEY_USERS" gives Users with an empty subkey. An unknown name leaves root empty.
RegistryPath splitRegistryPath(std::string_view path) {
  const auto slash = path.find('\\');
  const std::string_view name = path.substr(0, slash);
  RegistryPath result;
  if (slash != std::string_view::npos)
    result.subKey = std::string(path.substr(slash + 1));
  for (const auto &[rootText, root] : kRootNames)
    if (name == rootText)
      result.root = root;
  return result;
}

fs::path defaultRegistryFile(const std::optional<std::string> &xdgConfigHome,
                             const std::optional<std::string> &home) {
  // An empty XDG value counts as unset. A missing home gives the relative path ".config/…".
  const fs::path base = xdgConfigHome && !xdgConfigHome->empty()
                            ? fs::path(*xdgConfigHome)
                            : fs::path(home.value_or("")) / ".config";
  return base / "Quillmark" / "registry.ini";
}

// An unreadable file yields no keys. Lines before the first header and lines without '=' are
// dropped. A value splits at its first '=', so "a=b=c" stores "b=c" under "a". A repeated name
// keeps its last value.
RegistryFile::Keys RegistryFile::load() const {
  Keys keys;
  const auto lines = io::readTextLines(file_);
  if (!lines)
    return keys;
  std::map<std::string, std::string> *section = nullptr;
  for (const auto &line : *lines) {
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      // operator[] creates the section at once, so a header with no values still survives a load
      // and save.
      section = &keys[line.substr(1, line.size() - 2)];
    } else if (const auto eq = line.find('='); section != nullptr && eq != std::string::npos) {
      (*section)[line.substr(0, eq)] = line.substr(eq + 1);
    }
  }
  return keys;
}

// The maps are ordered, so sections and names are written sorted; any line that load dropped is
// lost on saving.
bool RegistryFile::save(const Keys &keys) {
  std::vector<std::string> lines;
  for (const auto &[section, values] : keys) {
    lines.push_back("[" + section + "]");
    for (const auto &[name, text] : values)
      lines.push_back(name + "=" + text);
  }
  // The folder and the file are the owner's alone before the secret is written; the safe
  // rewrite then keeps the file's permissions.
  std::error_code ec;
  // Folder errors are collected in ec and ignored; ensureFileExists decides whether saving goes
  // on.
  fs::create_directories(file_.parent_path(), ec);
  fs::permissions(file_.parent_path(), fs::perms::owner_all, ec);
  if (!io::ensureFileExists(file_))
    return false;
  // Permissions are narrowed on the file that now exists, before rewriteTextLines puts the values
  // into it.
  fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write, ec);
  return io::rewriteTextLines(file_, lines);
}

std::string RegistryFile::readRegistryString(std::string_view path,
                                             std::string_view valueName) const {
  const auto split = splitRegistryPath(path);
  if (!split.root)
    return "Error";
  const auto keys = load();
  // Sections are found by exact text, so "HKEY_CURRENT_USER\Software\X" and CurrentUser with
  // "Software\X" give the same name.
  const auto section = keys.find(sectionName(*split.root, split.subKey));
  if (section == keys.end())
    return "Error";
  const auto value = section->second.find(std::string(valueName));
  return value == section->second.end() ? "Error" : value->second;
}

bool RegistryFile::deleteRegistryKey(RegistryRoot root, std::string_view subKey) {
  auto keys = load();
  // Nothing was removed, so the file is left untouched and this counts as success.
  if (keys.erase(sectionName(root, subKey)) == 0)
    return true;
  return save(keys);
}

bool RegistryFile::createRegistryKey(std::string_view path) {
  const auto split = splitRegistryPath(path);
  if (!split.root)
    return false;
  auto keys = load();
  const auto name = sectionName(*split.root, split.subKey);
  std::error_code unreadable;
  // With the section present and the file on disk, nothing is written. A failed existence check
  // counts as absent and leads to a rewrite.
  if (keys.contains(name) && fs::exists(file_, unreadable))
    return true;
  // Inserts an empty section, which save writes as a bare header.
  keys[name];
  return save(keys);
}

bool RegistryFile::writeRegistryString(RegistryRoot root, std::string_view subKey,
                                       std::string_view valueName, std::string_view text) {
  auto keys = load();
  // Creates the section when missing, and replaces any earlier value of that name.
  keys[sectionName(root, subKey)][std::string(valueName)] = std::string(text);
  return save(keys);
}

} // namespace qm::security
