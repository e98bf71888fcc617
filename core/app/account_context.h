#pragma once
// The account that is open and the names of its files. Every per-account file is opened
// through these names; number 0 stands for the bare names used before any account is chosen
// (and by the templates).
#include <filesystem>
#include <string>

namespace qm::app {

struct AccountFiles {
  std::string settings;     // Default<n>.dat
  std::string layout;       // Layout<n>.dat
  std::string fonts;        // Fonts<n>.dat
  std::string payeeEditor;  // FPayee<n>.dat
  std::string dropDown;     // CPayee<n>.dat
  std::string registerFile; // Register<n>.dat
  std::string balance;      // Balance<n>.dat
  std::string notes;        // Notes<n>.dat
  // Files of features the eight original files have no place for. They are written only once
  // such a feature is used, so an account that never uses one has none, and older readers
  // never meet them.
  std::string extras;    // Extras<n>.ini: those features' settings (account_extras.h)
  std::string addresses; // Addresses<n>.csv: the payees' address lines

  static AccountFiles forNumber(int number);
  bool operator==(const AccountFiles &) const = default;
};

inline constexpr int kMaxAccounts = 9;
inline constexpr std::size_t kMaxAccountNameLength = 43;

struct AccountContext {
  std::filesystem::path dataFolder;
  int number = 0;
  std::string name;
  AccountFiles files = AccountFiles::forNumber(0);
  std::string previousSettingsFile = files.settings;

  // Full path of a file of the data folder.
  std::filesystem::path pathOf(const std::string &fileName) const { return dataFolder / fileName; }
};

} // namespace qm::app
