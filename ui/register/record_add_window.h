#pragma once
// frmRecordAdd: a hand-written cheque, an ATM or teller withdrawal, a funds transfer or a
// point-of-sale payment entered in the register. The rules are core's (manual_record.h);
// the window shows the form and hands its events on.
#include "core/register/manual_record.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace qm::session {
class AccountSession;
}

namespace qm::ui {

class FormBoxes;

class RecordAddWindow : public QDialog {
  Q_OBJECT
public:
  RecordAddWindow(session::AccountSession &session, QWidget *parent);

  void cmdOK();

private:
  void chooseKind(reg::ManualKind kind);
  void readForm();
  void showForm();
  QWidget *boxOf(reg::RecordField field) const;

  session::AccountSession &session_;
  reg::ManualRecordForm form_;
  QRadioButton *option1_[5];
  QLabel *label1_, *label2_, *label3_, *label4_, *label5_;
  QLineEdit *text1_, *text2_, *text4_, *text5_;
  QComboBox *text3_;
  QCheckBox *check1_, *check2_;
  FormBoxes *boxes_;
};

} // namespace qm::ui
