#pragma once
// The endorsement window's Endorse: the account's print signature, turned to run along the
// cheque's back, printed as one stamp a document, as many times as asked.
#include "core/layout/endorsement.h"
#include "core/session/account_session.h"

namespace qm::session {

struct EndorseOutcome {
  int handed = 0;         // stamps the printer took: what "Done :" counts
  bool cancelled = false; // the print dialog was cancelled: nothing was printed
  bool noSignature = false;
};

EndorseOutcome endorseStamps(AccountSession &session, int count,
                             const layout::StampMargins &margins);

} // namespace qm::session
