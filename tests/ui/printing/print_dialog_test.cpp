/*
 * Checks that a print request presets Qt's print dialog: the printer it names, the copies, and the
 * page range options.
 */
#include "platform/print_dialog.h"

#include "tests/ui/printing/test_application.h"

#include <QPrintDialog>
#include <QPrinter>
#include <gtest/gtest.h>

namespace {

TEST(PrintDialog, PresetFromTheRequest) {
  qm::test::ensureApplication();
  qm::platform::QtPrinterList printers({"/tmp", std::nullopt});
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer);
  // Copies are 3; the device is the PDF entry the printer list offers.
  qm::app::PrintDialogRequest request{524428, "Print to PDF", "", "", false, false, 3};
  qm::platform::presetPrintDialog(dialog, printer, request, printers);
  EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_EQ(printer.copyCount(), 3);
  EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintSelection));
  EXPECT_FALSE(dialog.testOption(QAbstractPrintDialog::PrintPageRange));
  // The device name is read back from the printer.
  EXPECT_EQ(qm::platform::chosenDeviceName(printer, printers), "Print to PDF");
}

} // namespace
