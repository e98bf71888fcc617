#pragma once
// The QMP watch: every few seconds the main window looks for a capture, and this decides
// what it does about it. Plain state and inputs, so that a timer and a test drive it alike.
#include "core/app/printer.h"
#include "core/app/prompter.h"
#include "core/qmp/capture_file.h"
#include "core/qmp/printer_check.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm::session {

// A window that must be closed before a run may start, in the order they are asked about.
enum class QmpBlocker { None, InputBox, Endorse, Settings, Register, PayeeEditor };

struct QmpWatchInputs {
  std::optional<qmp::CaptureStamp> capture; // nothing while there is no capture
  bool layoutPresent = false;
  qmp::QmpLamps lamps;
  // A print, a batch run, a confirmation or a QMP run is under way.
  bool busy = false;
  QmpBlocker blocker = QmpBlocker::None;
};

enum class QmpWatchAction {
  Wait, // nothing to do at this tick
  Tell, // say `message` (once per capture), then keep waiting
  Open, // take the capture and start the run
  Stop, // say `message` and stop watching: the capture cannot be taken
};

struct QmpWatchStep {
  QmpWatchAction action = QmpWatchAction::Wait;
  app::MessageRequest message;
};

class QmpWatch {
public:
  // One tick. `capturePath` and `documentWord` only word the messages.
  QmpWatchStep tick(const QmpWatchInputs &inputs, const std::string &capturePath,
                    std::string_view documentWord);

private:
  std::optional<qmp::CaptureStamp> lastSeen_;
  bool blockerTold_ = false;
};

class AccountSession;

// The watch's inputs as the account stands: the capture's stamp, whether the layout file is
// there, and the lamps, for which the installed printers are read afresh, but only while a
// capture waits (a queue added since shows at once, and nothing is asked of the printing
// system the rest of the time). `busy` and `blocker` are the windows' to say.
QmpWatchInputs readWatchInputs(AccountSession &session,
                               const std::function<std::vector<app::PrinterInfo>()> &installed,
                               bool busy, QmpBlocker blocker);

// The message of a window that holds the run back: its name and that the cheques wait.
app::MessageRequest blockerMessage(QmpBlocker blocker, std::string_view documentWord);
// The message of a capture that cannot be renamed.
app::MessageRequest notRenamableMessage(const std::string &capturePath);

} // namespace qm::session
