#pragma once
// The QMP watch of the main window (Timer1): every 4 seconds, while "Use QMP" is on, it asks
// the core's watch what to do about the capture and does it: wait, tell once which window
// holds the run back, open the run window, or stop after a capture that cannot be renamed.
#include "core/app/printer.h"
#include "core/session/qmp_watch.h"

#include <QObject>
#include <functional>
#include <vector>

class QTimer;
class QWidget;

namespace qm::session {
class AccountSession;
}

namespace qm::ui {

struct QmpWatchParts {
  session::AccountSession &session;
  QWidget *owner;             // the main window: the run window opens over it
  std::function<bool()> busy; // the main window is printing a cheque
  // The installed printers as the system lists them now.
  std::function<std::vector<app::PrinterInfo>()> installed;
};

class QmpWatchTimer : public QObject {
  Q_OBJECT
public:
  explicit QmpWatchTimer(QmpWatchParts parts);

  // "Use QMP" was ticked or cleared, or a batch run paused the watch.
  void watchChanged();
  bool active() const;
  // One tick of Timer1.
  void tick();

private:
  bool busy() const;
  session::QmpBlocker blocker() const;

  QmpWatchParts parts_;
  QTimer *timer_;
  session::QmpWatch watch_;
  bool ticking_ = false; // a tick's message or run is still open
};

} // namespace qm::ui
