#pragma once
// frmDepositAdd: a deposit entered in the register. The rules are core's
// (deposit_record.h); the window shows the form and hands its events on.
#include "core/register/deposit_record.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace qm::session {
class AccountSession;
}

namespace qm::ui {

class FormBoxes;

class DepositAddWindow : public QDialog {
  Q_OBJECT
public:
  DepositAddWindow(session::AccountSession &session, QWidget *parent);

  void cmdOK();

private:
  void readForm();
  void showForm();
  QWidget *boxOf(reg::RecordField field) const;

  session::AccountSession &session_;
  reg::DepositForm form_;
  QLineEdit *text1_, *text2_, *text4_, *text5_;
  QComboBox *text3_;
  QCheckBox *check1_;
  FormBoxes *boxes_;
};

} // namespace qm::ui
