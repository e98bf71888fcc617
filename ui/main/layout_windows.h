#pragma once
// The layout family's windows as the main window opens them: the layout editor (made at the
// first use and kept, hidden, for the run), the endorsement window and the printer report.
#include "core/session/account_session.h"
#include "ui/layout/layout_window.h"

#include <QPointer>
#include <string>

namespace qm::ui {

class LayoutWindows {
public:
  LayoutWindows(session::AccountSession &session, app::Shell *shell, std::string supportAddress,
                QWidget &owner);

  // Modal from the toolbar and Alt+L, modeless from the pop-up menu.
  void openEditor(bool modal);
  void openEndorse();
  // The current printer's report over `owner` (the settings window).
  void openPrinterInfo(QWidget *owner);

  LayoutWindow *editor() const { return editor_.data(); }

private:
  session::AccountSession &session_;
  app::Shell *shell_;
  std::string supportAddress_;
  QWidget &owner_;
  QPointer<LayoutWindow> editor_;
};

} // namespace qm::ui
