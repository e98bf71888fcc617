/*
 * Shows a word-wrapped, fixed-width explanation of checking a sample print, with Print and Cancel.
 * Print runs the session's sample print under a wait cursor and accepts the dialog unless the
 * outcome is Cancelled, which leaves it open.
 */
#include "ui/layout/print_sample_window.h"

#include "core/app/twips.h"
#include "core/layout/messages.h"
#include "core/layout/sheet_placement.h"
#include "core/session/sample_print.h"
#include "ui/app/qt_text.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qm::ui {
namespace msg = layout::msg;

PrintSampleWindow::PrintSampleWindow(session::AccountSession &session, QWidget *parent)
    : QDialog(parent), session_(session) {
  setObjectName("frmPrintSample");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowTitle(qs(msg::kPrintSampleTitle));
  auto *text = new QLabel(
      qs(layout::printSampleText(session_.store().documentWord)).replace("\r\n", "\n\n"), this);
  text->setObjectName("Label1");
  text->setWordWrap(true);
  text->setFixedWidth(app::pixelsOf(6000));
  auto *buttons = new QDialogButtonBox(this);
  QPushButton *print = buttons->addButton("&Print", QDialogButtonBox::AcceptRole);
  print->setObjectName("cmdPrint");
  print->setDefault(true);
  buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setObjectName("cmdCancel");
  // Print is wired to clicked, not to the box's accepted signal, so only print() decides whether
  // the dialog closes.
  connect(print, &QPushButton::clicked, this, &PrintSampleWindow::print);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addWidget(buttons);
}

void PrintSampleWindow::print() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto outcome = session::printSample(session_);
  QApplication::restoreOverrideCursor();
  // Any outcome other than Cancelled closes the dialog with accept.
  if (outcome == session::SampleOutcome::Cancelled)
    return;
  accept();
}

} // namespace qm::ui
