/*
 * Carries out the payee editor's acts on the open account. Each free function takes the
 * AccountSession and reaches the editor's list, the prompter, the store and the account's file
 * paths through it. Opening marks the editor open and fills its list before loading the addresses.
 * Closing marks it closed and, when asked to save, writes the editor and drop-down files before
 * the address file, then refreshes the drop-down. The backup and restore dialogs start in the
 * account's data folder. Printing gets its printer through the session's cheque printing state.
 */
#include "core/session/payee_editor_session.h"

#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/report_writer.h"
#include "core/cheque/layout_cheque_printing.h"
#include "core/layout/layout_settings.h"
#include "core/layout/messages.h"
#include "core/payees/messages.h"
#include "core/payees/payee_addresses.h"
#include "core/payees/payee_amount.h"
#include "core/payees/payee_list_report.h"
#include "core/register/column_sort.h"

#include <exception>

namespace qm::session {
namespace {

// Both paths come from the open account's stored file names through pathOf.
std::filesystem::path editorFile(const AccountSession &session) {
  return session.account().pathOf(session.account().files.payeeEditor);
}

std::filesystem::path addressFile(const AccountSession &session) {
  return session.account().pathOf(session.account().files.addresses);
}

// Address file errors only get this warning under the editor's title; they never stop the open or
// close.
void warn(AccountSession &session, const std::string &text) {
  session.prompter().message(
      {text, std::string(payees::msg::kEditorTitle), app::MsgIcon::Exclamation});
}

} // namespace

void openPayeeEditor(AccountSession &session) {
  // The open flag is set before loading, so it stays set even when the address load fails.
  session.setPayeeEditorOpen(true);
  session.payeeEditor().RefillList(editorFile(session), session.prompter());
  std::string error;
  // A failed address load is only warned about; the list filled above stays.
  if (!payees::loadAddresses(session.payeeEditor(), addressFile(session), error))
    warn(session, error);
}

bool closePayeeEditor(AccountSession &session, bool save, bool pasted) {
  // The editor counts as closed whether or not anything is saved, and whether or not a write
  // fails.
  session.setPayeeEditorOpen(false);
  if (!save)
    return true;
  const auto &account = session.account();
  std::string error;
  // The editor file and the drop-down file are written by one call; its failure goes to the error
  // report under the save procedure's name.
  const bool saved = session.payeeEditor().saveData(
      editorFile(session), account.pathOf(account.files.dropDown), session.prompter(), &error);
  if (!saved)
    app::reportError(session.prompter(), error, payees::msg::kSaveProcedure);
  // Addresses are written only after the list was saved, so a failed list save skips them and
  // returns false without a second message.
  const bool addressesSaved =
      saved && payees::saveAddresses(session.payeeEditor(), addressFile(session), error);
  if (saved && !addressesSaved)
    warn(session, error);
  // Reached whenever saving was asked, even after a failed write.
  session.refreshCombo(pasted);
  return addressesSaved;
}

void pasteIntoCheque(AccountSession &session, const payees::PayeeEntry &entry) {
  auto &face = session.entry().face;
  face.payee = entry.payee;
  face.memo = entry.memo;
  // Payee and memo go straight onto the face, but the amount, stripped of the store's currency
  // mark, goes through the session's setter.
  session.setAmount(payees::amountForCheque(entry.amount, session.store().currencyMark));
}

void sortByPayee(AccountSession &session, payees::PayeeEditing &editing, bool ascending) {
  // The views point into the entries' payee strings, so the entries must not change until reorder
  // has taken the order SortListView returns.
  std::vector<std::string_view> payees;
  for (const auto &entry : editing.entries())
    payees.push_back(entry.payee);
  editing.reorder(reg::SortListView(payees, reg::SortKind::Texts, ascending, session.locale()));
}

bool printPayeeList(AccountSession &session, const std::function<void()> &printingNotice) {
  auto &printing = session.chequePrinting();
  // A cancelled printer choice returns before the notice, so the wait window never shows for it.
  if (!printing.choosePrinter())
    return false;
  if (printingNotice)
    printingNotice();
  const auto &store = session.store();
  const auto options = layout::printerOptionsFrom(store);
  // The heading is the list title, the account's name, an empty middle part and today's date; the
  // same title goes to titleLine and printReport.
  const app::ReportTitle title{std::string(payees::msg::kPayeeListTitle), session.account().name,
                               "", session.dateContext().today};
  // Rules between rows are drawn unless the store disables line printing; amounts use the locale's
  // decimal separator.
  const payees::PayeeListLayout layout{!store.disablesLinePrinting(),
                                       app::titleLine(title, session.locale()),
                                       session.locale().decimalSeparator};
  try {
    // The draw callback reads the editor's entries by reference when printReport calls it.
    app::printReport(session.printers(), printing.state().current, options, title,
                     session.prompter(), [&](app::Printer &printer) {
                       payees::drawPayeeList(printer, session.payeeEditor().entries, layout);
                     });
  } catch (const std::exception &error) {
    // Any exception becomes one message: the failure text, the printer's device name in brackets,
    // a line break and the nothing-printed note.
    session.prompter().message({std::string(layout::msg::kPrintFailed) + error.what() + " (" +
                                    printing.state().current.deviceName + ")" +
                                    std::string(app::msg::kCrLf) +
                                    std::string(layout::msg::kNothingPrinted),
                                std::string(app::msg::kAppTitle), app::MsgIcon::Exclamation});
    return false;
  }
  return true;
}

payees::BackupOutcome backupPayeeList(AccountSession &session) {
  // The default name is built from today's date, in international style when the store's flag is
  // nonzero.
  const auto name = payees::defaultBackupName(session.dateContext().today,
                                              session.store().internationalStyle != 0);
  const auto chosen = session.prompter().chooseSaveFile(
      std::string(app::msg::kSaveBackupTitle), std::string(payees::msg::kSaveBackupFilter),
      (session.account().dataFolder / name).string());
  // An empty path means the dialog was cancelled: Refused, and nothing is written.
  if (chosen.empty())
    return payees::BackupOutcome::Refused;
  return payees::backupPayeeList(session.payeeEditor(), chosen, session.prompter());
}

payees::RestoreOutcome restorePayeeList(AccountSession &session) {
  // An empty choice from this dialog returns Kept without touching the list.
  const auto chosen = session.prompter().chooseFile(std::string(payees::msg::kOpenBackupTitle),
                                                    std::string(payees::msg::kOpenBackupFilter),
                                                    session.account().dataFolder.string());
  if (chosen.empty())
    return payees::RestoreOutcome::Kept;
  return payees::restorePayeeList(session.payeeEditor(), chosen, session.locale(),
                                  session.prompter());
}

} // namespace qm::session
