/*
 * Shared base of the record entry dialogs. The constructor builds five captioned boxes in fields_
 * and the balance check box; the subclass adds its own widgets, then calls finish to add OK and
 * Cancel, set the box rules and show the form. Subclasses supply readForm and showForm to move
 * their form between the boxes, plus amountLeft and book. OK reads the boxes, books the form, and
 * passes the result to FormBoxes::answerOk, with boxOf naming the box a refusal points at.
 */
#include "ui/register/record_form_window.h"

#include "core/session/account_session.h"
#include "core/session/register_records.h"
#include "ui/app/form_boxes.h"
#include "ui/app/qt_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {
using reg::RecordField;

RecordFormWindow::RecordFormWindow(session::AccountSession &session, QWidget *parent,
                                   const QString &balance)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session), label1_(new QLabel(this)), label2_(new QLabel(this)),
      label3_(new QLabel(this)), label4_(new QLabel(this)), label5_(new QLabel(this)),
      text1_(new QLineEdit(this)), text2_(new QLineEdit(this)), text4_(new QLineEdit(this)),
      text5_(new QLineEdit(this)), text3_(new QComboBox(this)),
      check1_(new QCheckBox(balance, this)), fields_(new QGridLayout), boxes_(new FormBoxes(this)) {
  setModal(true);
  int n = 1;
  // Object names count from 1: Label1 to Label5, then Text1 to Text5.
  for (QLabel *label : {label1_, label2_, label3_, label4_, label5_})
    label->setObjectName(QString("Label%1").arg(n++));
  n = 1;
  // The list's element type is spelled out because QLineEdit and QComboBox pointers have no common
  // type that could be deduced.
  for (QWidget *box : std::initializer_list<QWidget *>{text1_, text2_, text3_, text4_, text5_})
    box->setObjectName(QString("Text%1").arg(n++));
  check1_->setObjectName("Check1");
  text3_->setEditable(true);
  // With NoInsert, a typed payee or source is not added to the drop-down list.
  text3_->setInsertPolicy(QComboBox::NoInsert);
  text5_->setAlignment(Qt::AlignRight);
  label5_->setText(qs("Amount " + session.store().currencyMark));

  fields_->addWidget(label1_, 0, 0);
  fields_->addWidget(label2_, 0, 1);
  fields_->addWidget(text1_, 1, 0);
  fields_->addWidget(text2_, 1, 1);
  fields_->addWidget(label3_, 2, 0, 1, 2);
  fields_->addWidget(text3_, 3, 0, 1, 2);
  fields_->addWidget(label4_, 4, 0, 1, 2);
  fields_->addWidget(text4_, 5, 0, 1, 2);
  fields_->addWidget(label5_, 6, 0);
  fields_->addWidget(text5_, 7, 0);
  fields_->setColumnStretch(1, 1);
}

void RecordFormWindow::finish(QLayout *top, int minimumWidth) {
  auto *cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setDefault(true);
  auto *cmdCancel = new QPushButton("Cancel", this);
  cmdCancel->setObjectName("cmdCancel");
  connect(cmdOK, &QPushButton::clicked, this, &RecordFormWindow::cmdOK);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(check1_);
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(buttons);

  // Every box selects its text on focus; the number and amount take digits only; the date
  // is read as the register reads dates when it is left.
  boxes_->selectAllOnFocus(this);
  boxes_->numericOnly(text1_);
  boxes_->numericOnly(text5_);
  boxes_->onLeave(text2_, [this] {
    // On leaving, the date box is replaced by core's reading of its text under the session's
    // record context.
    text2_->setText(qs(reg::leaveRecordDate(ss(text2_->text()), session::recordContext(session_))));
  });
  boxes_->onLeave(text5_, [this] {
    // Leaving the amount reads the boxes, applies the subclass's amount rule and shows the changed
    // form.
    readForm();
    amountLeft();
    showForm();
  });
  // The form is shown last, so the subclass must have set up its boxes and form before calling
  // finish.
  showForm();
  setMinimumWidth(minimumWidth);
}

// It returns null for a hidden number box, a disabled payee or a read-only amount, so the focus
// never goes to a box the user cannot edit.
QWidget *RecordFormWindow::boxOf(RecordField field) const {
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

void RecordFormWindow::cmdOK() {
  readForm();
  // book runs once per OK. answerOk receives its result, a callback that redraws the form and the
  // lookup for the box a refusal names.
  FormBoxes::answerOk(
      *this, book(), [this] { showForm(); }, [this](RecordField field) { return boxOf(field); });
}

} // namespace qm::ui
