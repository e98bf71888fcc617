#pragma once
// frmRecordAdd: a hand-written cheque, an ATM or teller withdrawal, a funds transfer or a
// point-of-sale payment entered in the register. The rules are core's (manual_record.h);
// the window shows the form and hands its events on.
#include "core/register/manual_record.h"
#include "ui/register/record_form_window.h"

class QRadioButton;

namespace qm::ui {

class RecordAddWindow : public RecordFormWindow {
  Q_OBJECT
public:
  RecordAddWindow(session::AccountSession &session, QWidget *parent);

private:
  void chooseKind(reg::ManualKind kind);
  void readForm() override;
  void showForm() override;
  void amountLeft() override;
  reg::AddResult book() override;

  reg::ManualRecordForm form_;
  QRadioButton *option1_[5];
  QCheckBox *check2_;
};

} // namespace qm::ui
