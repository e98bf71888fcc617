#pragma once
// The user's own registry: an INI file that holds the few registry values the program
// uses, under the same key paths and value names. It belongs to the user, lives outside
// the data folder and is readable by its owner only (it holds the ID key).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace qm::security {

enum class RegistryRoot {
  ClassesRoot,
  CurrentUser,
  LocalMachine,
  Users,
  PerformanceData,
  CurrentConfig,
  DynData
};

struct RegistryPath {
  std::optional<RegistryRoot> root; // none for an unknown root name
  std::string subKey;
};

// "HKEY_CURRENT_USER\Software\X" -> CurrentUser, "Software\X".
RegistryPath splitRegistryPath(std::string_view path);

// $XDG_CONFIG_HOME/Quillmark/registry.ini, else ~/.config/Quillmark/registry.ini.
std::filesystem::path defaultRegistryFile(const std::optional<std::string> &xdgConfigHome,
                                          const std::optional<std::string> &home);

class RegistryFile {
public:
  explicit RegistryFile(std::filesystem::path file) : file_(std::move(file)) {}

  // The text of a value, or "Error" when the key or the value is not there.
  std::string readRegistryString(std::string_view path, std::string_view valueName) const;
  // Each returns false when the file could not be written; callers may ignore it.
  [[nodiscard]] bool deleteRegistryKey(RegistryRoot root, std::string_view subKey);
  bool createRegistryKey(std::string_view path);
  [[nodiscard]] bool writeRegistryString(RegistryRoot root, std::string_view subKey,
                                         std::string_view valueName, std::string_view text);

  const std::filesystem::path &file() const { return file_; }

private:
  using Keys = std::map<std::string, std::map<std::string, std::string>>;
  Keys load() const;
  [[nodiscard]] bool save(const Keys &keys);

  std::filesystem::path file_;
};

} // namespace qm::security
