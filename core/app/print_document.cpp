/*
 * Opens and closes every print document under the troubleshooting options; copies, paper and page
 * feed failures are swallowed.
 */
#include "core/app/print_document.h"

namespace qm::app {

void startDocument(Printer &printer, const PrinterOptions &options) {
  tolerate([&] { printer.setCopies(1); });
  if (options.pageSizeFirst)
    tolerate([&] { printer.setPaperLetter(); });
  if (!options.noPrinterInit)
    printer.page().drawText(0, 0, "");
}

void finishDocument(Printer &printer, const PrinterOptions &options) {
  if (!options.noEndDocument)
    printer.endDoc();
  if (options.pageFeedAfter)
    tolerate([&] { printer.newPage(); });
}

} // namespace qm::app
