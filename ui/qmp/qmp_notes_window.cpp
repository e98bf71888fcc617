/*
 * Lets the user edit the three note lines of the cheque about to print, with that cheque's number,
 * payee, amount and memo shown above them. The boxes start from the notes on the session entry's
 * face. accept writes each box back through typedNote, tells the session the entry changed, and
 * then closes the dialog.
 */
#include "ui/qmp/qmp_notes_window.h"

#include "core/app/ascii_case.h"
#include "core/qmp/messages.h"
#include "core/session/account_session.h"
#include "core/session/qmp_run.h"
#include "ui/app/form_boxes.h"
#include "ui/app/qt_text.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {
namespace msg = qmp::msg;

QmpNotesWindow::QmpNotesWindow(session::AccountSession &session,
                               const session::QmpChequeView &cheque, QWidget *parent)
    : QDialog(parent), session_(session) {
  setObjectName("frmQMPNotes");
  setWindowTitle(qs(msg::kNotesCaption));
  // It stays above the run window, which is kept above every other.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  setModal(true);

  // The frame title joins the next-cheque message with the store's document word in lower case.
  auto *frame = new QGroupBox(
      qs(std::string(msg::kNextFrame) + app::lowerAscii(session.store().documentWord)), this);
  frame->setObjectName("Frame1");
  auto *form = new QFormLayout(frame);
  // Adds one read-only line to the form; only the payee is shown in bold.
  auto shown = [&](const char *name, const std::string &text, bool bold = false) {
    auto *label = new QLabel(qs(text), frame);
    label->setObjectName(name);
    if (bold) {
      QFont font = label->font();
      font.setBold(true);
      label->setFont(font);
    }
    form->addRow(label);
  };
  shown("lblNumber", cheque.number);
  shown("Label12", cheque.payee, true);
  shown("Label13", cheque.amount);
  shown("Label14", cheque.memo);
  const auto &notes = session.entry().face.notes;
  // Box i starts from note i of the entry's face, so box order matches note order.
  for (std::size_t i = 0; i < 3; ++i) {
    notes_[i] = new QLineEdit(qs(notes[i]), frame);
    notes_[i]->setObjectName(QString("Text%1").arg(i + 1));
    notes_[i]->setMinimumWidth(300); // a note line as long as the cheque prints it
    form->addRow(notes_[i]);
  }
  auto *boxes = new FormBoxes(this);
  boxes->selectAllOnFocus(this);

  auto *buttons = new QDialogButtonBox(this);
  auto *ok = buttons->addButton(qs(msg::kNotesOk), QDialogButtonBox::AcceptRole);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto *column = new QVBoxLayout(this);
  column->addWidget(frame);
  column->addWidget(buttons);
  column->setSizeConstraint(QLayout::SetFixedSize);
  // Focus starts on the first note line; FormBoxes selects a box's text when it gains focus.
  notes_[0]->setFocus();
}

void QmpNotesWindow::accept() {
  // Each note goes back under its own index, and entryChanged is called once, after all three are
  // set.
  for (int i = 0; i < 3; ++i)
    session_.typedNote(i, ss(notes_[i]->text()));
  session_.entryChanged();
  QDialog::accept();
}

} // namespace qm::ui
