/*
 * Runs the print of one cheque from its checks to its booking. DoPrint and CheckPrint, or
 * readyForSheet or readyForCapturedSheet before bookSheetCheque for a sheet, first refuse a cheque
 * whose last booking was cut off or whose amount is zero. They then print it through
 * ChequePrinting, ask through the Prompter whether it printed, and book the answer. Booking
 * journals the coming register, balance and settings rewrites before touching them. It then writes
 * the register line and, for a printed cheque, the payee lists and balance, clears the face and
 * advances the next number. outcome_ carries the run's result, and bookingWhole_ records whether
 * every write of the current booking succeeded.
 */
#include "core/cheque/print_flow.h"

#include "core/app/ascii_case.h"
#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/app/short_date.h"
#include "core/cheque/booking_check.h"
#include "core/cheque/booking_journal.h"
#include "core/cheque/messages.h"
#include "core/cheque/notes_file.h"
#include "core/io/folder_sync_group.h"
#include "core/io/record_io.h"
#include "core/io/text_file.h"
#include "core/layout/messages.h"
#include "core/payees/payee_drop_down.h"
#include "core/payees/payee_editor_list.h"
#include "core/payees/save_it_to_fixed.h"
#include "core/register/current_balance.h"
#include "core/register/messages.h"
#include "core/register/register_list.h"
#include "core/register/register_settings.h"
#include "core/settings/settings_file.h"
#include "core/settings/settings_store.h"
#include "core/settings/text_options.h"
#include "core/text/capitalize_words.h"
#include "core/text/check_date.h"

#include <algorithm>
#include <cctype>

namespace qm::cheque {
using app::MsgButtons;
using app::MsgIcon;

namespace {

// Longest payee, in characters, shown in the print confirmation before it is cut.
constexpr std::size_t kConfirmPayeeLength = 35;

} // namespace

// A text that reads as negative or zero gives nothing, and the caller then leaves the number as it
// stands. Example: "0099" reads as 99 and becomes "100", and its leading zero comes back as
// "0100"; "007" gives "08".
std::optional<std::string> nextChequeNumber(const std::string &number) {
  const app::Decimal value = app::readsAsNumber(number);
  if (value.negative || value.isZero())
    return std::nullopt;
  // The value plus one, written as a plain number (a fraction is kept as it was typed).
  const auto units = value.scaled(static_cast<int>(value.fractionDigits.size()));
  // The one is scaled by the same count of fraction digits as the value, so the sum adds a whole
  // one and keeps the fraction's digits.
  const auto step =
      app::Decimal::fromScaled(1, 0).scaled(static_cast<int>(value.fractionDigits.size()));
  std::string next = app::plainDecimal(
      app::Decimal::fromScaled(units + step, static_cast<int>(value.fractionDigits.size())));
  // Only the first character is tested, so one zero is put back however many led the number.
  if (!number.empty() && number[0] == '0')
    next.insert(0, "0");
  return next;
}

AmountBoxSettings PrintFlow::amountBoxSettings() const {
  return amountBoxSettingsFrom(p_.store, p_.locale);
}

PrintOutcome PrintFlow::DoPrint() {
  // The checks come before the printer dialog, so a refused cheque never opens it; a cancelled
  // dialog also books nothing.
  if (!passesChecks() || !p_.printing.choosePrinter())
    return outcome_ = PrintOutcome::NothingBooked;
  return printAndBook();
}

bool PrintFlow::readyForSheet(bool choosingPrinter) {
  // The outcome is reset first, so a refusal reports NothingBooked rather than the previous
  // cheque's result; the printer is chosen only when asked, and only after the checks pass.
  outcome_ = PrintOutcome::NothingBooked;
  return passesChecks() && (!choosingPrinter || p_.printing.choosePrinter()) && payeeAndDateReady();
}

bool PrintFlow::readyForCapturedSheet() {
  outcome_ = PrintOutcome::NothingBooked;
  // A captured cheque skips passesChecks: no case change, no void text, no layout-file test and no
  // cut-field question, only the cut-off, zero-amount and payee tests.
  return !bookingCutOff() && !zeroAmount() && payeeAndDateReady();
}

PrintOutcome PrintFlow::bookSheetCheque() {
  // No printing here: the sheet has printed already, so this only asks about the cheque and books
  // it.
  outcome_ = PrintOutcome::NothingBooked;
  return confirmAndBook();
}

bool PrintFlow::passesChecks() {
  auto &face = p_.entry.face;
  // The cut-off test comes first, so a cheque whose number may already be in the register is
  // refused before its face is changed.
  if (bookingCutOff())
    return false;
  if (p_.store.adjustsCase())
    face.payee = text::CapitalizeWords(face.payee, true);
  // The case adjustment runs first and the comparison uses an upper-cased copy, so any casing of
  // the void request makes the cheque void, replacing its payee, memo, amount, date and words with
  // the void texts.
  if (app::upperAscii(face.payee) == msg::kRequestedVoid) {
    face.payee = std::string(msg::kVoidPayee);
    face.memo = face.amountText = face.dateText = layout::kVoidAmount;
    p_.entry.amountWord = face.wordsLine = std::string(msg::kVoidWords);
  }
  // A void cheque is never refused here, since zeroAmount passes any cheque whose face is void.
  if (zeroAmount())
    return false;
  if (!app::fileExists(p_.account.pathOf(p_.account.files.layout))) {
    const std::string crlf(app::msg::kCrLf);
    p_.prompter.message(
        {std::string(layout::msg::kNoLayoutHead) + p_.account.files.layout +
             std::string(app::msg::kDoesNotExist) + crlf + std::string(msg::kLayoutMissingLine2) +
             crlf + std::string(msg::kLayoutMissingLine3),
         std::string(layout::msg::kLayoutEditorTitle), MsgIcon::Exclamation, MsgButtons::Ok, 0});
    return false;
  }
  // Last, so the cut-field question is asked only for a cheque that would otherwise print.
  return fitsOrPrintAnyway();
}

PrintOutcome PrintFlow::CheckPrint() {
  // The captured run starts here, past DoPrint: a cheque it fills is refused for the same
  // reasons, or an amount over the limit (made 0.00) would be printed and booked.
  if (bookingCutOff() || zeroAmount())
    return outcome_ = PrintOutcome::NothingBooked;
  return printAndBook();
}

// A booking cut off before its number was saved: printing now would book that number a
// second time.
bool PrintFlow::bookingCutOff() {
  // bookingCheck looks at the register file for the next number; a problem text it returns is
  // shown as it is, and the cheque is refused.
  const auto problem = bookingCheck(p_.account.pathOf(p_.account.files.registerFile),
                                    p_.entry.nextNumber, p_.store.documentWord);
  if (problem)
    p_.prompter.message(
        {*problem, std::string(app::msg::kAppTitle), MsgIcon::Exclamation, MsgButtons::Ok, 0});
  return problem.has_value();
}

bool PrintFlow::zeroAmount() {
  const auto &face = p_.entry.face;
  // The amount is stored back as a plain number in entry.amountValue even when the cheque is then
  // allowed.
  const app::Decimal amount = app::readAmount(face.amountText, p_.locale);
  p_.entry.amountValue = app::plainDecimal(amount, p_.locale.decimalSeparator);
  if (!amount.isZero() || face.isVoid())
    return false;
  p_.prompter.message({std::string(msg::kZeroAmountHead) + p_.store.documentWord +
                           std::string(msg::kZeroAmountMiddle) + p_.store.currencyMark +
                           std::string(msg::kZeroAmountTail),
                       std::string(app::msg::kAppTitle), MsgIcon::Exclamation, MsgButtons::Ok, 0});
  return true;
}

bool PrintFlow::payeeAndDateReady() {
  auto &face = p_.entry.face;
  // A payee of one space counts as empty.
  if (face.payee.empty() || face.payee == " ") {
    p_.prompter.message(
        {std::string(msg::kNoPayeeHead) + p_.store.documentWord + std::string(msg::kNoPayeeTail),
         std::string(app::msg::kAppTitle), MsgIcon::Information, MsgButtons::Ok, 0});
    return false;
  }
  // The printed date is the one the register line is booked with, whatever the box held.
  if (!face.isVoid() && !p_.entry.dateFields.chkDate.empty())
    face.dateText = p_.entry.dateFields.chkDate;
  return true;
}

PrintOutcome PrintFlow::printAndBook() {
  // Reset first, so each early return below reports NothingBooked.
  outcome_ = PrintOutcome::NothingBooked;
  if (!payeeAndDateReady())
    return outcome_;
  if (!p_.printing.printCheque())
    return outcome_; // nothing was printed: nothing is booked and the number stays
  return confirmAndBook();
}

PrintOutcome PrintFlow::confirmAndBook() {
  // The sample view is restored whatever the answer; only a cancel leaves outcome_ as its caller
  // reset it.
  const ConfirmAnswer answer = confirm();
  p_.printing.showSample();
  if (answer != ConfirmAnswer::Cancelled)
    book(answer);
  return outcome_;
}

bool PrintFlow::fitsOrPrintAnyway() {
  if (p_.entry.face.isVoid())
    return true;
  // An empty list lets the cheque print without a question.
  const auto cut = p_.printing.cutFields();
  if (cut.empty())
    return true;
  const std::string crlf(app::msg::kCrLf);
  std::string text = std::string(msg::kCutHead) + app::lowerAscii(p_.store.documentWord) +
                     std::string(msg::kCutMiddle) + crlf;
  for (const auto &field : cut) {
    // Any field that is not payee, amount or words is labelled as the memo.
    const auto name = field.field == layout::Field::Payee        ? msg::kCutPayee
                      : field.field == layout::Field::Amount     ? msg::kCutAmount
                      : field.field == layout::Field::WordAmount ? msg::kCutWords
                                                                 : msg::kCutMemo;
    text += crlf + std::string(name) + "\"" + field.printed + "\"";
  }
  text += crlf + crlf + std::string(msg::kCutTail);
  // Only a Yes prints the cut cheque; any other answer returns false.
  return p_.prompter.message({text, std::string(app::msg::kAppTitle), MsgIcon::Exclamation,
                              MsgButtons::YesNo, 1, true}) == app::MsgAnswer::Yes;
}

ConfirmAnswer PrintFlow::confirm() {
  // A void cheque is booked as requested void without a question or a beep.
  if (p_.entry.face.isVoid())
    return ConfirmAnswer::Printed;
  const bool carbonCopy = p_.store.printsCarbonCopy();
  p_.prompter.beep();
  // Without the question the cheque counts as printed, and a carbon copy, when set, prints
  // straight away.
  if (p_.store.skipsConfirmation()) {
    if (carbonCopy)
      p_.printing.printCheque();
    return ConfirmAnswer::Printed;
  }
  std::string payee = p_.entry.face.payee;
  // The cut is for the dialog only: a 40-character payee shows its first 35 and "...", while the
  // booking keeps the full payee.
  if (app::characterCount(payee) > kConfirmPayeeLength)
    payee = app::firstCharacters(payee, kConfirmPayeeLength) + "...";
  const auto reply =
      p_.prompter.confirmPrint({std::string(msg::kConfirmTitle) + p_.printing.deviceName(), payee,
                                std::string(msg::kConfirmQuestionHead) + p_.store.documentWord +
                                    std::string(msg::kConfirmQuestionTail),
                                " " + p_.entry.nextNumber + " "});
  // Yes means printed, No means misprinted, and any other reply cancels, which books nothing.
  const ConfirmAnswer answer = reply == app::MsgAnswer::Yes  ? ConfirmAnswer::Printed
                               : reply == app::MsgAnswer::No ? ConfirmAnswer::Misprinted
                                                             : ConfirmAnswer::Cancelled;
  // The carbon copy is offered only for a cheque confirmed as printed, and printed only on OK.
  if (carbonCopy && answer == ConfirmAnswer::Printed) {
    p_.prompter.beep();
    const auto ok = p_.prompter.message(
        {std::string(msg::kCarbonHead) + p_.store.documentWord + std::string(msg::kCarbonTail),
         std::string(app::msg::kAppTitle), MsgIcon::Information, MsgButtons::OkCancel, 0});
    if (ok == app::MsgAnswer::Ok)
      p_.printing.printCheque();
  }
  return answer;
}

void PrintFlow::reportBookingFailure(const std::string &what) {
  // Clearing bookingWhole_ tells endBooking, at the end of book, that this booking did not finish
  // whole.
  bookingWhole_ = false;
  app::reportError(p_.prompter, std::string(msg::kBookingFailed) + what, msg::kCheckPrintProcedure);
}

bool PrintFlow::bookVoid(std::string_view payeeText) {
  const auto &face = p_.entry.face;
  reg::ChequeToBook cheque{p_.entry.nextNumber, p_.entry.dateFields.checkDateText,
                           face.payee,          face.memo,
                           face.amountText,     p_.qmpWindowOpen};
  std::string error;
  if (!p_.registerList.saveIt(cheque, false, payeeText,
                              reg::registerOptionsFrom(p_.store, p_.locale), &error)) {
    reportBookingFailure(error);
    // False stops the caller, so the number does not advance past a register line that was not
    // written.
    return false;
  }
  return true;
}

std::string PrintFlow::balanceLessCheque() const {
  // The balance less the amount, both in cents and read the way the user's system writes
  // numbers (the amount when it was typed), written back as a plain number with the locale's
  // decimal mark.
  const auto balanceCents = app::readAmount(p_.balance.current, p_.locale).toCents();
  // Example: a balance of 100.00 and amountCents of 2550 give 7450 cents, written as 74.50.
  return app::plainDecimal(
      app::Decimal::fromCents(app::addCents(balanceCents, -p_.entry.amountCents)),
      p_.locale.decimalSeparator);
}

BookingJournal PrintFlow::journalFor(ConfirmAnswer answer) const {
  const auto &face = p_.entry.face;
  // The balance rewrite is planned only for a printed, non-void cheque; a misprint or void request
  // changes only the register and the number.
  const bool printed = answer == ConfirmAnswer::Printed && !face.isVoid();
  const reg::ChequeToBook cheque{p_.entry.nextNumber, p_.entry.dateFields.checkDateText,
                                 face.payee,          face.memo,
                                 face.amountText,     p_.qmpWindowOpen};
  const auto voidText =
      answer == ConfirmAnswer::Misprinted ? reg::msg::kVoidMisprinted : reg::msg::kVoidRequested;
  BookingJournal journal;
  journal.documentWord = p_.store.documentWord;
  journal.registerFile = p_.account.pathOf(p_.account.files.registerFile);
  std::error_code ec;
  // registerSize stays unset when the register's size cannot be read.
  if (const auto size = std::filesystem::file_size(journal.registerFile, ec); !ec)
    journal.registerSize = size;
  journal.registerLine = reg::registerLine(
      reg::bookedRecord(cheque, printed, voidText, reg::registerOptionsFrom(p_.store, p_.locale)));
  if (printed) {
    const auto options = reg::balanceOptionsFrom(p_.store, p_.locale);
    const auto saved = reg::savedBalance(balanceLessCheque(), options);
    // What the ID key hides in the files is not written out plainly beside them.
    const bool hidden = static_cast<bool>(options.encode);
    journal.balance =
        JournalRewrite{p_.account.pathOf(p_.account.files.balance),
                       hidden ? "" : p_.balance.current, hidden ? "" : saved.text, saved.fileBytes};
  }
  // No settings rewrite is journaled when the number cannot advance, matching fCheckNoIncr, which
  // then leaves the settings alone.
  if (const auto next = nextChequeNumber(p_.entry.nextNumber)) {
    // A copy takes the next number, so p_.store itself changes only when fCheckNoIncr runs.
    settings::SettingsStore advanced = p_.store;
    advanced.setText(settings::kNextNumberControl, *next);
    // With encoded files the journal keeps no plain old or new number, only the encoded file
    // lines.
    const bool hidden = p_.store.encodesFiles();
    journal.settings = JournalRewrite{p_.account.pathOf(p_.account.files.settings),
                                      hidden ? "" : p_.entry.nextNumber, hidden ? "" : *next,
                                      io::encodeTextLines(settings::settingsFileLines(advanced))};
  }
  return journal;
}

void PrintFlow::book(ConfirmAnswer answer) {
  // Written down before the first of the booking's files, so that a run cut off between two
  // of them is finished at the account's next opening; the writes share one folder sync.
  std::string error;
  // Set true before any write, so only a failure within this booking clears it.
  bookingWhole_ = true;
  const bool journaled = writeJournal(journalFor(answer), &error);
  // A journal that could not be written is reported, yet the booking goes on; only endBooking is
  // then skipped.
  if (!journaled)
    app::reportError(p_.prompter, std::string(msg::kJournalNotWritten) + error,
                     msg::kCheckPrintProcedure);
  {
    // The group closes before endBooking, so the sync of all the booking's writes finishes first;
    // a failed sync also marks the booking not whole.
    io::FolderSyncGroup group;
    writeBooking(answer);
    if (!group.finish(&error))
      reportBookingFailure(error);
  }
  if (journaled)
    endBooking(p_.account.pathOf(p_.account.files.registerFile), bookingWhole_);
}

void PrintFlow::writeBooking(ConfirmAnswer answer) {
  // A misprint books a void line under the number and leaves the face as typed, so the same cheque
  // stands ready under the next number.
  if (answer == ConfirmAnswer::Misprinted) {
    // A register line that was not written must not advance the number: the next run
    // would book the same cheque number twice otherwise.
    if (!bookVoid(reg::msg::kVoidMisprinted))
      return;
    outcome_ = PrintOutcome::Misprinted;
  } else {
    // Set before the writes; the failing paths below set NothingBooked again.
    outcome_ = PrintOutcome::Printed;
    auto &face = p_.entry.face;
    std::string error;
    if (p_.store.remembersNotes()) {
      if (!saveNotes(p_.entry, p_.store, p_.account.pathOf(p_.account.files.notes), &error))
        reportBookingFailure(error);
    } else {
      face.notes = {};
    }
    // Double quotes are removed from payee and memo before either is booked.
    face.payee = app::noDoubleQuotes(face.payee);
    face.memo = app::noDoubleQuotes(face.memo);
    const bool requestedVoid = face.isVoid();
    if (requestedVoid) {
      if (!bookVoid(reg::msg::kVoidRequested)) {
        outcome_ = PrintOutcome::NothingBooked;
        return;
      }
    } else {
      reg::ChequeToBook cheque{p_.entry.nextNumber, p_.entry.dateFields.checkDateText,
                               face.payee,          face.memo,
                               face.amountText,     p_.qmpWindowOpen};
      if (!p_.registerList.saveIt(cheque, true, "", reg::registerOptionsFrom(p_.store, p_.locale),
                                  &error)) {
        reportBookingFailure(error);
        outcome_ = PrintOutcome::NothingBooked;
        return;
      }
      // Reached only once the register line is written.
      bookPrinted();
    }
    clearForNextCheque(requestedVoid);
  }
  // Each failing path above has returned before this, so the number advances only after a booked
  // cheque, printed, void or misprinted.
  fCheckNoIncr();
}

// The payee lists and the balance follow a cheque that is in the register. A failure here
// is told, and the rest goes on: the register line stands, so the number must advance.
void PrintFlow::bookPrinted() {
  const auto &face = p_.entry.face;
  const auto &store = p_.store;
  payees::AddPayeeOptions payeeOptions{store.currencyMark, p_.qmpWindowOpen, store.addsQmpPayees(),
                                       store.addsTypedPayees()};
  payees::PayeeFiles files{p_.account.pathOf(p_.account.files.payeeEditor),
                           p_.account.pathOf(p_.account.files.dropDown)};
  // saveItToFixed tells a failure itself; the booking goes on.
  static_cast<void>(payees::saveItToFixed(face.payee, face.memo, face.amountText, payeeOptions,
                                          files, p_.payeeEditor, p_.prompter));

  // The balance in memory takes the new value before it is saved, so it reflects the cheque even
  // when the save is reported as failed.
  p_.balance.current = balanceLessCheque();
  std::string error;
  if (!p_.balance.saveBalance(reg::balanceOptionsFrom(p_.store, p_.locale), &error))
    reportBookingFailure(error);
}

void PrintFlow::clearForNextCheque(bool requestedVoid) {
  auto &face = p_.entry.face;
  // Read before the face changes, for both amount settings below.
  const AmountBoxSettings amountSettings = amountBoxSettings();
  // A void request's payee text is not added to the drop-down.
  if (!requestedVoid)
    p_.dropDown.addTypedPayee(face.payee);
  const auto today = p_.clock.today();
  // The date fields are rebuilt from today's short date under the store's date options; the
  // printed date and partial year follow them.
  const auto dated = text::setCheckDate(app::shortDateText(today, p_.locale), p_.entry.dateFields,
                                        settings::dateOptionsFrom(p_.store), p_.locale, today);
  p_.entry.dateFields = dated.fields;
  face.dateText = dated.fields.chkDate;
  face.partialYear = dated.fields.text4;
  face.memo.clear();
  face.payee.clear();
  if (requestedVoid) {
    // A void cheque's amount is first set to 0.01, with pending events handled, then to 0.00 like
    // any other.
    setAmountText(p_.entry, "0.01", amountSettings, p_.prompter);
    p_.prompter.processEvents();
  }
  setAmountText(p_.entry, "0.00", amountSettings, p_.prompter);
}

void PrintFlow::fCheckNoIncr() {
  const auto next = nextChequeNumber(p_.entry.nextNumber);
  // When the number cannot advance, the entry, store and settings file all stay unchanged.
  if (!next)
    return;
  p_.entry.nextNumber = *next;
  p_.entry.codedNumber = settings::InflateStr(*next);
  p_.store.setText(settings::kNextNumberControl, *next);
  std::string error;
  // A failed save is reported and clears bookingWhole_; the number in memory stays advanced.
  if (!settings::saveData(p_.store, p_.account.dataFolder, p_.account.files.settings, &error))
    reportBookingFailure(error);
}

} // namespace qm::cheque
