#pragma once
// frmConfirm: after a cheque went to the printer, asks whether it came out right.
#include "core/app/prompter.h"

#include <QDialog>

namespace qm::ui {

class ConfirmWindow : public QDialog {
  Q_OBJECT
public:
  // Placed over `mainWindow` when it is shown, otherwise a little below the screen's centre.
  ConfirmWindow(const app::ConfirmPrintRequest &request, QWidget *mainWindow);
  // "6" printed correctly, "7" misprinted, "0" cancelled. Escape cancels: a key pressed
  // by mistake must never book a cheque as printed.
  app::MsgAnswer answer() const { return answer_; }
  void reject() override;

private:
  app::MsgAnswer answer_ = app::MsgAnswer::Yes;
};

} // namespace qm::ui
