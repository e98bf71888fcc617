#pragma once
// frmPrintSample: how to check a sample print against a real cheque, and "Print".
#include "core/session/account_session.h"

#include <QDialog>

namespace qm::ui {

class PrintSampleWindow : public QDialog {
  Q_OBJECT
public:
  PrintSampleWindow(session::AccountSession &session, QWidget *parent);
  // "&Print": the print dialog for one copy, then the sample; a cancelled dialog stays here.
  void print();

private:
  session::AccountSession &session_;
};

} // namespace qm::ui
