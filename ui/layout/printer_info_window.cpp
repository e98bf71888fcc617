/*
 * Lists the given printer's properties, one row per report entry, with OK to close and Email
 * report to start a mail to the support address. Parts holds the printer list, shell and prompter
 * by reference, so they must outlive the dialog; the printer and the address are held as values.
 */
#include "ui/layout/printer_info_window.h"

#include "core/app/twips.h"
#include "core/layout/printer_report.h"
#include "ui/app/qt_text.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace qm::ui {

PrinterInfoWindow::PrinterInfoWindow(Parts parts, QWidget *parent)
    : QDialog(parent), parts_(std::move(parts)), list_(new QTreeWidget(this)) {
  setObjectName("frmPrinterInfo");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowTitle(qs(layout::printerReportTitle(parts_.printer)));
  list_->setObjectName("ListView1");
  // The list is flat, so no expand decorations are drawn.
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({"Property", "Value"});
  for (const auto &row : layout::printerReportRows(parts_.printers.properties(parts_.printer)))
    list_->addTopLevelItem(new QTreeWidgetItem({qs(row.property), qs(row.value)}));
  const int width = app::pixelsOf(6500);
  list_->setMinimumSize(width, app::pixelsOf(5200));
  // The property column gets 6500 / 2 − 500 = 2750 twips, leaving the rest of the width for
  // values.
  list_->setColumnWidth(0, width / 2 - app::pixelsOf(500));

  auto *buttons = new QDialogButtonBox(this);
  QPushButton *ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
  ok->setObjectName("cmdOK");
  ok->setDefault(true);
  QPushButton *mail = buttons->addButton("Email report", QDialogButtonBox::ActionRole);
  mail->setObjectName("cmdMail");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(mail, &QPushButton::clicked, this, &PrinterInfoWindow::emailReport);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(buttons);
}

void PrinterInfoWindow::emailReport() {
  (void)layout::mailPrinterReport(parts_.shell, parts_.prompter, parts_.supportAddress);
}

} // namespace qm::ui
