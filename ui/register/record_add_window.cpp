#include "ui/register/record_add_window.h"

#include "core/register/record_messages.h"
#include "core/session/account_session.h"
#include "core/session/register_records.h"
#include "ui/app/form_boxes.h"
#include "ui/app/qt_text.h"
#include "ui/register/record_window_parts.h"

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
using reg::RecordField;

RecordAddWindow::RecordAddWindow(session::AccountSession &session, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), form_(session::startManualRecord(session)), label1_(new QLabel(this)),
      label2_(new QLabel(this)), label3_(new QLabel(this)), label4_(new QLabel(this)),
      label5_(new QLabel(this)), text1_(new QLineEdit(this)), text2_(new QLineEdit(this)),
      text4_(new QLineEdit(this)), text5_(new QLineEdit(this)), text3_(new QComboBox(this)),
      check1_(new QCheckBox("Subtract from balance", this)), check2_(new QCheckBox("Void ", this)),
      boxes_(new FormBoxes(this)) {
  const std::string &word = session.store().documentWord;
  setObjectName("frmRecordAdd");
  setWindowTitle(qs(std::string(reg::msg::kRecordAddCaption) + word));
  setModal(true);

  auto *types = new QGroupBox("Record type", this);
  auto *typeColumn = new QVBoxLayout(types);
  const char *captions[] = {"Check", "ATM withdrawal", "Teller withdrawal", "EFT Transaction",
                            "POS Transaction"};
  for (int i = 0; i < 5; ++i) {
    option1_[i] = new QRadioButton(captions[i], types);
    option1_[i]->setObjectName(QString("Option1_%1").arg(i));
    typeColumn->addWidget(option1_[i]);
    connect(option1_[i], &QRadioButton::toggled, this, [this, i](bool on) {
      if (on)
        chooseKind(static_cast<ManualKind>(i));
    });
  }
  typeColumn->addStretch();

  int n = 1;
  for (QLabel *label : {label1_, label2_, label3_, label4_, label5_})
    label->setObjectName(QString("Label%1").arg(n++));
  n = 1;
  for (QWidget *box : std::initializer_list<QWidget *>{text1_, text2_, text3_, text4_, text5_})
    box->setObjectName(QString("Text%1").arg(n++));
  check1_->setObjectName("Check1");
  check2_->setObjectName("Check2");
  text3_->setEditable(true);
  text3_->setInsertPolicy(QComboBox::NoInsert);
  for (const auto &payee : session::manualRecordPayees(session))
    text3_->addItem(qs(payee));
  text5_->setAlignment(Qt::AlignRight);
  label5_->setText(qs("Amount " + session.store().currencyMark));

  auto *fields = new QGridLayout;
  fields->addWidget(label1_, 0, 0);
  fields->addWidget(label2_, 0, 1);
  fields->addWidget(text1_, 1, 0);
  fields->addWidget(text2_, 1, 1);
  fields->addWidget(label3_, 2, 0, 1, 2);
  fields->addWidget(text3_, 3, 0, 1, 2);
  fields->addWidget(label4_, 4, 0, 1, 2);
  fields->addWidget(text4_, 5, 0, 1, 2);
  fields->addWidget(label5_, 6, 0);
  fields->addWidget(text5_, 7, 0);
  fields->addWidget(check2_, 7, 1);
  fields->setColumnStretch(1, 1);

  auto *buttons = okCancelRow(*this, check1_, [this] { cmdOK(); });

  auto *top = new QHBoxLayout;
  top->addWidget(types);
  top->addLayout(fields, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);

  followRecordBoxes(*boxes_, session_, text1_, text2_, text5_, [this] {
    readForm();
    reg::leaveAmount(form_, session_.locale());
    showForm();
  });
  connect(check2_, &QCheckBox::toggled, this, [this](bool on) {
    readForm();
    reg::setVoided(form_, on);
    showForm();
  });

  {
    const QSignalBlocker quiet(option1_[0]);
    option1_[0]->setChecked(true);
  }
  showForm();
  setMinimumWidth(560);
}

void RecordAddWindow::chooseKind(ManualKind kind) {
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
    const QSignalBlocker quiet(check2_);
    check2_->setChecked(form_.voided);
  }
  text1_->setText(qs(form_.number));
  text2_->setText(qs(form_.date));
  text3_->setCurrentText(qs(form_.payee));
  text3_->setEnabled(!form_.payeeLocked());
  text4_->setText(qs(form_.memo));
  text5_->setText(qs(form_.amount));
  text4_->setReadOnly(form_.memoAndAmountLocked());
  text5_->setReadOnly(form_.memoAndAmountLocked());
  check1_->setChecked(form_.subtractFromBalance);
}

QWidget *RecordAddWindow::boxOf(RecordField field) const {
  switch (field) {
  case RecordField::Number:
    return text1_->isHidden() ? nullptr : text1_;
  case RecordField::Date:
    return text2_;
  case RecordField::Payee:
    return text3_->isEnabled() ? text3_ : nullptr;
  case RecordField::Memo:
    return text4_;
  case RecordField::Amount:
    return text5_->isReadOnly() ? nullptr : text5_;
  case RecordField::None:
    break;
  }
  return nullptr;
}

void RecordAddWindow::cmdOK() {
  readForm();
  FormBoxes::answerOk(
      *this, session::addManualRecord(session_, form_), [this] { showForm(); },
      [this](RecordField field) { return boxOf(field); });
}

} // namespace qm::ui
