/*
 * Reads and writes Accounts.dat as two-field records, picks the entries that are listed, maps a
 * selected name back to its number, and sets or clears the askAccount.dat marker. Full writes and
 * single appends both build their lines through accountLine, so the two paths keep the same record
 * form.
 */
#include "core/app/accounts_file.h"

#include "core/app/plain_text.h"
#include "core/io/cp1252.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"

#include <system_error>

namespace qm::app {
namespace fs = std::filesystem;

std::optional<int> AccountEntry::accountNumber() const {
  const std::string digits = trimBlanks(number);
  // The number must be a single digit from 1 to 9 after trimming: " 3 " gives 3, while "0" and
  // "10" give nothing.
  if (digits.size() != 1 || digits[0] < '1' || digits[0] > '9')
    return std::nullopt;
  return digits[0] - '0';
}

bool AccountEntry::shown() const {
  return accountNumber() && !trimBlanks(name).empty();
}

std::vector<AccountEntry> readAccountsFile(const fs::path &path) {
  std::vector<AccountEntry> entries;
  const auto lines = io::readTextLines(path);
  if (!lines)
    return entries;
  for (const auto &line : *lines) {
    // Blank lines are skipped, so a later full rewrite drops them.
    if (line.empty())
      continue;
    auto fields = io::readRecord(line, 2);
    entries.push_back({fields[0], fields[1]});
  }
  return entries;
}

static std::string accountLine(const AccountEntry &entry) {
  return io::writeRecord({entry.number, entry.name});
}

bool writeAccountsFile(const fs::path &path, const std::vector<AccountEntry> &entries,
                       std::string *error) {
  std::vector<std::string> lines;
  for (const auto &entry : entries)
    lines.push_back(accountLine(entry));
  return io::rewriteTextLines(path, lines, error);
}

bool appendAccountEntry(const fs::path &path, const AccountEntry &entry, std::string *error) {
  return io::appendTextLine(path, accountLine(entry), error);
}

std::vector<AccountEntry> shownAccounts(const std::vector<AccountEntry> &entries) {
  std::vector<AccountEntry> shown;
  for (const auto &entry : entries)
    if (entry.shown())
      shown.push_back(entry);
  return shown;
}

std::optional<int> accountNumberFor(const std::vector<AccountEntry> &entries,
                                    const std::string &selectedText) {
  // Only the selection is trimmed, not the stored names: " Bob " matches a stored "Bob", but a
  // stored " Bob" is never matched. An entry with an invalid number never matches.
  const std::string wanted = trimBlanks(selectedText);
  std::optional<int> found;
  for (const auto &entry : entries)
    if (entry.name == wanted && entry.accountNumber())
      found = entry.accountNumber();
  return found;
}

bool setAskAccountMarker(const fs::path &dataFolder, bool ticked) {
  const fs::path marker = dataFolder / kAskAccountFileName;
  if (ticked)
    return io::ensureFileExists(marker);
  std::error_code ec;
  // Removing a marker that is not there sets no error, so clearing it twice still returns true.
  fs::remove(marker, ec);
  return !ec;
}

bool askAccountMarkerExists(const fs::path &dataFolder) {
  std::error_code ec;
  // An error while checking counts as the marker not being there.
  return fs::exists(dataFolder / kAskAccountFileName, ec);
}

} // namespace qm::app
