/*
 * Deposit entry dialog built on the shared record form. It captions the boxes, limits the number's
 * length and fills the source drop-down from core's list for the store's document word. It copies
 * the DepositForm to and from the boxes and hands the amount rule and booking to core.
 */
#include "ui/register/deposit_add_window.h"

#include "core/register/record_messages.h"
#include "core/session/account_session.h"
#include "core/session/register_records.h"
#include "ui/app/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace qm::ui {

DepositAddWindow::DepositAddWindow(session::AccountSession &session, QWidget *parent)
    : RecordFormWindow(session, parent, "Add to balance"), form_(session::startDeposit(session)) {
  setObjectName("frmDepositAdd");
  setWindowTitle(qs(reg::msg::kDepositCaption));
  label1_->setText("Deposit #");
  label2_->setText("Date");
  label3_->setText("Source");
  label4_->setText("Remark");
  text1_->setMaxLength(reg::kDepositNumberLength);
  for (const auto &source : reg::depositSources(session.store().documentWord))
    text3_->addItem(qs(source));
  // finish lays out fields_ with a 400 px minimum width and shows the form, so it comes after
  // every box is set up.
  finish(fields_, 400);
}

void DepositAddWindow::readForm() {
  form_.number = ss(text1_->text());
  form_.date = ss(text2_->text());
  form_.source = ss(text3_->currentText());
  form_.remark = ss(text4_->text());
  form_.amount = ss(text5_->text());
  form_.addToBalance = check1_->isChecked();
}

void DepositAddWindow::showForm() {
  text1_->setText(qs(form_.number));
  text2_->setText(qs(form_.date));
  text3_->setCurrentText(qs(form_.source));
  text4_->setText(qs(form_.remark));
  text5_->setText(qs(form_.amount));
  check1_->setChecked(form_.addToBalance);
}

void DepositAddWindow::amountLeft() {
  // Core rewrites form_ here; the base class shows it again afterwards.
  reg::leaveAmount(form_, session_.locale());
}

reg::AddResult DepositAddWindow::book() {
  return session::addDeposit(session_, form_);
}

} // namespace qm::ui
