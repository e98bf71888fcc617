#pragma once
// Print Marked on stock with three cheques a sheet: the marked entries are gathered onto
// sheets (SheetRun), and what became of each entry is told once its sheet is printed and
// booked, still in list order, an entry refused meanwhile in its place among them.
#include "core/session/batch_print.h"
#include "core/session/sheet_run.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace qm::session {

class SheetBatch {
public:
  // Off (every entry told at once, printed by the caller) unless the account prints three a
  // sheet.
  SheetBatch(AccountSession &session, std::function<void(const BatchChequeResult &)> tell);

  bool on() const { return run_.has_value(); }
  // The cheque in progress, filled from the entry `result` names: gathered (and its sheet
  // printed once full) or refused.
  void add(BatchChequeResult result);
  // An entry that did not get as far as the cheque.
  void passed(const BatchChequeResult &result);
  // The last sheet, however full.
  void finish();

private:
  void printSheet();

  std::function<void(const BatchChequeResult &)> tell_;
  std::optional<SheetRun> run_;
  std::vector<std::pair<BatchChequeResult, bool>> waiting_; // and whether it is on the sheet
};

} // namespace qm::session
