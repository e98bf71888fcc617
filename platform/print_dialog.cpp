#include "platform/print_dialog.h"

#include "core/layout/messages.h"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace qm::platform {

namespace {
// The Windows dialog flags the print jobs pass.
constexpr int kNoSelection = 0x4;
constexpr int kNoPageNumbers = 0x8;
} // namespace

void presetPrintDialog(QPrintDialog &dialog, QPrinter &printer,
                       const app::PrintDialogRequest &request, QtPrinterList &printers) {
  const auto queue = printers.queueOf(request.deviceName);
  if (queue.empty())
    printer.setOutputFormat(QPrinter::PdfFormat);
  else
    printer.setPrinterName(QString::fromStdString(queue));
  printer.setPageOrientation(request.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDuplex(request.duplex ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
  printer.setCopyCount(std::max(1, request.copies));
  dialog.setOption(QAbstractPrintDialog::PrintSelection, (request.flags & kNoSelection) == 0);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, (request.flags & kNoPageNumbers) == 0);
  // "Print to file" of the flags is the raw printer output of a port; the PDF output stays,
  // as it is the built-in "Print to PDF" printer here.
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
}

std::string chosenDeviceName(const QPrinter &printer, QtPrinterList &printers) {
  if (printer.outputFormat() == QPrinter::PdfFormat)
    return std::string(layout::msg::kPrintToPdf);
  return printers.deviceNameOf(printer.printerName().toStdString());
}

app::PrintDialogAnswer showPrintDialog(QWidget *owner, const app::PrintDialogRequest &request,
                                       QtPrinterList &printers) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, owner);
  presetPrintDialog(dialog, printer, request, printers);
  if (dialog.exec() != QDialog::Accepted)
    return {true, request.deviceName};
  return {false, chosenDeviceName(printer, printers)};
}

} // namespace qm::platform
