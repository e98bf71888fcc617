/*
 * Adds manual records and deposits to the open register, searches it, and prepares the forms those
 * windows start from. Each add goes through addUnderTrap, which returns at once when no register
 * list or balance is loaded and otherwise catches errors. It tells the listeners only when a
 * record was added. When the add says the cheque number moves on, advanceNextNumber steps the
 * entry's next number and saves it to the settings file. The contexts come from the store, the
 * locale and the session's dates.
 */
#include "core/session/register_records.h"

#include "core/app/error_report.h"
#include "core/cheque/print_flow.h"
#include "core/payees/payee_record.h"
#include "core/register/record_messages.h"
#include "core/register/register_settings.h"
#include "core/session/account_session.h"
#include "core/settings/settings_file.h"

#include <functional>

namespace qm::session {
namespace {

// A cheque of the book written by hand: the next number moves on, as after a printed one.
// False when the settings file that keeps it could not be saved (told).
bool advanceNextNumber(AccountSession &session) {
  auto &entry = session.entry();
  // A number with no successor leaves everything unchanged and counts as saved.
  const auto next = cheque::nextChequeNumber(entry.nextNumber);
  if (!next)
    return true;
  // The plain number, its coded form and the store's control are all set before saving, so the
  // three agree whether or not the save succeeds.
  entry.nextNumber = *next;
  entry.codedNumber = settings::InflateStr(*next);
  session.store().setText(settings::kNextNumberControl, *next);
  const auto &account = session.account();
  std::string error;
  const bool saved =
      settings::saveData(session.store(), account.dataFolder, account.files.settings, &error);
  if (!saved)
    app::reportError(session.prompter(), error, reg::msg::kAddRecordProcedure);
  // Listeners hear of the new number even when the save failed; the entry keeps it either way.
  session.entryChanged();
  return saved;
}

// Runs one "OK" under the window's error trap; a booked record is told to the listeners.
reg::AddResult addUnderTrap(AccountSession &session, const std::function<reg::AddResult()> &add) {
  reg::AddResult result;
  // No register or balance: the default result goes back untouched, before the Failed default
  // below is set.
  if (!session.registerList() || !session.balance())
    return result;
  // Set before the call, so an error caught by the trap leaves Failed rather than the default
  // outcome.
  result.outcome = reg::AddOutcome::Failed;
  app::trapErrors(session.prompter(), reg::msg::kAddRecordProcedure, [&] { result = add(); });
  if (result.outcome == reg::AddOutcome::Added) {
    // Only an added record that advances the number touches the number, and nextNumberSaved
    // records whether that save worked.
    if (result.advancesChequeNumber)
      result.nextNumberSaved = advanceNextNumber(session);
    session.registerChanged();
  }
  return result;
}

} // namespace

reg::RecordContext recordContext(AccountSession &session) {
  const auto dates = session.dateContext();
  return {reg::registerOptionsFrom(session.store(), session.locale()),
          reg::balanceOptionsFrom(session.store(), session.locale()), dates.options, dates.today};
}

reg::ManualRecordForm startManualRecord(AccountSession &session) {
  return reg::openManualRecord(session.entry().nextNumber, recordContext(session));
}

std::vector<std::string> manualRecordPayees(AccountSession &session) {
  const auto &account = session.account();
  // A payee file that cannot be read gives an empty list, and records with no name are skipped.
  std::vector<std::string> names;
  // A record without a name gives nothing to pick.
  for (const auto &record : payees::readPayeeFile(account.pathOf(account.files.payeeEditor))
                                .value_or(std::vector<payees::PayeeRecord>{}))
    if (!record.payee.empty())
      names.push_back(record.payee);
  return names;
}

void chooseManualKind(AccountSession &session, reg::ManualRecordForm &form, reg::ManualKind kind) {
  const auto *list = session.registerList();
  // Without a register the highest ATM number passed on is empty.
  reg::chooseKind(form, kind, list ? std::string_view(list->maxATMNo) : std::string_view(),
                  session.entry().nextNumber);
}

reg::AddResult addManualRecord(AccountSession &session, reg::ManualRecordForm &form) {
  return addUnderTrap(session, [&] {
    // Dereferences the list and balance; addUnderTrap has already checked both for null before
    // calling this.
    return reg::AddManualRecord(form, *session.registerList(), *session.balance(),
                                session.entry().nextNumber, recordContext(session),
                                session.prompter());
  });
}

reg::DepositForm startDeposit(AccountSession &session) {
  const auto *list = session.registerList();
  // Without a register the highest deposit number passed on is empty.
  return reg::openDeposit(list ? std::string_view(list->maxDepNo) : std::string_view(),
                          recordContext(session));
}

reg::AddResult addDeposit(AccountSession &session, reg::DepositForm &form) {
  return addUnderTrap(session, [&] {
    return reg::AddDeposit(form, *session.registerList(), *session.balance(),
                           recordContext(session), session.prompter());
  });
}

reg::SearchOptions searchOptions(AccountSession &session, bool depositsOnly) {
  return {reg::registerOptionsFrom(session.store(), session.locale()), session.store().documentWord,
          depositsOnly};
}

reg::SearchResult searchRegister(AccountSession &session, reg::SearchBy by, std::string_view text,
                                 bool depositsOnly) {
  auto *list = session.registerList();
  if (!list)
    return {};
  reg::SearchResult result;
  app::trapErrors(session.prompter(), reg::msg::kFindProcedure, [&] {
    result = reg::fFindRecord(list->registerFile(), by, text, searchOptions(session, depositsOnly),
                              session.prompter());
  });
  // The total is stored on the list even when the trap caught an error; the result's default total
  // is stored then.
  list->searchTotal = result.total;
  return result;
}

} // namespace qm::session
