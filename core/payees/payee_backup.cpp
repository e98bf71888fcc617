/*
 * Writes the payee editor's list to a backup file and reads one back into it, talking to the user
 * through the Prompter. A backup holds one record for each entry: the tick as 1 or 0, then payee,
 * memo and amount, with four address columns added to every line once any entry has an address. It
 * is written only to a new file whose name holds .plb or .csv, and it is read back to check it. A
 * restore checks the file, asks before replacing a list that has entries, then fills the list and
 * takes each address from the file or from the old list.
 */
#include "core/payees/payee_backup.h"

#include "core/app/ascii_case.h"
#include "core/app/data_files.h"
#include "core/app/messages.h"
#include "core/app/plain_text.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "core/payees/list_acceptance.h"
#include "core/payees/messages.h"
#include "core/payees/payee_addresses.h"
#include "core/payees/payee_record.h"

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace qm::payees {
namespace fs = std::filesystem;
using app::MsgIcon;

namespace {

std::string twoDigits(int value) {
  char text[8];
  // Only the last two digits are kept: a year ending in 24 gives "24", and month 3 gives "03".
  std::snprintf(text, sizeof text, "%02d", value % 100);
  return text;
}

void warn(app::Prompter &prompter, std::string text, std::string_view title = app::msg::kAppTitle) {
  prompter.message({std::move(text), std::string(title), MsgIcon::Exclamation});
}

// The payee files' lines; once any payee has an address, every line carries four address
// columns after them, so that a spreadsheet shows them as columns.
std::string listBytes(const PayeeEditorList &list) {
  const bool withAddresses =
      std::any_of(list.entries.begin(), list.entries.end(),
                  [](const auto &entry) { return hasAddress(entry.address); });
  std::vector<std::string> lines;
  lines.reserve(list.entries.size());
  for (const auto &entry : list.entries) {
    std::vector<std::string> fields{entry.ticked ? "1" : "0", entry.payee, entry.memo,
                                    entry.amount};
    if (withAddresses)
      for (const auto &line : entry.address)
        fields.push_back(app::noDoubleQuotes(line));
    lines.push_back(io::writeRecord(fields));
  }
  return io::encodeTextLines(lines);
}

bool hasBackupExtension(const fs::path &path) {
  // The extension is looked for anywhere in the path, in any letter case.
  const auto upper = app::upperAscii(path.string());
  return upper.find(".PLB") != std::string::npos || upper.find(".CSV") != std::string::npos;
}

} // namespace

std::string defaultBackupName(const app::CivilDate &today, bool international) {
  const auto month = twoDigits(today.month);
  const auto day = twoDigits(today.day);
  // Month 3, day 7 and a year ending in 24 give "PB030724", or "PB070324" when international.
  return std::string(msg::kBackupPrefix) + (international ? day + month : month + day) +
         twoDigits(today.year);
}

BackupOutcome backupPayeeList(const PayeeEditorList &list, const fs::path &path,
                              app::Prompter &prompter) {
  const std::string br(app::msg::kCrLf);
  if (!hasBackupExtension(path)) {
    warn(prompter,
         std::string(app::msg::kInvalidExtension) + br + std::string(app::msg::kImproperExtension));
    return BackupOutcome::Refused;
  }
  std::error_code ec;
  // An error while checking counts as the file existing, so nothing is overwritten when its
  // presence cannot be told.
  if (fs::exists(path, ec) || ec) {
    warn(prompter, std::string(app::msg::kFilePrefix) + path.string() +
                       std::string(app::msg::kAlreadyExists) + br +
                       std::string(app::msg::kCannotOverwriteBackup));
    return BackupOutcome::Refused;
  }
  const std::string bytes = listBytes(list);
  std::string error;
  if (io::rewriteFile(path, bytes, &error)) {
    // The written file is read back and compared byte for byte; on a mismatch it is removed and
    // the failure is reported.
    if (io::readFileBytes(path) == bytes) {
      prompter.message({std::string(app::msg::kBackupFileHead) + path.string() + "   " + br +
                            std::string(app::msg::kHasBeenSaved),
                        std::string(app::msg::kAppTitle), MsgIcon::Information});
      return BackupOutcome::Saved;
    }
    error = "the copy read back differs from the list";
    fs::remove(path, ec);
  }
  // Reached when writing fails, with rewriteFile's error text, or when the copy read back differs.
  warn(prompter, std::string(msg::kBackupNotSaved) + path.string() + br + error);
  return BackupOutcome::Failed;
}

RestoreOutcome restorePayeeList(PayeeEditorList &list, const fs::path &path,
                                const app::Locale &locale, app::Prompter &prompter) {
  const std::string br(app::msg::kCrLf);
  if (!app::fileExists(path)) {
    warn(prompter, app::msg::fileDoesNotExist(path.filename().string()), app::msg::kFileErrorTitle);
    return RestoreOutcome::Refused;
  }
  const auto records = readPayeeList(path);
  // The first record decides whether the file is a payee list; a file that cannot be read as a
  // list is refused the same way.
  if (!records || !acceptedAsPayeeList(*records, locale)) {
    warn(prompter,
         std::string(app::msg::kInvalidFormat) + path.string() + std::string(app::msg::kTryAgain),
         app::msg::kFileErrorTitle);
    return RestoreOutcome::Refused;
  }
  // An empty list is replaced without asking; any answer other than Yes keeps the list.
  if (!list.entries.empty() &&
      prompter.message({std::string(msg::kReplaceList) + br + std::string(msg::kNoUndo),
                        std::string(app::msg::kAppTitle), MsgIcon::Question, app::MsgButtons::YesNo,
                        1}) != app::MsgAnswer::Yes)
    return RestoreOutcome::Kept;
  // Taken before fill replaces the entries, so a payee that gets no address from the file keeps
  // its old one.
  const auto kept = addressesOf(list);
  list.fill(*records);
  // The file is read a second time for its address columns; if that read fails, no listed address
  // has text and the kept ones apply.
  takeListedAddresses(list, kept, listedAddresses(io::readFileBytes(path).value_or("")));
  return RestoreOutcome::Restored;
}

} // namespace qm::payees
