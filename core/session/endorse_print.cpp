#include "core/session/endorse_print.h"

#include "core/app/messages.h"
#include "core/cheque/layout_cheque_printing.h"
#include "core/layout/messages.h"

namespace qm::session {

EndorseOutcome endorseStamps(AccountSession &session, int count,
                             const layout::StampMargins &margins) {
  EndorseOutcome outcome;
  const auto &signature = session.entry().face.signature;
  if (!signature) {
    session.prompter().message({std::string(layout::msg::kNoSignature),
                                std::string(app::msg::kAppTitle), app::MsgIcon::Exclamation});
    outcome.noSignature = true;
    return outcome;
  }
  if (count <= 0)
    return outcome;
  auto &printing = session.chequePrinting();
  if (!printing.chooseStampPrinter(count)) {
    outcome.cancelled = true;
    return outcome;
  }
  // A quarter turn anticlockwise: the signature's foot runs along the cheque's left edge.
  const layout::EndorseRequest request{1, margins.left, margins.top, signature->turned(1)};
  for (int i = 0; i < count; ++i) {
    // A stamp the printer refused was told about; the run goes on with the next one.
    if (printing.printStamp(request))
      ++outcome.handed;
    session.prompter().processEvents();
  }
  return outcome;
}

} // namespace qm::session
