#pragma once
// Printing the cheque of the main window and booking it: DoPrint checks and lets the
// printer be chosen, CheckPrint prints, asks, books, clears and advances the number.
// A run books nothing or exactly one register record, and advances the number once.
#include "core/app/account_context.h"
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/prompter.h"
#include "core/cheque/amount_box.h"
#include "core/cheque/booking_journal.h"
#include "core/cheque/cheque_entry.h"
#include "core/layout/cheque_renderer.h"

#include <string>

namespace qm::settings {
class SettingsStore;
}
namespace qm::reg {
class RegisterList;
class CurrentBalance;
} // namespace qm::reg
namespace qm::payees {
class PayeeEditorList;
class PayeeDropDown;
} // namespace qm::payees

namespace qm::cheque {

// The confirmation answer: the values of the system's Yes and No.
enum class ConfirmAnswer { Cancelled = 0, Printed = 6, Misprinted = 7 };
// Read by the QMP run after each cheque.
enum class PrintOutcome { NothingBooked = 0, Printed = 1, Misprinted = 2 };

// The printer side of the flow.
class ChequePrinting {
public:
  virtual ~ChequePrinting() = default;
  // LoadPrinterDialog (owner window, 0 copies) after clearing the skip flag; false when the
  // dialog was cancelled (the flag is cleared again).
  virtual bool choosePrinter() = 0;
  // With the sample view off: LoadLayout and ActualPrint. The job's bPSuccess.
  virtual bool printCheque() = 0;
  // Sets the sample view and redraws the layout views (ReloadDoc).
  virtual void showSample() = 0;
  virtual std::string deviceName() const = 0;
  // The fields of the cheque that their space cannot hold whole; none when text cannot be
  // measured.
  virtual std::vector<layout::CutField> cutFields() { return {}; }
};

// Everything one run of the flow reads and writes.
struct PrintFlowParts {
  ChequeEntry &entry;
  settings::SettingsStore &store;
  const app::AccountContext &account;
  const app::Locale &locale;
  const app::Clock &clock;
  app::Prompter &prompter;
  ChequePrinting &printing;
  reg::RegisterList &registerList;
  reg::CurrentBalance &balance;
  payees::PayeeEditorList &payeeEditor;
  payees::PayeeDropDown &dropDown;
  bool qmpWindowOpen = false; // the QMP printing flag
};

class PrintFlow {
public:
  explicit PrintFlow(PrintFlowParts parts) : p_(parts) {}

  PrintOutcome DoPrint();
  // Prints and books the cheque as it stands, without choosing a printer: the captured run's
  // way in. It refuses what DoPrint refuses before printing (a booking cut off, no amount).
  PrintOutcome CheckPrint();
  // A sheet of cheques prints them together. Before the sheet prints, each is checked as
  // DoPrint checks it (the printer is chosen with the sheet's first cheque only); false: it is
  // not to print. After the sheet printed, each in turn is asked about and booked.
  bool readyForSheet(bool choosingPrinter);
  // A captured cheque on a sheet is refused for what CheckPrint refuses; its run has chosen
  // the printer already.
  bool readyForCapturedSheet();
  PrintOutcome bookSheetCheque();
  // Advances the next cheque number ("0099" -> "0100") and saves the settings.
  void fCheckNoIncr();

  PrintOutcome outcome() const { return outcome_; }
  // The amount box settings of the account, for the window's own amount box too.
  AmountBoxSettings amountBoxSettings() const;

private:
  bool bookingCutOff();
  bool zeroAmount();
  // DoPrint's refusals and questions before a printer is chosen; false: nothing prints.
  bool passesChecks();
  // The payee is there; the date to print is the one to book.
  bool payeeAndDateReady();
  PrintOutcome printAndBook();
  PrintOutcome confirmAndBook();
  ConfirmAnswer confirm();
  // Whether the cheque is printed although a field would be cut short (asked; No by default).
  bool fitsOrPrintAnyway();
  // What the booking will leave in the register, the balance and the settings file.
  BookingJournal journalFor(ConfirmAnswer answer) const;
  std::string balanceLessCheque() const;
  void book(ConfirmAnswer answer);
  void writeBooking(ConfirmAnswer answer);
  void bookPrinted();
  void clearForNextCheque(bool requestedVoid);
  bool bookVoid(std::string_view payeeText);
  void reportBookingFailure(const std::string &what);

  PrintFlowParts p_;
  PrintOutcome outcome_ = PrintOutcome::NothingBooked;
  bool bookingWhole_ = true; // no write of the booking under way failed
};

// fCheckNoIncr's rule: the number plus one, keeping one leading "0" when it had one;
// nothing when the number does not read as a number above 0.
std::optional<std::string> nextChequeNumber(const std::string &number);

} // namespace qm::cheque
