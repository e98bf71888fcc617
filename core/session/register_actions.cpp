/*
 * Carries out the register window's actions on the account AccountSession holds open. Void, delete
 * and backup pass the session's register list, balance and prompter to the reg:: routines, with
 * contexts built from the settings store and locale, then call registerChanged when the outcome
 * calls for it. PasteRecord and PrintStub copy a record into the cheque in progress; PrintStub
 * restores the earlier cheque afterward through KeptCheque. The register report goes through
 * app::printReport, with a title and content taken from the store and account.
 */
#include "core/session/register_actions.h"

#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/app/report_writer.h"
#include "core/cheque/layout_cheque_printing.h"
#include "core/layout/layout_settings.h"
#include "core/register/messages.h"
#include "core/register/record_messages.h"
#include "core/register/register_report.h"
#include "core/register/register_settings.h"
#include "core/session/account_session.h"

#include <exception>

namespace qm::session {
namespace {

// Removes every occurrence of `what`. For example, erasing "<qmp>" from "A<qmp>B<qmp>" gives "AB".
std::string erased(std::string text, std::string_view what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at))
    text.erase(at, what.size());
  return text;
}

// The amount value of a record as the amount box holds it: "1234.50", no currency mark.
std::string amountValueText(AccountSession &session, const reg::RegisterRecord &record) {
  // An amount that does not parse is formatted as zero, so the box never gets an empty value.
  const auto cents =
      reg::amountCents(record.amount, session.store().currencyMark, session.locale());
  return app::formatCents(cents.value_or(0), app::NumberPattern::Fixed2, session.locale());
}

// The cheque in progress as it was before a stub took its place; put back when it goes.
class KeptCheque {
public:
  // Copies the entry when constructed. The destructor writes it back and tells the listeners, so
  // every way out of the scope that holds it restores the cheque in progress, early returns and
  // exceptions unwinding into trapErrors included.
  explicit KeptCheque(AccountSession &session) : session_(session), kept_(session.entry()) {}
  ~KeptCheque() {
    session_.entry() = kept_;
    session_.entryChanged();
  }
  KeptCheque(const KeptCheque &) = delete;
  KeptCheque &operator=(const KeptCheque &) = delete;

private:
  AccountSession &session_;
  cheque::ChequeEntry kept_;
};

// The title joins the document word with the register tail, the account name, the searched text
// (empty for the whole register) and today's date.
app::ReportTitle reportTitle(AccountSession &session, std::string_view searched) {
  return {session.store().documentWord + std::string(reg::msg::kRegisterTitleTail),
          session.account().name, std::string(searched), session.dateContext().today};
}

reg::ReportContent reportContent(AccountSession &session, const std::string &paymentsTotal,
                                 const app::ReportTitle &title) {
  const auto &store = session.store();
  reg::ReportContent content;
  content.titleLine = app::titleLine(title, session.locale());
  content.documentWord = store.documentWord;
  content.accountName = session.account().name;
  content.currencyMark = store.currencyMark;
  content.locale = session.locale();
  content.paymentsTotal = paymentsTotal;
  // When no balance is loaded the report gets an empty balance text.
  content.balance = session.balance() ? session.balance()->current : std::string();
  content.hideRowRules = store.disablesLinePrinting();
  return content;
}

} // namespace

reg::EditContext registerEditContext(AccountSession &session) {
  return {reg::registerOptionsFrom(session.store(), session.locale()),
          reg::balanceOptionsFrom(session.store(), session.locale()), session.dateContext().today};
}

reg::BackupContext registerBackupContext(AccountSession &session) {
  const auto &store = session.store();
  return {store.documentWord, session.account().dataFolder, session.dateContext().today,
          store.internationalStyle != 0,
          reg::registerOptionsFrom(session.store(), session.locale())};
}

reg::EditOutcome voidRecord(AccountSession &session, std::optional<std::size_t> selected) {
  auto *list = session.registerList();
  auto *balance = session.balance();
  // Without an open register list or balance nothing is attempted and listeners are not told.
  if (!list || !balance)
    return reg::EditOutcome::Nothing;
  const auto outcome =
      reg::VoidRecord(*list, selected, *balance, registerEditContext(session), session.prompter());
  // Listeners hear of Done, Failed and BalanceNotSaved alike; every other outcome leaves them
  // untold.
  if (outcome == reg::EditOutcome::Done || outcome == reg::EditOutcome::Failed ||
      outcome == reg::EditOutcome::BalanceNotSaved)
    session.registerChanged();
  return outcome;
}

reg::EditOutcome deleteRecord(AccountSession &session, std::optional<std::size_t> selected) {
  auto *list = session.registerList();
  if (!list)
    return reg::EditOutcome::Nothing;
  const auto outcome =
      reg::DeleteRecord(*list, selected, registerEditContext(session), session.prompter());
  // Unlike voiding, only Done and Failed tell the listeners here.
  if (outcome == reg::EditOutcome::Done || outcome == reg::EditOutcome::Failed)
    session.registerChanged();
  return outcome;
}

reg::BackupResult backupRegister(AccountSession &session) {
  auto *list = session.registerList();
  if (!list)
    return {};
  const auto result =
      reg::BackupRegister(*list, registerBackupContext(session), session.prompter());
  // Only a backup that cleared the register tells the listeners.
  if (result.outcome == reg::BackupOutcome::Cleared)
    session.registerChanged();
  return result;
}

// The markers are removed before trimming, so blanks left beside a removed marker go too: "Acme
// <qmp>" becomes "Acme".
std::string pasteablePayee(std::string_view payee) {
  std::string text = erased(std::string(payee), reg::msg::kQmpMarker);
  text = erased(std::move(text), "<qmp>");
  text = erased(std::move(text), reg::msg::kManualRecordMarker);
  return app::trimBlanks(text);
}

std::string PasteRecord(AccountSession &session, const reg::RegisterRecord *record) {
  // Null means no row is selected; the returned text is meant for the hint panel.
  if (!record)
    return std::string(reg::msg::kNothingToPaste);
  if (record->memo == reg::msg::kVoid)
    return std::string(reg::msg::kCannotPasteVoid);
  const reg::RegisterRecord pasted = *record;
  auto &face = session.entry().face;
  face.payee = pasteablePayee(pasted.payee);
  face.memo = pasted.memo;
  session.setAmount(amountValueText(session, pasted)); // the words follow the amount
  return {};
}

std::string PrintStub(AccountSession &session, const reg::RegisterRecord *found,
                      const std::function<void()> &whilePrinting) {
  if (!found)
    return std::string(reg::msg::kNothingToDo);
  if (found->memo == reg::msg::kVoid)
    return std::string(reg::msg::kCannotUseVoid);
  const reg::RegisterRecord record = *found;
  auto &prompter = session.prompter();
  auto &printing = session.chequePrinting();
  bool printed = false;
  // The whole stub runs inside trapErrors, so an error is caught under the stub procedure's name
  // and `printed` stays false, which means no beep.
  app::trapErrors(prompter, reg::msg::kStubProcedure, [&] {
    if (!printing.choosePrinter())
      return;
    if (whilePrinting)
      whilePrinting();
    // Made only after the printer is chosen and the notice is shown, so a cancelled choice never
    // touches the entry. From here every return, including the bad-date one, puts the cheque in
    // progress back.
    KeptCheque kept(session);
    auto &entry = session.entry();
    if (!cheque::applyCheckDate(entry, record.date, session.dateContext(), prompter))
      return; // the date was said to be no date; nothing is printed
    // Double quotes are stripped from payee and memo, and the notes are emptied, so the stub
    // carries none of the earlier cheque's notes.
    entry.face.payee = app::noDoubleQuotes(pasteablePayee(record.payee));
    entry.face.memo = app::noDoubleQuotes(record.memo);
    entry.face.notes = {};
    session.setAmount(amountValueText(session, record));
    printed = printing.printCheque();
  });
  // Beeps only when printCheque reported success. The function returns "" whether it printed, was
  // cancelled or failed.
  if (printed)
    prompter.beep();
  return {};
}

ReportOutcome PrintRegisterReport(AccountSession &session,
                                  const std::vector<reg::RegisterRow> &rows,
                                  const std::string &paymentsTotal,
                                  const std::function<void()> &whilePrinting,
                                  std::string_view searched) {
  auto &printing = session.chequePrinting();
  // A cancelled printer choice returns before the notice runs or anything is drawn.
  if (!printing.choosePrinter())
    return ReportOutcome::Cancelled;
  if (whilePrinting)
    whilePrinting();
  const auto options = layout::printerOptionsFrom(session.store());
  const auto title = reportTitle(session, searched);
  const auto content = reportContent(session, paymentsTotal, title);
  // The report is printed portrait whatever the cheques use; the cheque jobs that follow
  // take their own orientation from the layout again.
  const bool printed = app::trapErrors(session.prompter(), reg::msg::kReportProcedure, [&] {
    app::printReport(
        session.printers(), printing.state().current, options, title, session.prompter(),
        [&](app::Printer &printer) { reg::drawRegisterReport(printer, rows, content); });
  });
  // The trap's result alone decides between Printed and Failed.
  return printed ? ReportOutcome::Printed : ReportOutcome::Failed;
}

// True means the file is missing, and the message has already been shown.
bool registerFileMissing(AccountSession &session, std::string_view notFound) {
  const auto &account = session.account();
  if (app::fileExists(account.pathOf(account.files.registerFile)))
    return false;
  session.prompter().message(
      {std::string(notFound), std::string(app::msg::kAppTitle), app::MsgIcon::Exclamation});
  return true;
}

std::string withdrawalTotalText(AccountSession &session) {
  const auto *list = session.registerList();
  // With no open register the total is zero.
  return reg::reportTotalText(list ? list->withdrawalTotal : 0, session.locale());
}

} // namespace qm::session
