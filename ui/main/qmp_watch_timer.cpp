/*
 * Drives the core QMP watch from a 4-second Qt timer. watchChanged starts or stops the timer from
 * the session's setting. Each tick gathers the watch inputs, the busy flag and the first blocking
 * window, passes them to watch_.tick and acts on the returned step. busy and blocker count only
 * visible top-level windows, so a hidden kept window holds nothing back.
 */
#include "ui/main/qmp_watch_timer.h"

#include "core/session/account_session.h"
#include "core/session/qmp_capture.h"
#include "ui/app/confirm_window.h"
#include "ui/app/input_box.h"
#include "ui/batch/batch_window.h"
#include "ui/qmp/qmp_window.h"
#include "ui/register/register_window.h"
#include "ui/settings/frm_settings.h"

#include <QApplication>
#include <QTimer>

namespace qm::ui {
using session::QmpBlocker;

namespace {

// The dynamic_cast also matches windows of classes derived from Window.
template <typename Window> bool windowShown() {
  for (QWidget *widget : QApplication::topLevelWidgets())
    if (dynamic_cast<Window *>(widget) != nullptr && widget->isVisible())
      return true;
  return false;
}

} // namespace

QmpWatchTimer::QmpWatchTimer(QmpWatchParts parts)
    : QObject(parts.owner), parts_(std::move(parts)), timer_(new QTimer(this)) {
  setObjectName("qmpWatch");
  timer_->setObjectName("Timer1");
  timer_->setInterval(4000);
  connect(timer_, &QTimer::timeout, this, &QmpWatchTimer::tick);
}

void QmpWatchTimer::watchChanged() {
  if (parts_.session.qmpWatchOn())
    timer_->start();
  else
    timer_->stop();
}

bool QmpWatchTimer::active() const {
  return timer_->isActive();
}

// A run started now would fill the cheque in progress while another flow books it.
bool QmpWatchTimer::busy() const {
  return parts_.busy() || windowShown<QmpWindow>() || windowShown<BatchWindow>() ||
         windowShown<ConfirmWindow>();
}

// Checked in this order, so when several are shown the input box is reported first, then settings,
// then the register.
QmpBlocker QmpWatchTimer::blocker() const {
  if (windowShown<InputBox>())
    return QmpBlocker::InputBox;
  if (windowShown<FrmSettings>())
    return QmpBlocker::Settings;
  if (windowShown<RegisterWindow>())
    return QmpBlocker::Register;
  return QmpBlocker::None; // the payee editor the session knows of itself
}

void QmpWatchTimer::tick() {
  // A message or run window opened by a tick can spin an event loop in which the timer fires
  // again; the flag drops those nested ticks.
  if (ticking_)
    return;
  ticking_ = true;
  auto &session = parts_.session;
  const auto step =
      watch_.tick(session::readWatchInputs(session, parts_.installed, busy(), blocker()),
                  session::capturePath(session).string(), session.store().documentWord);
  switch (step.action) {
  case session::QmpWatchAction::Wait:
    break;
  case session::QmpWatchAction::Tell:
    session.prompter().message(step.message);
    break;
  case session::QmpWatchAction::Stop:
    // Stopped before the message is shown, so the watch stays off until watchChanged starts it
    // again.
    timer_->stop();
    session.prompter().message(step.message);
    break;
  case session::QmpWatchAction::Open:
    QmpWindow::runCapture(session, parts_.owner);
    break;
  }
  ticking_ = false;
}

} // namespace qm::ui
