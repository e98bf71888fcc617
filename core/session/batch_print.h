#pragma once
// Print Marked of the batch window: each marked entry is put into the cheque in progress,
// as typing it into the main window would, and printed and booked through the session's
// print(), the same flow as the main window's Print.
#include "core/batch/batch_file.h"
#include "core/cheque/print_flow.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm::session {

class AccountSession;

// One marked entry's run: what was put on the cheque and what became of it.
struct BatchChequeResult {
  std::string payee;
  std::string amount; // as the amount box showed it when printing
  cheque::PrintOutcome outcome = cheque::PrintOutcome::NothingBooked;
  std::string number; // the cheque number used; empty when nothing was booked
};

struct BatchSummary {
  int printed = 0;
  int misprinted = 0;
  int skipped = 0; // marked, but cancelled or refused: nothing booked
  bool operator==(const BatchSummary &) const = default;
};

// Asks whether to go on (anything but Yes: nothing, and no summary); then for every marked
// entry, in list order, lets pending events run and prints it. The entries are taken as they
// are when the run starts. The QMP watch waits meanwhile. Ends with the summary message
// unless `showSummary` is false. `each` hears of every marked entry after its run. When
// `stopRequested` says so (the program is ending), no further cheque is printed and the
// marked entries left are counted as skipped.
std::optional<BatchSummary>
printMarked(AccountSession &session, const std::vector<batch::BatchEntry> &entries,
            const std::function<void(const BatchChequeResult &)> &each = {},
            bool showSummary = true, const std::function<bool()> &stopRequested = {});

// Puts one entry into the cheque in progress: payee and memo as they are, the amount less
// every currency mark, typed into the amount box and left, so that it is formatted as the
// box formats it ("250" and " 250.00" both print as 250.00).
void fillFromEntry(AccountSession &session, const batch::BatchEntry &entry);

// The summary message's text.
std::string batchSummaryText(const BatchSummary &summary);

} // namespace qm::session
