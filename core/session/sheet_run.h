#pragma once
// Printing a run of cheques on stock with three cheques a sheet: the cheques are gathered a
// sheet at a time, from the next free place on, each checked as the single-cheque flow checks
// it before printing. A sheet prints as one document; only then is each of its cheques asked
// about ("printed correctly?") and booked, in order and once each, under the number of the
// place it was printed at. A sheet whose printing failed or was cancelled books nothing.
// Each booked cheque moves the next free place on, as a single cheque does.
#include "core/cheque/cheque_entry.h"
#include "core/cheque/print_flow.h"
#include "core/layout/sheet_places.h"

#include <vector>

namespace qm::session {

class AccountSession;

class SheetRun {
public:
  // `captured`: the QMP run's cheques, checked as a captured cheque is and booked with the QMP
  // marker; the run chooses their printer itself.
  explicit SheetRun(AccountSession &session, bool captured = false);

  // The cheque in progress, checked and given the sheet's next place; false when it is not
  // to print (refused, or the print dialog was cancelled), and it takes no place then.
  bool add();
  // The number the cheque added last is printed and booked under.
  const std::string &lastNumber() const { return sheet_.back().entry.nextNumber; }
  bool full() const;
  bool empty() const { return sheet_.empty(); }
  // Prints the gathered cheques on one sheet and books them; the next sheet starts at the
  // next free place. The outcome of each gathered cheque, in the order they were added.
  std::vector<cheque::PrintOutcome> print();

private:
  struct Gathered {
    cheque::ChequeEntry entry;
    layout::SheetPlace place;
  };

  AccountSession &session_;
  std::vector<Gathered> sheet_;
  layout::SheetPlace next_;
  bool captured_;
};

} // namespace qm::session
