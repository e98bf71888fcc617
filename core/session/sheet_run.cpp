#include "core/session/sheet_run.h"

#include "core/cheque/layout_cheque_printing.h"
#include "core/session/account_session.h"

namespace qm::session {

SheetRun::SheetRun(AccountSession &session, bool captured)
    : session_(session), next_(session.sheet().nextPlace().value_or(layout::SheetPlace::Top)),
      captured_(captured) {}

bool SheetRun::full() const {
  return !sheet_.empty() && sheet_.back().place == layout::SheetPlace::Bottom;
}

bool SheetRun::add() {
  auto &entry = session_.entry();
  const std::string number = entry.nextNumber;
  // The sheet's cheques are numbered in print order, the stock's numbers running down it.
  if (!sheet_.empty())
    entry.nextNumber = cheque::nextChequeNumber(sheet_.back().entry.nextNumber)
                           .value_or(sheet_.back().entry.nextNumber);
  bool ready = false;
  session_.runPrintSteps(
      [&](cheque::PrintFlow &flow) {
        ready = captured_ ? flow.readyForCapturedSheet() : flow.readyForSheet(sheet_.empty());
      },
      captured_);
  if (ready) {
    sheet_.push_back({entry, next_});
    next_ = layout::placeAfter(next_);
  }
  entry.nextNumber = number;
  return ready;
}

std::vector<cheque::PrintOutcome> SheetRun::print() {
  std::vector<cheque::PrintOutcome> outcomes(sheet_.size(), cheque::PrintOutcome::NothingBooked);
  if (sheet_.empty())
    return outcomes;
  auto &entry = session_.entry();
  const std::string number = entry.nextNumber;
  layout::SheetJob job{{}, [&](std::size_t i) { entry = sheet_[i].entry; }};
  for (const auto &cheque : sheet_)
    job.places.push_back(session_.sheetOrigin(cheque.place));
  std::string jobName = sheet_.front().entry.nextNumber;
  if (sheet_.size() > 1)
    jobName += "-" + sheet_.back().entry.nextNumber;

  // The number the register goes on from: after the last cheque booked, or, when none was,
  // where this sheet started. A cheque left unbooked at the sheet's end does not carry its own.
  std::string after = number;
  if (session_.chequePrinting().printSheet(job, jobName)) {
    for (std::size_t i = 0; i < sheet_.size(); ++i) {
      entry = sheet_[i].entry;
      // A carbon copy asked for while booking is this cheque alone, at its place.
      session_.chequePrinting().placeOnSheet(job.places[i]);
      session_.chequePrinting().notePrinted();
      session_.runPrintSteps([&](cheque::PrintFlow &flow) { outcomes[i] = flow.bookSheetCheque(); },
                             captured_);
      session_.keepInArchive(outcomes[i]);
      session_.placeTaken(sheet_[i].place, outcomes[i] != cheque::PrintOutcome::NothingBooked);
      if (outcomes[i] != cheque::PrintOutcome::NothingBooked)
        after = entry.nextNumber;
    }
  }
  entry.nextNumber = after;
  session_.entryChanged();
  sheet_.clear();
  // Where the stock's numbers and the register agree: after the last cheque booked, or, when
  // none was, where this sheet started.
  next_ = session_.sheet().nextPlace().value_or(layout::SheetPlace::Top);
  return outcomes;
}

} // namespace qm::session
