/*
 * Decides, one timer tick at a time, whether a waiting capture may start a QMP run, and gathers
 * the facts that decision reads. readWatchInputs samples the account and the open windows into a
 * QmpWatchInputs. QmpWatch::tick turns those inputs into Wait, Tell, Open or Stop. Between ticks
 * it keeps the last capture stamp it saw and whether a blocker has already been told.
 * blockerMessage and notRenamableMessage word what tick asks the window to say.
 */
#include "core/session/qmp_watch.h"

#include "core/app/ascii_case.h"
#include "core/app/data_files.h"
#include "core/app/messages.h"
#include "core/qmp/messages.h"
#include "core/session/account_session.h"
#include "core/session/qmp_capture.h"

namespace qm::session {
namespace msg = qmp::msg;

QmpWatchStep QmpWatch::tick(const QmpWatchInputs &inputs, const std::string &capturePath,
                            std::string_view documentWord) {
  // With no capture both pieces of state start over, so a new capture must again hold still for a
  // tick and any blocker is told afresh.
  if (!inputs.capture) {
    lastSeen_.reset();
    blockerTold_ = false;
    return {};
  }
  // A job still being written changes the file's size or time between two ticks; only a
  // file that held still for one whole tick is taken.
  const bool settled = lastSeen_ == inputs.capture;
  // Stored before the checks below, so a capture held back by a busy window or the printer lamp
  // counts as settled at the next tick if its stamp is unchanged. For example, stamp A at tick 1
  // is not settled, and the same stamp A at tick 2 is.
  lastSeen_ = inputs.capture;
  // A run started in the middle of a print, a batch or another run would fill the cheque
  // in progress while that one is being booked: the capture waits, silently.
  if (!settled || inputs.busy || !inputs.layoutPresent || !inputs.lamps.printer.ready)
    return {};
  // Tested only once the printer lamp is ready, and before the port lamp, so a locked port stops
  // the watch whatever the port's readiness says.
  if (inputs.lamps.portLocked)
    return {QmpWatchAction::Stop, notRenamableMessage(capturePath)};
  if (!inputs.lamps.port.ready)
    return {};
  // Told once for the whole wait: blockerTold_ stays set, even if another blocker takes its place,
  // until the capture goes or is opened.
  if (inputs.blocker != QmpBlocker::None) {
    if (blockerTold_)
      return {};
    blockerTold_ = true;
    return {QmpWatchAction::Tell, blockerMessage(inputs.blocker, documentWord)};
  }
  // Opening clears the state, so a later capture is watched from scratch.
  lastSeen_.reset();
  blockerTold_ = false;
  return {QmpWatchAction::Open, {}};
}

QmpWatchInputs readWatchInputs(AccountSession &session,
                               const std::function<std::vector<app::PrinterInfo>()> &installed,
                               bool busy, QmpBlocker blocker) {
  QmpWatchInputs inputs;
  inputs.capture = qmp::captureStamp(capturePath(session));
  inputs.busy = busy;
  inputs.blocker = blocker;
  // A blocker given by the caller wins. Otherwise the endorse window is asked about before the
  // payee editor.
  if (inputs.blocker == QmpBlocker::None && session.endorseOpen())
    inputs.blocker = QmpBlocker::Endorse;
  if (inputs.blocker == QmpBlocker::None && session.payeeEditorOpen())
    inputs.blocker = QmpBlocker::PayeeEditor;
  // Without a capture nothing more is read, so layoutPresent stays false and the lamps keep their
  // defaults; tick returns before looking at either.
  if (!inputs.capture)
    return inputs;
  const auto &account = session.account();
  inputs.layoutPresent = app::fileExists(account.pathOf(account.files.layout));
  std::vector<qmp::InstalledPrinter> printers;
  for (const auto &printer : installed())
    printers.push_back({printer.deviceName, printer.port});
  inputs.lamps = qmp::qmpLamps(printers, session.store().qmpCaptureFile(), account.dataFolder);
  return inputs;
}

// With None the name is empty, so the text starts with the line break.
app::MessageRequest blockerMessage(QmpBlocker blocker, std::string_view documentWord) {
  std::string_view name;
  switch (blocker) {
  case QmpBlocker::InputBox:
    name = msg::kInputOpen;
    break;
  case QmpBlocker::Endorse:
    name = msg::kEndorseOpen;
    break;
  case QmpBlocker::Settings:
    name = msg::kSettingsOpen;
    break;
  case QmpBlocker::Register:
    name = msg::kRegisterOpen;
    break;
  case QmpBlocker::PayeeEditor:
    name = msg::kPayeeEditorOpen;
    break;
  case QmpBlocker::None:
    break;
  }
  return {std::string(name) + std::string(app::msg::kCrLf) + std::string(msg::kWaitsHead) +
              app::lowerAscii(documentWord) + std::string(msg::kWaitsTail),
          std::string(msg::kNoticeTitle), app::MsgIcon::Information, app::MsgButtons::Ok, 0};
}

app::MessageRequest notRenamableMessage(const std::string &capturePath) {
  return {std::string(msg::kNotRenamableHead) + capturePath + std::string(msg::kNotRenamableTail),
          std::string(msg::kErrorTitle), app::MsgIcon::Exclamation, app::MsgButtons::Ok, 0};
}

} // namespace qm::session
