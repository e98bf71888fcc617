#pragma once
// Accounts.dat: one quoted record per account, number and name, in the order added; and
// the askAccount.dat marker.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qm::app {

struct AccountEntry {
  std::string number; // as stored: "1" to "9"
  std::string name;

  // The number when it is a whole number from 1 to 9. Entries with any other number are
  // kept in the file but never listed or opened: the program never writes one, and
  // opening the bare-named template files as an account would change the templates.
  std::optional<int> accountNumber() const;
  // Listed in the accounts window: a valid number and a name that is not blank.
  bool shown() const;
};

inline constexpr const char *kAccountsFileName = "Accounts.dat";
inline constexpr const char *kAskAccountFileName = "askAccount.dat";

// The entries of the file; a missing or unreadable file has none.
std::vector<AccountEntry> readAccountsFile(const std::filesystem::path &path);
[[nodiscard]] bool writeAccountsFile(const std::filesystem::path &path,
                                     const std::vector<AccountEntry> &entries,
                                     std::string *error = nullptr);
[[nodiscard]] bool appendAccountEntry(const std::filesystem::path &path, const AccountEntry &entry,
                                      std::string *error = nullptr);

std::vector<AccountEntry> shownAccounts(const std::vector<AccountEntry> &entries);

// The number of the account whose stored name equals the selected text trimmed of blanks;
// every row is compared, so the last match wins.
std::optional<int> accountNumberFor(const std::vector<AccountEntry> &entries,
                                    const std::string &selectedText);

// Ticked: the marker is created empty (an existing one is left alone); clear: removed.
bool setAskAccountMarker(const std::filesystem::path &dataFolder, bool ticked);
bool askAccountMarkerExists(const std::filesystem::path &dataFolder);

} // namespace qm::app
