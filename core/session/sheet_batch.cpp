/*
 * Holds back each entry's result while a sheet is being gathered, then reports every held result
 * in arrival order once the sheet prints, filling in outcomes for the cheques on it.
 */
#include "core/session/sheet_batch.h"

#include "core/session/account_session.h"

namespace qm::session {

SheetBatch::SheetBatch(AccountSession &session, std::function<void(const BatchChequeResult &)> tell)
    : tell_(std::move(tell)) {
  if (session.sheet().nextPlace())
    run_.emplace(session);
}

void SheetBatch::add(BatchChequeResult result) {
  if (!run_->add()) {
    passed(result);
    return;
  }
  result.number = run_->lastNumber();
  waiting_.emplace_back(std::move(result), true);
  if (run_->full())
    printSheet();
}

void SheetBatch::passed(const BatchChequeResult &result) {
  // A refused entry is told at once only when nothing waits; otherwise it queues so that the list
  // order is kept.
  if (waiting_.empty())
    tell_(result);
  else
    waiting_.emplace_back(result, false);
}

void SheetBatch::finish() {
  if (run_ && !run_->empty())
    printSheet();
}

void SheetBatch::printSheet() {
  const auto outcomes = run_->print();
  auto outcome = outcomes.begin();
  for (auto &[result, onSheet] : waiting_) {
    // Outcomes come back in the order the cheques were gathered, so each on-sheet entry takes the
    // next one.
    if (onSheet)
      result.outcome = *outcome++;
    tell_(result);
  }
  waiting_.clear();
}

} // namespace qm::session
