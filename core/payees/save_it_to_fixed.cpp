/*
 * Appends a printed cheque's payee to the editor file when the setting for that cheque's kind is
 * on, then reloads the editor list. addToFiles reads the editor file, stops without a change when
 * the payee is already there, appends the new line and rebuilds the drop-down file from every
 * record flagged "1".
 */
#include "core/payees/save_it_to_fixed.h"

#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/plain_text.h"
#include "core/io/text_file.h"
#include "core/payees/messages.h"
#include "core/payees/payee_record.h"

#include <algorithm>

namespace qm::payees {
namespace {

bool addToFiles(const PayeeRecord &added, const PayeeFiles &files, std::string *error,
                bool &wasAdded) {
  if (!io::ensureFileExists(files.editorFile, error))
    return false;
  auto records = readPayeeFile(files.editorFile);
  if (!records) {
    *error = app::msg::cannotRead(files.editorFile.string());
    return false;
  }
  // An existing payee counts as success with wasAdded left false, so nothing is written and
  // nothing reported.
  if (std::any_of(records->begin(), records->end(),
                  [&](const PayeeRecord &r) { return r.payee == added.payee; }))
    return true;
  if (!io::appendTextLine(files.editorFile, payeeLine(added.shownField, added), error))
    return false;
  wasAdded = true;
  records->push_back(added);
  std::vector<std::string> dropDownLines;
  for (const auto &record : *records)
    if (record.shownField == "1")
      dropDownLines.push_back(payeeLine("", record));
  return io::rewriteTextLines(files.dropDownFile, dropDownLines, error);
}

} // namespace

bool saveItToFixed(std::string_view payee, std::string_view memo, std::string_view amount,
                   const AddPayeeOptions &options, const PayeeFiles &files, PayeeEditorList &editor,
                   app::Prompter &prompter) {
  // Whether the QMP window is open decides which of the two settings applies.
  const bool wanted = options.qmpWindowOpen ? options.addQmpPayees : options.addTypedPayees;
  bool added = false;
  if (wanted) {
    const PayeeRecord record{"1", app::noDoubleQuotes(payee), app::noDoubleQuotes(memo),
                             options.currencyMark + " " + app::noDoubleQuotes(amount)};
    std::string error;
    if (!addToFiles(record, files, &error, added))
      app::reportError(prompter, error, msg::kAddProcedure);
  }
  // The list is reloaded even when nothing was added or a write failed.
  editor.RefillList(files.editorFile, prompter);
  return added;
}

} // namespace qm::payees
