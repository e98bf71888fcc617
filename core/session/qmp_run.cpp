/*
 * QmpRun walks a captured batch one cheque at a time. start checks that every amount can be read.
 * printNext then shows a cheque and showIt fills the entry from it, and printOne prints it through
 * the session. fates_ records for each cheque whether it is waiting, printed, not booked or
 * dropped. view_ holds the texts and button states of the run's window, and notify hands each
 * change to the changed callback. remaining_, nextIndex_, current_ and printing_ are shared by all
 * steps, and printing_ turns away calls while a print is under way. When a next sheet place
 * exists, printNext and reprint hand over to the sheet methods.
 */
#include "core/session/qmp_run.h"

#include "core/app/ascii_case.h"
#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/cheque/entry_fields.h"
#include "core/cheque/layout_cheque_printing.h"
#include "core/qmp/messages.h"
#include "core/qmp/payee_line.h"
#include "core/session/account_session.h"
#include "core/session/batch_print.h"

namespace qm::session {
using cheque::PrintOutcome;
namespace msg = qmp::msg;

// Every cheque starts Waiting; word_ is the store's document word in lower case for use
// mid-sentence; sheets_ is fixed for the whole run by whether a next sheet place exists now.
QmpRun::QmpRun(AccountSession &session, std::vector<qmp::CapturedCheque> cheques,
               std::function<void()> askNotes, std::function<void()> changed)
    : session_(session), cheques_(std::move(cheques)), fates_(cheques_.size(), QmpFate::Waiting),
      askNotes_(std::move(askNotes)), changed_(std::move(changed)),
      word_(app::lowerAscii(session.store().documentWord)),
      sheets_(session.sheet().nextPlace().has_value()) {
  // The caption counts all captured cheques, e.g. 3 for a capture of three.
  view_.caption = std::string(msg::kCountCaption) + std::to_string(cheques_.size());
  view_.remainingLabel =
      std::string(msg::kRemainingHead) + word_ + std::string(msg::kRemainingTail);
  view_.printedTitle = std::string(msg::kPrintedFrame) + word_;
  view_.nextTitle = std::string(msg::kNextFrame) + word_;
  view_.status = std::string(msg::kPleaseWait);
}

QmpRun::~QmpRun() {
  // The next print outside the run asks for its printer again.
  session_.chequePrinting().endRun();
}

void QmpRun::start() {
  // The amount box would read "1.234,56" as 1.23 where "." marks the decimals: a capture
  // that cannot be read as written is printed not at all, rather than for other amounts.
  if (const auto unread = unreadAmount()) {
    refuseUnreadAmount(*unread);
    return;
  }
  view_.cancelCaption = std::string(msg::kCancel);
  view_.nextEnabled = true;
  view_.nextShown = true;
  // The counter shown leaves out the cheque about to print: with 3 cheques it shows 2, while
  // remaining_ holds 3 until printNext lowers it.
  view_.remaining = std::to_string(static_cast<long>(cheques_.size()) - 1);
  remaining_ = static_cast<long>(cheques_.size());
  nextIndex_ = 0;
  printNext();
}

void QmpRun::printNext() {
  // Ignored while a print is under way.
  if (printing_)
    return;
  if (sheets_) {
    printNextSheet();
    return;
  }
  // The cheque shown was not booked: going on would leave it unprinted, so only on purpose.
  if (current_ && fates_[*current_] == QmpFate::NotBooked) {
    if (!skipAgreed(*current_))
      return;
    // An agreed skip makes it Dropped, so it no longer counts as owed.
    fates_[*current_] = QmpFate::Dropped;
  }
  // The numbers are read again from the session's next cheque number before each cheque.
  showNumbers();
  // Trace with 3 cheques: the calls give before 3, 2, 1, show 2, 1, 0 and take indexes 0, 1, 2;
  // remaining_ then reaches 0 on the third, so that cheque's print brings Close.
  const long before = remaining_--;
  // Past the last cheque the window is only refreshed, and remaining_ goes below zero.
  if (nextIndex_ >= cheques_.size()) {
    notify();
    return;
  }
  view_.remaining = std::to_string(before - 1);
  const std::size_t index = nextIndex_++;
  showIt(index);
}

void QmpRun::reprint() {
  // Reprint is allowed only after setStatus offered it for a misprint or an unbooked print.
  if (printing_ || !view_.reprintEnabled)
    return;
  if (sheets_) {
    // On sheets the reprint covers the unbooked cheques, not only the current one.
    printSheet(unbooked(), false);
    return;
  }
  showNumbers();
  // The cheque already filled into the entry is printed again, and printOne rewrites its fate.
  printOne();
}

bool QmpRun::close() {
  // Turned away while printing; otherwise true when nothing is owed, else only after the user
  // agrees to drop what is owed.
  if (printing_)
    return false;
  if (finished() || owed().empty())
    return true;
  if (!ask(std::string(msg::kCancelHead) + word_ + std::string(msg::kCancelTail)))
    return false;
  dropOwed();
  return true;
}

bool QmpRun::finished() const {
  // All four must hold: no print running, no reprint offered, the Close caption set, and no cheque
  // left.
  return !printing_ && !view_.reprintEnabled && view_.cancelCaption == msg::kClose &&
         remaining_ == 0;
}

std::vector<std::size_t> QmpRun::owed() const {
  // Indexes of cheques still waiting or not booked, in capture order; settleCapture and owedText
  // keep the capture for them.
  std::vector<std::size_t> indexes;
  for (std::size_t i = 0; i < fates_.size(); ++i)
    if (fates_[i] == QmpFate::Waiting || fates_[i] == QmpFate::NotBooked)
      indexes.push_back(i);
  return indexes;
}

std::optional<std::size_t> QmpRun::unreadAmount() const {
  for (std::size_t i = 0; i < cheques_.size(); ++i) {
    const auto split = qmp::splitPayeeLine(cheques_[i].payeeLine);
    // A line that does not split is passed over; the first split amount that strictAmountCents
    // rejects gives its index.
    if (split && !app::strictAmountCents(split->amount, session_.locale()))
      return i;
  }
  return std::nullopt;
}

void QmpRun::refuseUnreadAmount(std::size_t index) {
  const auto split = qmp::splitPayeeLine(cheques_[index].payeeLine).value_or(qmp::PayeeAndAmount{});
  session_.prompter().message(
      {std::string(msg::kUnreadAmountHead) + split.amount + std::string(msg::kUnreadAmountPayee) +
           word_ + std::string(msg::kUnreadAmountTo) + split.payee +
           std::string(msg::kUnreadAmountMark) + session_.locale().decimalSeparator +
           std::string(msg::kUnreadAmountTail),
       std::string(msg::kErrorTitle), app::MsgIcon::Exclamation});
  // Every cheque stays owed, so the capture is kept; the window closes itself.
  remaining_ = 0;
  view_.cancelCaption = std::string(msg::kClose);
  view_.nextEnabled = view_.nextShown = view_.reprintEnabled = false;
  notify();
}

void QmpRun::showNumbers() {
  const std::string &number = session_.cheque().nextNumber;
  view_.printed.number = " " + number + " ";
  // When nextChequeNumber gives nothing, both frames show the same number; each is padded with a
  // blank on each side, which printOne trims off.
  view_.next.number = " " + cheque::nextChequeNumber(number).value_or(number) + " ";
}

QmpChequeView QmpRun::chequeView(std::size_t index) const {
  QmpChequeView shown;
  // An index past the end yields empty texts, so the next frame comes out blank for the last
  // cheque.
  if (index >= cheques_.size())
    return shown;
  const auto &captured = cheques_[index];
  const auto split = qmp::splitPayeeLine(captured.payeeLine).value_or(qmp::PayeeAndAmount{});
  shown.payee = split.payee;
  shown.amount = session_.store().currencyMark + " " + split.amount;
  // The disabled note when memo printing is off, the not-found note when the capture had no memo,
  // else the captured memo.
  shown.memo = session_.store().disablesQmpMemo() ? std::string(msg::kMemoDisabled)
               : captured.memo.empty()            ? std::string(msg::kMemoNotFound)
                                                  : captured.memo;
  return shown;
}

std::string QmpRun::insertText(const std::string &number, std::string_view tail) const {
  return std::string(msg::kInsertHead) + word_ + "#" + number + std::string(tail);
}

void QmpRun::showIt(std::size_t index) {
  // lastOutcome_ is cleared so the new cheque starts with no print result.
  current_ = index;
  lastOutcome_.reset();
  const auto shown = chequeView(index);
  view_.printed = {view_.printed.number, shown.payee, shown.amount, shown.memo};
  const auto &store = session_.store();
  fill(index);
  const auto following = chequeView(index + 1);
  view_.next = {view_.next.number, following.payee, following.amount, following.memo};
  if (remaining_ > 0)
    view_.status = insertText(view_.next.number, msg::kInsertNextTail);
  view_.printedShown = false;
  view_.nextShown = view_.nextEnabled = remaining_ != 0;
  notify();

  // When the run's printer is not chosen, the user is asked whether to cancel; a No goes on to
  // print with the printer as it stands.
  if (!session_.chequePrinting().chooseRunPrinter() &&
      ask(std::string(msg::kCancelHead) + word_ + std::string(msg::kCancelTail))) {
    dropOwed();
    notify();
    return;
  }
  // The notes question comes only when a callback was given and the store both asks for notes and
  // prints them.
  if (askNotes_ && store.asksForQmpNotes() && store.printsNotes())
    askNotes_();
  view_.printedShown = true;
  printOne();
}

void QmpRun::fill(std::size_t index) {
  const auto &captured = cheques_[index];
  const auto &store = session_.store();
  const auto split = qmp::splitPayeeLine(captured.payeeLine).value_or(qmp::PayeeAndAmount{});
  // With memo printing off the memo box is emptied, not left as it was: a memo typed or
  // left there would be printed and booked with a captured cheque.
  const std::string memo = store.disablesQmpMemo() ? std::string() : captured.memo;
  // The captured payee and amount go through fillFromEntry, the same path as a pasted payee.
  fillFromEntry(session_, {true, split.payee, memo, split.amount});
  // The captured date is typed in only when the store keeps the original date; otherwise the
  // entry's own date stands.
  if (store.usesOriginalChequeDate()) {
    session_.typeDate(captured.dateText);
  }
}

void QmpRun::printOne() {
  printing_ = true;
  // Next's state is kept across the print, so a Next that was off after the last cheque stays off.
  const bool nextWasEnabled = view_.nextEnabled;
  view_.nextEnabled = view_.reprintEnabled = false;
  view_.status.clear(); // the confirmation shows above the window meanwhile
  notify();
  // Only Printed makes the cheque Printed; Misprinted and NothingBooked both leave it NotBooked,
  // so it is still owed.
  const PrintOutcome outcome = session_.printCaptured();
  printing_ = false;
  view_.nextEnabled = nextWasEnabled;
  lastOutcome_ = outcome;
  if (current_) {
    fates_[*current_] = outcome == PrintOutcome::Printed ? QmpFate::Printed : QmpFate::NotBooked;
    // lastPrints_ holds only this print, with the trimmed number shown, or an empty number when
    // nothing was booked.
    lastPrints_ = {{*current_, outcome,
                    outcome == PrintOutcome::NothingBooked
                        ? std::string()
                        : app::trimBlanks(view_.printed.number)}};
  }
  setStatus(outcome);
  notify();
}

void QmpRun::setStatus(PrintOutcome outcome) {
  switch (outcome) {
  case PrintOutcome::Misprinted:
    // Misprinted: the status quotes the next frame's number, and a reprint is offered.
    view_.status = insertText(view_.next.number, msg::kInsertReprintMiddle) + word_ + ".";
    view_.reprintEnabled = true;
    return;
  case PrintOutcome::NothingBooked:
    // The number did not move: the cheque goes out again under the same one.
    view_.status = insertText(" " + session_.cheque().nextNumber + " ", msg::kInsertAgainTail);
    view_.reprintEnabled = true;
    return;
  case PrintOutcome::Printed:
    break;
  }
  // Close comes only once remaining_ is zero, so the window can close as soon as the last cheque
  // prints.
  if (remaining_ == 0)
    view_.cancelCaption = std::string(msg::kClose);
  // Zero or less shows the closing text; otherwise the prompt to insert the next cheque.
  view_.status = remaining_ <= 0 ? std::string(msg::kClosing)
                                 : insertText(view_.next.number, msg::kInsertNextTail);
  view_.reprintEnabled = false;
}

void QmpRun::dropOwed() {
  // Printed cheques keep their fate and every owed one becomes Dropped, so owed() is empty
  // afterwards.
  for (auto &fate : fates_)
    if (fate == QmpFate::Waiting || fate == QmpFate::NotBooked)
      fate = QmpFate::Dropped;
  remaining_ = 0;
  view_.cancelCaption = std::string(msg::kClose);
  view_.reprintEnabled = view_.nextEnabled = false;
}

bool QmpRun::skipAgreed(std::size_t index) {
  const auto split = qmp::splitPayeeLine(cheques_[index].payeeLine);
  return ask(std::string(msg::kSkipHead) + word_ + std::string(msg::kSkipMiddle) +
             (split ? split->payee : std::string()) + std::string(msg::kSkipTail));
}

bool QmpRun::ask(std::string text) {
  // Only an explicit Yes counts as agreement; any other answer is taken as No.
  return session_.prompter().message({std::move(text), std::string(app::msg::kAppTitle),
                                      app::MsgIcon::Question, app::MsgButtons::YesNo, 1, true}) ==
         app::MsgAnswer::Yes;
}

void QmpRun::notify() {
  // The callback is optional; without it, changes are only held in view_.
  if (changed_)
    changed_();
}

} // namespace qm::session
