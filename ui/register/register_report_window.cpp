// The printed register as the windows start it: the printer dialog, the wait notice owned
// by the window that asked and the hourglass while the job is drawn.
#include "core/session/register_actions.h"
#include "ui/app/wait_notice.h"
#include "ui/register/register_forms.h"

#include <QApplication>

namespace qm::ui {

void printRegisterReport(session::AccountSession &session,
                         const std::vector<reg::RegisterRow> &rows,
                         const std::string &paymentsTotal, QWidget *owner,
                         const std::string &searched) {
  // The rows are the report's own: events run while it prints, and a cheque booked meanwhile
  // must not move the list under it.
  const std::vector<reg::RegisterRow> printed = rows;
  bool waiting = false;
  session::PrintRegisterReport(
      session, printed, paymentsTotal,
      [&] {
        showWaitNotice(owner);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        waiting = true;
      },
      searched);
  if (waiting)
    QApplication::restoreOverrideCursor();
}

} // namespace qm::ui
