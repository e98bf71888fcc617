#pragma once
// The layout's print sample, as the print-sample window prints it: the printer for one copy
// as the print dialog rules give it, then one page with the sample texts, the date of the
// cheque in progress and the cheque outline. Nothing is booked.
#include "core/session/account_session.h"

namespace qm::session {

enum class SampleOutcome {
  Printed,
  Cancelled,  // the print dialog was cancelled
  NotPrinted, // the layout could not be read or the job failed (the reason was told)
};

SampleOutcome printSample(AccountSession &session);

} // namespace qm::session
