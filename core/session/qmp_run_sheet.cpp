// The QMP run on stock with three cheques a sheet: the captured cheques go out a sheet at a
// time through SheetRun, and the run's window and fates follow each sheet's bookings.
#include "core/session/qmp_run.h"

#include "core/cheque/layout_cheque_printing.h"
#include "core/qmp/messages.h"
#include "core/qmp/payee_line.h"
#include "core/session/account_session.h"
#include "core/session/sheet_run.h"

namespace qm::session {
using cheque::PrintOutcome;
namespace msg = qmp::msg;

std::vector<std::size_t> QmpRun::unbooked() const {
  std::vector<std::size_t> indexes;
  for (std::size_t i = 0; i < nextIndex_; ++i)
    if (fates_[i] == QmpFate::NotBooked)
      indexes.push_back(i);
  return indexes;
}

void QmpRun::printNextSheet() {
  // Going on would leave the cheques not booked unprinted: only when the user agrees to each.
  const auto left = unbooked();
  for (const auto index : left)
    if (!skipAgreed(index))
      return;
  for (const auto index : left)
    fates_[index] = QmpFate::Dropped;
  std::vector<std::size_t> waiting;
  for (std::size_t i = nextIndex_; i < cheques_.size(); ++i)
    waiting.push_back(i);
  if (waiting.empty()) {
    setStatus(PrintOutcome::Printed); // nothing is owed any more: the run is over
    notify();
    return;
  }
  printSheet(waiting, true);
}

// `fresh`: the candidates are the next cheques of the run, not ones printed before.
void QmpRun::printSheet(const std::vector<std::size_t> &candidates, bool fresh) {
  lastPrints_.clear();
  lastOutcome_.reset();
  if (!session_.chequePrinting().chooseRunPrinter() &&
      ask(std::string(msg::kCancelHead) + word_ + std::string(msg::kCancelTail))) {
    dropOwed();
    notify();
    return;
  }
  printing_ = true;
  view_.nextEnabled = view_.reprintEnabled = false;
  view_.status.clear(); // the confirmations show above the window meanwhile
  const auto &store = session_.store();
  SheetRun sheet(session_, true);
  for (const auto index : candidates) {
    if (sheet.full())
      break;
    const std::string number =
        sheet.empty() ? session_.cheque().nextNumber
                      : cheque::nextChequeNumber(sheet.lastNumber()).value_or(sheet.lastNumber());
    view_.printed = chequeView(index);
    view_.printed.number = " " + number + " ";
    view_.printedShown = true;
    if (fresh) {
      ++nextIndex_;
      view_.remaining = std::to_string(--remaining_);
    }
    fill(index);
    notify();
    if (askNotes_ && store.asksForQmpNotes() && store.printsNotes())
      askNotes_();
    const bool added = sheet.add();
    lastPrints_.push_back({index, PrintOutcome::NothingBooked, added ? sheet.lastNumber() : ""});
  }
  const auto outcomes = sheet.print();
  auto outcome = outcomes.begin();
  for (auto &print : lastPrints_) {
    if (!print.number.empty())
      print.outcome = *outcome++;
    if (print.outcome == PrintOutcome::NothingBooked)
      print.number.clear();
    fates_[print.index] =
        print.outcome == PrintOutcome::Printed ? QmpFate::Printed : QmpFate::NotBooked;
  }
  printing_ = false;
  showSheet();
}

// The printed frame keeps the sheet's last cheque; the next frame shows the cheque the next
// sheet starts with, under the number the register is at now.
void QmpRun::showSheet() {
  current_ = lastPrints_.back().index;
  lastOutcome_ = PrintOutcome::Printed;
  for (const auto &print : lastPrints_)
    if (print.outcome != PrintOutcome::Printed) {
      lastOutcome_ = print.outcome;
      break;
    }
  const std::string nextNumber = " " + session_.cheque().nextNumber + " ";
  view_.next = chequeView(nextIndex_);
  view_.next.number = nextNumber;
  view_.nextShown = view_.nextEnabled = remaining_ != 0;
  const auto left = unbooked();
  if (left.empty()) {
    setStatus(PrintOutcome::Printed);
  } else {
    std::string payees;
    for (const auto index : left) {
      const auto split = qmp::splitPayeeLine(cheques_[index].payeeLine);
      payees += (payees.empty() ? "" : ", ") + (split ? split->payee : std::string());
    }
    view_.status = std::string(msg::kSheetNotBookedHead) + payees + ". " +
                   insertText(nextNumber, left.size() == 1 ? msg::kInsertAgainTail
                                                           : msg::kInsertSheetAgainTail);
    view_.reprintEnabled = true;
  }
  notify();
}

} // namespace qm::session
