/*
 * Asks for the sample's printer, then prints one sample page, turning each step's result into a
 * SampleOutcome.
 */
#include "core/session/sample_print.h"

#include "core/cheque/layout_cheque_printing.h"

namespace qm::session {

SampleOutcome printSample(AccountSession &session) {
  auto &printing = session.chequePrinting();
  if (!printing.chooseSamplePrinter())
    return SampleOutcome::Cancelled;
  return printing.printSample() ? SampleOutcome::Printed : SampleOutcome::NotPrinted;
}

} // namespace qm::session
