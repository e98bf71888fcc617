#pragma once
// A document's first and last printer commands, as the troubleshooting options of
// printer.set (shared by all accounts) shape them. Cheques, stamps, stubs, the register
// report and the payee list all start and end their documents here.
#include "core/app/printer.h"

#include <exception>

namespace qm::app {

// pOp1 .. pOp6.
struct PrinterOptions {
  bool pageSizeFirst = false;      // pOp1 "Run 'Page Size' command before Printer Init"
  bool noPrinterInit = false;      // pOp2 "Disable 'Printer Init' command"
  bool noEndDocument = false;      // pOp3 "Disable 'End Document' command"
  bool pageFeedAfter = false;      // pOp4 "Run 'Page Feed' command after printing"
  bool quietDrawingErrors = false; // pOp5 "Disable minor printer error reporting"
  bool endPageAfter = false;       // pOp6 "Run 'End Page' command after printing"
};

// A printer command whose failure the document passes over.
template <typename Command> void tolerate(Command &&command) {
  try {
    command();
  } catch (const std::exception &) {
  }
}

// One copy, the letter paper first (pOp1), then the empty text that starts the page (unless
// pOp2). Only starting the page can fail: it throws then.
void startDocument(Printer &printer, const PrinterOptions &options);

// The end of the document (unless pOp3), then a page feed (pOp4). A failed end throws: a
// document never handed over is not printed.
void finishDocument(Printer &printer, const PrinterOptions &options);

} // namespace qm::app
