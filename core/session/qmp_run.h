#pragma once
// The QMP printing run: the captured cheques, one after the other, put into the cheque in
// progress and printed and booked through the session (CheckPrint, the QMP flag on), with
// what the run window shows. The window and the command line drive the same run.
#include "core/cheque/print_flow.h"
#include "core/qmp/captured_cheque.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm::session {

class AccountSession;

// One frame of the window: a cheque's number, payee, amount and memo as shown.
struct QmpChequeView {
  std::string number; // " 1001 "
  std::string payee;
  std::string amount; // "$ 123.45"
  std::string memo;   // the memo, "<not found>" or "<disabled>"
};

struct QmpRunView {
  std::string caption;        // "Quillmark QMP -- Checks: 3"
  std::string remainingLabel; // Label4 "Remaining checks:"
  std::string printedTitle;   // Frame1 "Printed check"
  std::string nextTitle;      // Frame2 "Next check"
  QmpChequeView printed;      // Frame1: Label18, Label9, Label10, Label11
  QmpChequeView next;         // Frame2: Label17, Label12, Label13, Label14
  std::string remaining;      // Label15
  std::string status;         // Label16
  std::string cancelCaption;  // CancelButton
  bool printedShown = false;
  bool nextShown = true;
  bool nextEnabled = false;    // cmdNext
  bool reprintEnabled = false; // cmdReprint
};

// What became of a captured cheque.
enum class QmpFate {
  Waiting,   // not printed yet
  Printed,   // printed and booked
  NotBooked, // its last print was a misprint or booked nothing: it is still owed
  Dropped,   // the user chose not to print it
};

// One cheque of the last print and what became of it; its number once booked.
struct QmpPrint {
  std::size_t index;
  cheque::PrintOutcome outcome;
  std::string number;
};

// On stock with three cheques a sheet, "Print next" gathers the next cheques onto the sheet
// from the account's next free place to its last, and "Reprint" puts the cheques printed but
// not booked on the next free places; each sheet prints as one document, then its cheques are
// asked about and booked in order.
class QmpRun {
public:
  // `askNotes` opens the notes window for the cheque about to print (when the settings ask
  // for notes); the command line has none. `changed` hears of every change of the view.
  QmpRun(AccountSession &session, std::vector<qmp::CapturedCheque> cheques,
         std::function<void()> askNotes = {}, std::function<void()> changed = {});
  ~QmpRun();
  QmpRun(const QmpRun &) = delete;
  QmpRun &operator=(const QmpRun &) = delete;

  // The first cheque prints at once.
  void start();
  // "Print next". After a cheque that was not booked it goes on only when the user agrees
  // to skip that cheque.
  void printNext();
  // "Reprint": the cheque in progress again, under the number the register is at now.
  void reprint();
  // "Cancel" / "&Close": while cheques are owed the user is asked first. True when the
  // window may close.
  bool close();
  // The last cheque printed well: the window closes itself (Timer2).
  bool finished() const;
  // A cheque is printing: both buttons are off and nothing else may start.
  bool printing() const { return printing_; }

  const QmpRunView &view() const { return view_; }
  const std::vector<qmp::CapturedCheque> &cheques() const { return cheques_; }
  const std::vector<QmpFate> &fates() const { return fates_; }
  // The cheque shown in the printed frame and how its last print ended.
  std::optional<std::size_t> current() const { return current_; }
  std::optional<cheque::PrintOutcome> lastOutcome() const { return lastOutcome_; }
  // The cheques neither printed nor dropped by the user.
  std::vector<std::size_t> owed() const;
  // The cheques the last print was about, in print order: one, or a sheet's.
  const std::vector<QmpPrint> &lastPrints() const { return lastPrints_; }

private:
  // The first cheque whose amount does not read as the capture wrote it, and the run ended
  // before anything prints, the user told which.
  std::optional<std::size_t> unreadAmount() const;
  void refuseUnreadAmount(std::size_t index);
  void showNumbers();
  void showIt(std::size_t index);
  void fill(std::size_t index);
  void printOne();
  // Three a sheet (qmp_run_sheet.cpp).
  void printNextSheet();
  void printSheet(const std::vector<std::size_t> &candidates, bool fresh);
  void showSheet();
  std::vector<std::size_t> unbooked() const;
  void setStatus(cheque::PrintOutcome outcome);
  void dropOwed();
  bool ask(std::string text);
  // "Print next" may leave the cheque unprinted: only when the user agrees.
  bool skipAgreed(std::size_t index);
  QmpChequeView chequeView(std::size_t index) const;
  std::string insertText(const std::string &number, std::string_view tail) const;
  void notify();

  AccountSession &session_;
  std::vector<qmp::CapturedCheque> cheques_;
  std::vector<QmpFate> fates_;
  std::function<void()> askNotes_, changed_;
  std::string word_; // the document word in lower case
  QmpRunView view_;
  std::size_t nextIndex_ = 0;
  long remaining_ = 0;
  std::optional<std::size_t> current_;
  std::optional<cheque::PrintOutcome> lastOutcome_;
  bool printing_ = false;
  bool sheets_;
  std::vector<QmpPrint> lastPrints_;
};

} // namespace qm::session
