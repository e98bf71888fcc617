#pragma once
// frmDepositAdd: a deposit entered in the register. The rules are core's
// (deposit_record.h); the window shows the form and hands its events on.
#include "core/register/deposit_record.h"
#include "ui/register/record_form_window.h"

namespace qm::ui {

class DepositAddWindow : public RecordFormWindow {
  Q_OBJECT
public:
  DepositAddWindow(session::AccountSession &session, QWidget *parent);

private:
  void readForm() override;
  void showForm() override;
  void amountLeft() override;
  reg::AddResult book() override;

  reg::DepositForm form_;
};

} // namespace qm::ui
