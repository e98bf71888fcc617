/*
 * Shows one payee entry being added or edited in a modal dialog and keeps the window's boxes in
 * step with the core dialog state. The constructor lays out the four record boxes and the address
 * lines, then fills them from the state through showValues. Each time a box is left, takeBoxes
 * copies every box back into the state, the amount or position rule runs, and showValues writes
 * the possibly changed values back. OK follows the same read, confirm and show round, and closes
 * the window only when the editor reports the entry as stored.
 */
#include "ui/payees/payee_dialog.h"

#include "ui/app/form_boxes.h"
#include "ui/app/qt_text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {

PayeeDialogWindow::PayeeDialogWindow(Context context, payees::PayeeDialog dialog, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      context_(std::move(context)), dialog_(std::move(dialog)), boxes_(new FormBoxes(this)) {
  setObjectName("frmFPayeesAdd");
  setWindowTitle(qs(dialog_.title));
  auto *frame = new QGroupBox("Record", this);
  frame->setObjectName("Frame1");
  auto *grid = new QGridLayout(frame);
  grid->setColumnStretch(1, 1);
  // addBox puts each box on the next free grid row, so the boxes appear in the order they are
  // added here: position, name, memo, amount.
  text4_ = addBox(*grid, "Text4", "Index (position)");
  text1_ = addBox(*grid, "Text1", "Payee name");
  text2_ = addBox(*grid, "Text2", "Memo (account)");
  text3_ = addBox(*grid, "Text3", "Estimated amount");
  text4_->setMaximumWidth(70);
  text3_->setMaximumWidth(130);
  text3_->setAlignment(Qt::AlignRight);
  // A locked position can't be typed into or tabbed to, and the leave handler below skips the
  // position rule for it.
  text4_->setReadOnly(dialog_.positionLocked);
  if (dialog_.positionLocked)
    text4_->setFocusPolicy(Qt::NoFocus);
  boxes_->selectAllOnFocus(this);
  boxes_->numericOnly(text3_);
  boxes_->numericOnly(text4_);
  // A box left is read with the others, its rule applied, and all of them shown again.
  for (QLineEdit *box : {text4_, text1_, text2_, text3_})
    boxes_->onLeave(box, [this, box] {
      // Every box is read, not only the one left, so the state is whole before a rule runs on it.
      takeBoxes();
      // Only the amount and an unlocked position have a leave rule, and the position rule is given
      // the number of entries in the editor's list; the name and memo boxes just round-trip
      // through the state.
      if (box == text3_)
        payees::amountLostFocus(dialog_, context_.locale);
      else if (box == text4_ && !dialog_.positionLocked)
        payees::positionLostFocus(dialog_, context_.editing.entries().size());
      showValues();
    });

  // The lines printed under the payee's name for a window envelope.
  auto *addressFrame = new QGroupBox("Address (window envelope)", this);
  addressFrame->setObjectName("AddressFrame");
  auto *addressGrid = new QGridLayout(addressFrame);
  addressGrid->setColumnStretch(1, 1);
  for (std::size_t i = 0; i < addressLines_.size(); ++i) {
    const auto number = QString::number(i + 1);
    addressLines_[i] = addBox(*addressGrid, qPrintable("AddressLine" + number), "Line " + number);
  }

  // The "&" makes Alt+K a mnemonic for OK, and being the default button lets Enter trigger it.
  auto *ok = new QPushButton("O&K", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  auto *cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelButton");
  connect(ok, &QPushButton::clicked, this, [this] { okClicked(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(addressFrame);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  setMinimumWidth(380);
  // The boxes are filled before focus goes to the payee name.
  showValues();
  text1_->setFocus();
}

QLineEdit *PayeeDialogWindow::addBox(QGridLayout &grid, const char *name, const QString &caption) {
  auto *box = new QLineEdit(this);
  box->setObjectName(name);
  auto *label = new QLabel(caption, this);
  label->setBuddy(box);
  // With one label and one box per row, a grid already holding four widgets gives row 2 for the
  // next pair; the address grid counts its own widgets, so its first line takes row 0.
  const int row = grid.count() / 2; // a label and a box a row
  grid.addWidget(label, row, 0);
  grid.addWidget(box, row, 1);
  return box;
}

// Overwrites every box from the state, including the one the user has just left.
void PayeeDialogWindow::showValues() {
  text4_->setText(qs(dialog_.position));
  text1_->setText(qs(dialog_.payee));
  text2_->setText(qs(dialog_.memo));
  text3_->setText(qs(dialog_.amount));
  for (std::size_t i = 0; i < addressLines_.size(); ++i)
    addressLines_[i]->setText(qs(dialog_.address[i]));
}

void PayeeDialogWindow::takeBoxes() {
  dialog_.position = ss(text4_->text());
  dialog_.payee = ss(text1_->text());
  dialog_.memo = ss(text2_->text());
  dialog_.amount = ss(text3_->text());
  for (std::size_t i = 0; i < addressLines_.size(); ++i)
    dialog_.address[i] = ss(addressLines_[i]->text());
}

// Whatever confirm left in the state is shown again whether or not it stored the entry. A missing
// payee name moves the focus to that box with its text selected so it can be typed over. Any
// result other than Stored leaves the dialog open and returns false.
bool PayeeDialogWindow::okClicked() {
  takeBoxes();
  const auto result =
      context_.editing.confirm(dialog_, context_.currencyMark, context_.locale, context_.prompter);
  showValues();
  if (result == payees::DialogResult::NoPayeeName) {
    text1_->setFocus();
    text1_->selectAll();
  }
  if (result != payees::DialogResult::Stored)
    return false;
  accept();
  return true;
}

} // namespace qm::ui
