#include "ui/register/deposit_add_window.h"

#include "core/register/record_messages.h"
#include "core/session/account_session.h"
#include "core/session/register_records.h"
#include "ui/app/form_boxes.h"
#include "ui/app/qt_text.h"
#include "ui/register/record_window_parts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qm::ui {
using reg::RecordField;

DepositAddWindow::DepositAddWindow(session::AccountSession &session, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), form_(session::startDeposit(session)), text1_(new QLineEdit(this)),
      text2_(new QLineEdit(this)), text4_(new QLineEdit(this)), text5_(new QLineEdit(this)),
      text3_(new QComboBox(this)), check1_(new QCheckBox("Add to balance", this)),
      boxes_(new FormBoxes(this)) {
  setObjectName("frmDepositAdd");
  setWindowTitle(qs(reg::msg::kDepositCaption));
  setModal(true);
  int n = 1;
  for (QWidget *box : std::initializer_list<QWidget *>{text1_, text2_, text3_, text4_, text5_})
    box->setObjectName(QString("Text%1").arg(n++));
  check1_->setObjectName("Check1");
  text1_->setMaxLength(reg::kDepositNumberLength);
  text3_->setEditable(true);
  text3_->setInsertPolicy(QComboBox::NoInsert);
  for (const auto &source : reg::depositSources(session.store().documentWord))
    text3_->addItem(qs(source));
  text5_->setAlignment(Qt::AlignRight);

  auto *label5 = new QLabel(qs("Amount " + session.store().currencyMark), this);
  label5->setObjectName("Label5");
  auto *fields = new QGridLayout;
  fields->addWidget(new QLabel("Deposit #", this), 0, 0);
  fields->addWidget(new QLabel("Date", this), 0, 1);
  fields->addWidget(text1_, 1, 0);
  fields->addWidget(text2_, 1, 1);
  fields->addWidget(new QLabel("Source", this), 2, 0, 1, 2);
  fields->addWidget(text3_, 3, 0, 1, 2);
  fields->addWidget(new QLabel("Remark", this), 4, 0, 1, 2);
  fields->addWidget(text4_, 5, 0, 1, 2);
  fields->addWidget(label5, 6, 0);
  fields->addWidget(text5_, 7, 0);
  fields->setColumnStretch(1, 1);

  auto *buttons = okCancelRow(*this, check1_, [this] { cmdOK(); });
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  followRecordBoxes(*boxes_, session_, text1_, text2_, text5_, [this] {
    readForm();
    reg::leaveAmount(form_, session_.locale());
    showForm();
  });
  showForm();
  setMinimumWidth(400);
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

QWidget *DepositAddWindow::boxOf(RecordField field) const {
  switch (field) {
  case RecordField::Number:
    return text1_;
  case RecordField::Date:
    return text2_;
  case RecordField::Payee:
    return text3_;
  case RecordField::Memo:
    return text4_;
  case RecordField::Amount:
    return text5_;
  case RecordField::None:
    break;
  }
  return nullptr;
}

void DepositAddWindow::cmdOK() {
  readForm();
  FormBoxes::answerOk(
      *this, session::addDeposit(session_, form_), [this] { showForm(); },
      [this](RecordField field) { return boxOf(field); });
}

} // namespace qm::ui
