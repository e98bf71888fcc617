/*
 * Runs Print Marked over a snapshot of the batch entries. Each marked, readable entry is put into
 * the cheque in progress by fillFromEntry. It is then either added to the sheet under way through
 * SheetBatch, or printed alone by session.print(). Every outcome passes through one tally that
 * counts it and hands it to `each`. The QMP watch is paused for the whole run, and one
 * BookingGroup spans all bookings, finished after the last sheet.
 */
#include "core/session/batch_print.h"

#include "core/app/messages.h"
#include "core/app/error_report.h"
#include "core/batch/messages.h"
#include "core/cheque/booking_group.h"
#include "core/cheque/messages.h"
#include "core/payees/payee_amount.h"
#include "core/session/account_session.h"
#include "core/session/sheet_batch.h"

namespace qm::session {
using app::MsgAnswer;
using app::MsgButtons;
using app::MsgIcon;

namespace {

// The QMP watch must not start a run of its own between two cheques of the batch; it goes
// on afterwards if the settings have it on.
class QmpWatchPaused {
public:
  // The watch goes off on construction. The destructor sets it back from the settings, so every
  // return after the guard is made restores it.
  explicit QmpWatchPaused(AccountSession &session) : session_(session) {
    session_.setQmpWatch(false);
  }
  ~QmpWatchPaused() { session_.setQmpWatch(session_.store().usesQmp()); }
  QmpWatchPaused(const QmpWatchPaused &) = delete;
  QmpWatchPaused &operator=(const QmpWatchPaused &) = delete;

private:
  AccountSession &session_;
};

} // namespace

void fillFromEntry(AccountSession &session, const batch::BatchEntry &entry) {
  session.fillCheque({entry.payee, entry.memo,
                      payees::amountForCheque(entry.amount, session.store().currencyMark),
                      std::nullopt});
}

// Four lines joined by CRLF. For example, 3 printed, 1 misprinted and 2 skipped give the head
// line, then each label followed by 3, 1 and 2.
std::string batchSummaryText(const BatchSummary &summary) {
  const std::string br(app::msg::kCrLf);
  return std::string(batch::msg::kSummaryHead) + br + std::string(batch::msg::kSummaryPrinted) +
         std::to_string(summary.printed) + br + std::string(batch::msg::kSummaryMisprinted) +
         std::to_string(summary.misprinted) + br + std::string(batch::msg::kSummarySkipped) +
         std::to_string(summary.skipped);
}

std::optional<BatchSummary> printMarked(AccountSession &session,
                                        const std::vector<batch::BatchEntry> &entries,
                                        const std::function<void(const BatchChequeResult &)> &each,
                                        bool showSummary,
                                        const std::function<bool()> &stopRequested) {
  auto &prompter = session.prompter();
  // No is the default button. A refusal returns before the watch is paused or anything is filled.
  if (prompter.message({.text = std::string(batch::msg::kReadyToPrint),
                        .title = std::string(app::msg::kAppTitle),
                        .icon = MsgIcon::Question,
                        .buttons = MsgButtons::YesNo,
                        .defaultButton = 1,
                        .id = batch::msg::kReadyToPrintQuestion}) != MsgAnswer::Yes)
    return std::nullopt;
  const QmpWatchPaused paused(session);
  // One journal guards the run's bookings, which wait for the disk once each, not once a file.
  cheque::BookingGroup bookings;
  BatchSummary summary;
  // The result is taken by value, so emptying a skipped cheque's number leaves the caller's copy
  // as it was. NothingBooked counts as skipped.
  const auto tally = [&](BatchChequeResult result) {
    switch (result.outcome) {
    case cheque::PrintOutcome::Printed:
      ++summary.printed;
      break;
    case cheque::PrintOutcome::Misprinted:
      ++summary.misprinted;
      break;
    case cheque::PrintOutcome::NothingBooked:
      ++summary.skipped;
      result.number.clear();
      break;
    }
    if (each)
      each(result);
  };
  // The sheet batch gets the same tally, so cheques printed on sheets are counted and reported the
  // same way.
  SheetBatch sheets(session, tally);
  const std::size_t count = entries.size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto &entry = entries[i];
    if (!entry.marked)
      continue;
    // Entries skipped on a stop request are counted here directly and never reach the tally, so
    // `each` does not hear of them.
    if (stopRequested && stopRequested()) {
      ++summary.skipped;
      continue;
    }
    // The amount box would quietly make "12,34,5" into 12,345.00: such an entry is passed.
    if (!batch::amountReadable(entry.amount, {session.store().currencyMark, session.locale()})) {
      prompter.message({batch::msg::amountOfPayee(entry.payee, entry.amount),
                        std::string(app::msg::kAppTitle), MsgIcon::Exclamation});
      // The unreadable entry goes to the sheet batch with NothingBooked and no number, in place of
      // printing.
      sheets.passed({entry.payee, entry.amount, cheque::PrintOutcome::NothingBooked, {}});
      continue;
    }
    fillFromEntry(session, entry);
    // The amount is taken as the amount box formatted it, and the number is the next number before
    // printing.
    BatchChequeResult result{entry.payee, session.cheque().face.amountText,
                             cheque::PrintOutcome::NothingBooked, session.cheque().nextNumber};
    // Pending events run here, so a stop asked for during the fill is caught by the check that
    // follows.
    prompter.processEvents();
    if (stopRequested && stopRequested()) {
      ++summary.skipped;
      continue;
    }
    // With sheets on, the cheque joins the sheet rather than being printed here.
    if (sheets.on()) {
      sheets.add(result);
      continue;
    }
    result.outcome = session.print();
    tally(result);
  }
  // The sheet under way is printed, even when the program is ending.
  sheets.finish();
  // Booking errors are reported once, for the whole run, after the last sheet has printed.
  if (std::string error; !bookings.finish(&error))
    app::reportError(prompter, std::string(cheque::msg::kRunNotOnDisk) + error,
                     cheque::msg::kCheckPrintProcedure);
  if (showSummary)
    prompter.message(
        {batchSummaryText(summary), std::string(app::msg::kAppTitle), MsgIcon::Information});
  // The summary is returned even when its message was not shown.
  return summary;
}

} // namespace qm::session
