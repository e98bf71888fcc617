#pragma once
// frmPrinterInfo: the current printer's properties in a two-column list, for a user whose
// printer misbehaves to report; "Email report" starts a mail message to the support address.
#include "core/app/printer.h"
#include "core/app/prompter.h"
#include "core/app/shell.h"

#include <QDialog>
#include <string>

class QTreeWidget;

namespace qm::ui {

class PrinterInfoWindow : public QDialog {
  Q_OBJECT
public:
  struct Parts {
    app::PrinterList &printers;
    app::PrinterInfo printer;
    app::Shell &shell;
    app::Prompter &prompter;
    std::string supportAddress;
  };
  PrinterInfoWindow(Parts parts, QWidget *parent);

  void emailReport();
  QTreeWidget *list() const { return list_; }

private:
  Parts parts_;
  QTreeWidget *list_;
};

} // namespace qm::ui
