#pragma once
// Sending a cheque or an endorsement stamp to the current printer, and choosing that
// printer. Printing books nothing: the caller reads `bPSuccess` and books the cheque.
#include "core/app/print_document.h"
#include "core/app/printer.h"
#include "core/app/prompter.h"
#include "core/layout/cheque_renderer.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qm::layout {

using app::PrinterOptions;

// The current printer and the flags every printing feature shares.
struct PrintState {
  app::PrinterInfo current;
  bool skipDialog = false;
  bool dialogCancelled = false;
  bool bPSuccess = false;
};

// The cheques of one sheet printed as one document on the upright page: `select(i)` puts the
// i-th cheque before the renderer, which draws it at places[i] (twips).
struct SheetJob {
  std::vector<Point> places;
  std::function<void(std::size_t)> select;
};

struct PrintJobContext {
  ChequeRenderer &renderer;
  LayoutRecord &record;
  app::PrinterList &printers;
  PrintState &state;
  PrinterOptions options;
  std::filesystem::path dataFolder;
  std::string layoutFile; // the account's layout file name
  app::Prompter &prompter;
  std::string chequeNumber;               // names a PDF job
  std::function<void()> closePrintSample; // the print-sample window, when open
  const SheetJob *sheet = nullptr;        // none: the cheque in progress where the layout puts it
};

// Prints the cheque; sets and returns state.bPSuccess.
bool actualPrint(PrintJobContext &context);
// How a cheque's job is set up: the layout's orientation, and its sheet for a PDF.
app::PrintJobSetup chequeJobSetup(const LayoutRecord &record, char decimalSeparator,
                                  std::string chequeNumber);

struct EndorseRequest {
  int toDo = 0;           // txtNumb "To do"
  std::string left = "0"; // txtX "Left", inches
  std::string top = "0";  // txtY "Top", inches
  app::Picture stamp;     // the turned signature picture
};

// Where the stamp's top-left corner goes on the printed page, in twips.
Point endorsePosition(const LayoutRecord &record, const EndorseRequest &request,
                      char decimalSeparator);
// Prints one stamp as a document of its own; false when nothing was printed.
bool endorsePrint(PrintJobContext &context, const EndorseRequest &request, char decimalSeparator);

// The choice of printer mode of the settings (optAskPr).
enum class PrinterMode { WindowsDefault = 0, AskEachTime = 1, Fixed = 2 };

inline constexpr int kPrintDialogFlags = 524428;

// LoadPrinterDialog: with "Ask for print destination" shows the print dialog and makes the
// chosen printer current. Callers test and clear state.dialogCancelled afterwards.
void loadPrinterDialog(PrintJobContext &context, PrinterMode mode, bool carbonCopy, int &copies);
// ShowPrintDialog: the installed printer chosen, or the current one.
app::PrinterInfo showPrintDialog(PrintJobContext &context, int flags, int copies);

// cboPrinters: every printer but "Generic / Text Only", the default first.
std::vector<std::string> printerChoices(const std::vector<app::PrinterInfo> &printers);
// The printer of cboPrinters' first entry: the default unless that is the text-only queue,
// which takes the captured jobs and must never print a cheque. Empty when there is none.
app::PrinterInfo firstChoice(const std::vector<app::PrinterInfo> &printers);
// The entry of cboPrinters that ends up selected for a saved "Printer=" name.
std::string selectedPrinter(const std::vector<std::string> &choices, const std::string &saved);
// Applies the mode when the settings are loaded; a name no printer has changes nothing.
void applyPrinterMode(PrintState &state, PrinterMode mode, const std::string &savedName,
                      const std::vector<app::PrinterInfo> &printers);

} // namespace qm::layout
