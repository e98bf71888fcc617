/*
 * Loads the editor file into the in-memory entries and writes both payee files back from them.
 * RefillList and fill each clear the list first, so a failed load leaves it empty. saveData cleans
 * the entries' texts before writing so that the list and the files agree, and only ticked entries
 * reach the drop-down file.
 */
#include "core/payees/payee_editor_list.h"

#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/plain_text.h"
#include "core/io/text_file.h"
#include "core/payees/messages.h"
#include "core/payees/payee_record.h"

#include <algorithm>

namespace qm::payees {

void PayeeEditorList::RefillList(const std::filesystem::path &theFile, app::Prompter &prompter) {
  entries.clear();
  std::string error;
  if (!io::ensureFileExists(theFile, &error)) {
    app::reportError(prompter, error, msg::kLoadProcedure);
    return;
  }
  const auto records = readPayeeFile(theFile);
  if (!records) {
    app::reportError(prompter, app::msg::cannotRead(theFile.string()), msg::kLoadProcedure);
    return;
  }
  fill(*records);
}

void PayeeEditorList::fill(const std::vector<PayeeRecord> &records) {
  entries.clear();
  for (const auto &record : records)
    entries.push_back({"", record.shown(), record.payee, record.memo, record.amount});
}

bool PayeeEditorList::saveData(const std::filesystem::path &editorFile,
                               const std::filesystem::path &dropDownFile, app::Prompter &prompter,
                               std::string *error) {
  std::vector<std::string> editorLines, dropDownLines;
  for (auto &entry : entries) {
    // What the list shows must be what the files hold.
    entry.payee = app::noDoubleQuotes(entry.payee);
    entry.memo = app::noDoubleQuotes(entry.memo);
    entry.amount = app::noDoubleQuotes(entry.amount);
    const PayeeRecord record{entry.ticked ? "1" : "0", entry.payee, entry.memo, entry.amount};
    // The editor line starts with "1" or "0", while the drop-down line starts with the entry's
    // label instead.
    editorLines.push_back(payeeLine(record.shownField, record));
    if (entry.ticked)
      dropDownLines.push_back(payeeLine(entry.text, record));
  }
  if (!io::rewriteTextLines(editorFile, editorLines, error) ||
      !io::rewriteTextLines(dropDownFile, dropDownLines, error))
    return false;
  const bool anyTicked = std::any_of(entries.begin(), entries.end(),
                                     [](const PayeeEntry &entry) { return entry.ticked; });
  // An empty list gets no notice; a list with entries but no tick is told only after both files
  // were written.
  if (!entries.empty() && !anyTicked)
    prompter.message({std::string(msg::kNoneSelected) + std::string(app::msg::kCrLf) +
                          std::string(msg::kRunEditorAgain),
                      std::string(msg::kPayeeListTitle), app::MsgIcon::Information});
  return true;
}

std::string PayeeEditorList::windowTitle(const std::string &accountName) {
  return std::string(msg::kEditorTitleHead) + accountName;
}

} // namespace qm::payees
