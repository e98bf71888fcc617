/*
 * Modal dialog for manual register records, built on the shared record form, adding five
 * record-type radio buttons and a void box. Each change of type, of the void box or of the amount
 * reads the boxes into form_, lets core change the form, then shows it again. Core alone therefore
 * decides the captions and which boxes are shown, disabled or read-only. OK books through
 * session::addManualRecord.
 */
#include "ui/register/record_add_window.h"

#include "core/register/record_messages.h"
#include "core/session/account_session.h"
#include "core/session/register_records.h"
#include "ui/app/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qm::ui {
using reg::ManualKind;

RecordAddWindow::RecordAddWindow(session::AccountSession &session, QWidget *parent)
    : RecordFormWindow(session, parent, "Subtract from balance"),
      form_(session::startManualRecord(session)), check2_(new QCheckBox("Void ", this)) {
  setObjectName("frmRecordAdd");
  setWindowTitle(qs(std::string(reg::msg::kRecordAddCaption) + session.store().documentWord));

  auto *types = new QGroupBox("Record type", this);
  auto *typeColumn = new QVBoxLayout(types);
  // A caption's index is the ManualKind it selects.
  const char *captions[] = {"Check", "ATM withdrawal", "Teller withdrawal", "EFT Transaction",
                            "POS Transaction"};
  for (int i = 0; i < 5; ++i) {
    option1_[i] = new QRadioButton(captions[i], types);
    option1_[i]->setObjectName(QString("Option1_%1").arg(i));
    typeColumn->addWidget(option1_[i]);
    // Only the newly checked button calls chooseKind; the unchecked one's toggled(false) is
    // ignored.
    connect(option1_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on)
        chooseKind(static_cast<ManualKind>(i));
    });
  }
  typeColumn->addStretch();

  check2_->setObjectName("Check2");
  for (const auto &payee : session::manualRecordPayees(session))
    text3_->addItem(qs(payee));
  // The void box sits in the free cell right of the amount box.
  fields_->addWidget(check2_, 7, 1);
  connect(check2_, &QCheckBox::toggled, this, [this](bool on) {
    // Reading first keeps what the user typed; setVoided may change the form, and showForm
    // displays the result.
    readForm();
    reg::setVoided(form_, on);
    showForm();
  });

  auto *top = new QHBoxLayout;
  top->addWidget(types);
  top->addLayout(fields_, 1);
  {
    // Blocked so chooseKind does not run: its readForm would copy the still-empty boxes over the
    // started form before finish shows it.
    const QSignalBlocker quiet(option1_[0]);
    option1_[0]->setChecked(true);
  }
  finish(top, 560);
}

void RecordAddWindow::chooseKind(ManualKind kind) {
  // The typed values go into form_ first, so core changes the kind on what is on screen.
  readForm();
  session::chooseManualKind(session_, form_, kind);
  showForm();
}

void RecordAddWindow::readForm() {
  form_.number = ss(text1_->text());
  form_.date = ss(text2_->text());
  form_.payee = ss(text3_->currentText());
  form_.memo = ss(text4_->text());
  form_.amount = ss(text5_->text());
  form_.subtractFromBalance = check1_->isChecked();
}

void RecordAddWindow::showForm() {
  const auto view = reg::manualKindView(form_.kind, session_.store().documentWord);
  label1_->setText(qs(view.label1));
  label2_->setText(qs(view.label2));
  label3_->setText(qs(view.label3));
  label4_->setText(qs(view.label4));
  text1_->setVisible(view.numberShown);
  check2_->setVisible(view.voidShown);
  {
    // Blocked so showing the form does not fire the void handler, which would read the form and
    // void it again.
    const QSignalBlocker quiet(check2_);
    check2_->setChecked(form_.voided);
  }
  text1_->setText(qs(form_.number));
  text2_->setText(qs(form_.date));
  text3_->setCurrentText(qs(form_.payee));
  // A locked payee disables the drop-down, so boxOf will not give it the focus.
  text3_->setEnabled(!form_.payeeLocked());
  text4_->setText(qs(form_.memo));
  text5_->setText(qs(form_.amount));
  // Memo and amount lock together and become read-only rather than disabled.
  text4_->setReadOnly(form_.memoAndAmountLocked());
  text5_->setReadOnly(form_.memoAndAmountLocked());
  check1_->setChecked(form_.subtractFromBalance);
}

void RecordAddWindow::amountLeft() {
  reg::leaveAmount(form_, session_.locale());
}

reg::AddResult RecordAddWindow::book() {
  return session::addManualRecord(session_, form_);
}

} // namespace qm::ui
