/*
 * Runs print jobs for cheques and endorsement stamps and chooses the printer they go to.
 * actualPrint reloads the document, checks that the layout file exists, opens the printer with
 * chequeJobSetup's page setup, draws one cheque or every place of a sheet, and finishes the
 * document; an exception becomes a warning and a false result. PrintState is shared: current holds
 * the chosen printer, which loadPrinterDialog and applyPrinterMode may replace, and bPSuccess
 * records whether the last cheque job was handed over. The printer-list helpers put the default
 * printer first and drop the text-only queue.
 */
#include "core/layout/print_job.h"

#include "core/app/ascii_case.h"
#include "core/app/data_files.h"
#include "core/app/error_report.h"
#include "core/app/messages.h"
#include "core/layout/messages.h"
#include "core/settings/messages.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace qm::layout {

namespace {

void warn(app::Prompter &prompter, std::string_view text, std::string_view title) {
  prompter.message(
      {std::string(text), std::string(title), app::MsgIcon::Exclamation, app::MsgButtons::Ok, 0});
}

// Matches the text-only printer name without regard to case.
bool isGeneric(const app::PrinterInfo &printer) {
  return app::equalIgnoringCase(printer.deviceName, settings::msg::kTextOnlyPrinter);
}

// Returns true after warning when the file is absent from the data folder, so actualPrint stops
// before opening a printer.
bool layoutMissing(PrintJobContext &context) {
  if (app::fileExists(context.dataFolder / context.layoutFile))
    return false;
  warn(context.prompter,
       std::string(msg::kNoLayoutHead) + context.layoutFile + std::string(msg::kNoLayoutTail),
       msg::kLayoutEditorTitle);
  return true;
}

// A job the printer did not take is said so; it is not a printed cheque.
void reportFailedJob(PrintJobContext &context, const std::exception &error) {
  warn(context.prompter,
       std::string(msg::kPrintFailed) + error.what() + " (" + context.state.current.deviceName +
           ")" + std::string(app::msg::kCrLf) + std::string(msg::kNothingPrinted),
       app::msg::kAppTitle);
}

app::PrintJobSetup setupFor(const PrintJobContext &context) {
  auto setup =
      chequeJobSetup(context.record, context.renderer.decimalSeparator(), context.chequeNumber);
  if (context.sheet) // a sheet of cheques stands upright
    setup.orientation = app::Orientation::Portrait;
  return setup;
}

// Steps shared by cheque and stamp jobs. Only opening the printer and starting its page
// can fail the job.
std::unique_ptr<app::Printer> startJob(PrintJobContext &context) {
  auto printer = context.printers.open(context.state.current, setupFor(context));
  app::startDocument(*printer, context.options);
  return printer;
}

void finishJob(PrintJobContext &context, app::Printer &printer) {
  app::finishDocument(printer, context.options);
}

// Without a sheet, draws one cheque where the renderer already places it. With a sheet, each place
// is selected and copied into placedAt before drawing, so every cheque lands at its own place;
// placedAt is left at the last place until actualPrint resets it.
void drawCheques(PrintJobContext &context) {
  auto &renderer = context.renderer;
  if (!context.sheet) {
    renderer.printToObject();
    return;
  }
  const auto &sheet = *context.sheet;
  for (std::size_t i = 0; i < sheet.places.size(); ++i) {
    sheet.select(i);
    renderer.placedAt = sheet.places[i];
    renderer.printToObject();
  }
}

} // namespace

app::PrintJobSetup chequeJobSetup(const LayoutRecord &record, char decimalSeparator,
                                  std::string chequeNumber) {
  app::PrintJobSetup setup{record.landscape ? app::Orientation::Landscape
                                            : app::Orientation::Portrait,
                           std::string(app::msg::kAppTitle), std::move(chequeNumber)};
  // The sheet the layout places the cheque on, so that a PDF shows the page the preview does.
  const long width = twipsOf(record.pageWidth, decimalSeparator);
  // With "8.5" and "11", width is 12240 and height is 15840 twips; a zero or negative result keeps
  // the default paper.
  const long height = twipsOf(record.pageHeight, decimalSeparator);
  if (width > 0 && height > 0) { // a damaged file keeps Letter
    setup.paperWidth = width;
    setup.paperHeight = height;
  }
  return setup;
}

bool actualPrint(PrintJobContext &context) {
  auto &renderer = context.renderer;
  auto &state = context.state;
  // Cleared first so that an early return for a missing layout leaves it false.
  state.bPSuccess = false;
  renderer.printerDeviceName = state.current.deviceName;
  renderer.reloadDoc();
  if (layoutMissing(context))
    return false;

  renderer.printing = true;
  // Becomes true only after finishJob returns, so a throw from any step leaves the job counted as
  // not printed.
  bool handedOver = false;
  try {
    auto printer = startJob(context);
    renderer.setTarget(printer->page());
    drawCheques(context);
    // pOp6 asks for an end-page command the printing interface does not have: nothing to do.
    finishJob(context, *printer);
    handedOver = true;
  } catch (const std::exception &error) {
    reportFailedJob(context, error);
  }
  // Runs on success and on failure alike: it clears placedAt, points the renderer back at the
  // preview and reloads, so the preview shows the layout again.
  renderer.placedAt.reset();
  renderer.targetPagePreview();
  renderer.reloadDoc();
  context.prompter.processEvents();
  renderer.printing = false;
  if (!handedOver)
    return false;
  if (context.closePrintSample)
    context.closePrintSample();
  state.bPSuccess = true;
  return true;
}

// request.top moves the stamp along x, and left is measured up from the cheque's bottom edge. With
// origin (0,0), top 0.5, left 1.0, checkHeight 2.75 and a stamp 720 twips high: x = 720 and y =
// 1.75 × 1440 − 720 = 1800.
Point endorsePosition(const LayoutRecord &record, const EndorseRequest &request,
                      char decimalSeparator) {
  const double top = inchesOf(request.top, decimalSeparator);
  const double left = inchesOf(request.left, decimalSeparator);
  const Point origin = pageOrigin(record, decimalSeparator);
  return {std::lround(origin.x + top * 1440),
          std::lround(origin.y + (record.checkHeight - left) * 1440 - request.stamp.height)};
}

bool endorsePrint(PrintJobContext &context, const EndorseRequest &request, char decimalSeparator) {
  context.prompter.processEvents();
  // A zero count prints nothing and returns before any printer is opened.
  if (request.toDo == 0)
    return false;
  context.renderer.reloadDoc();
  context.prompter.processEvents();
  try {
    auto printer = startJob(context);
    const auto at = endorsePosition(context.record, request, decimalSeparator);
    printer->page().drawPicture(request.stamp, at.x, at.y);
    finishJob(context, *printer);
    return true;
  } catch (const std::exception &error) {
    reportFailedJob(context, error);
    return false;
  }
}

// On cancel, sets dialogCancelled and keeps current; otherwise returns the first printer whose
// name matches the answer ignoring case, or current if none matches.
app::PrinterInfo showPrintDialog(PrintJobContext &context, int flags, int copies) {
  const auto &current = context.state.current;
  app::PrintDialogRequest request{flags,        current.deviceName,       current.driverName,
                                  current.port, context.record.landscape, false,
                                  copies};
  const auto answer = context.prompter.printDialog(request);
  if (answer.cancelled) {
    context.state.dialogCancelled = true;
    return current;
  }
  for (const auto &printer : context.printers.printers())
    if (app::equalIgnoringCase(printer.deviceName, answer.deviceName))
      return printer;
  return current;
}

void loadPrinterDialog(PrintJobContext &context, PrinterMode mode, bool carbonCopy, int &copies) {
  // A carbon copy with no copy count asks for 2; this happens even when no dialog follows.
  if (carbonCopy && copies == 0)
    copies = 2;
  if (mode != PrinterMode::AskEachTime || context.state.skipDialog)
    return;
  app::PrinterInfo chosen;
  try {
    chosen = showPrintDialog(context, kPrintDialogFlags, copies);
    if (isGeneric(chosen)) {
      warn(context.prompter, msg::kGenericRetry, app::msg::kAppTitle);
      // Cleared so that the second dialog is shown whatever the flag held before.
      context.state.skipDialog = false;
      chosen = showPrintDialog(context, kPrintDialogFlags, 1);
      if (isGeneric(chosen)) {
        warn(context.prompter, msg::kGenericToDefault, app::msg::kAppTitle);
        // As the warning says: the default printer, which is never the text-only queue.
        chosen = firstChoice(context.printers.printers());
      }
    }
    context.prompter.processEvents();
    // Replaces current only with a printer that is not text-only and whose exact name differs.
    if (!isGeneric(chosen) && chosen.deviceName != context.state.current.deviceName)
      context.state.current = chosen;
  } catch (const std::exception &error) {
    // If the first dialog threw, chosen is still empty, so the device name shown is blank.
    app::reportError(context.prompter,
                     std::string(error.what()) + " (" + chosen.deviceName + ")" +
                         std::string(app::msg::kCrLf) + std::string(msg::kPrinterDialogHelp),
                     msg::kProcLoadPrinterDialog);
  }
}

// Each default printer is inserted at the front, so [A, B(default), C] becomes [B, A, C]; the
// text-only name is dropped only on an exact match.
std::vector<std::string> printerChoices(const std::vector<app::PrinterInfo> &printers) {
  std::vector<std::string> choices;
  for (const auto &printer : printers) {
    if (printer.deviceName == settings::msg::kTextOnlyPrinter)
      continue;
    if (printer.isDefault)
      choices.insert(choices.begin(), printer.deviceName);
    else
      choices.push_back(printer.deviceName);
  }
  return choices;
}

// Returns an empty PrinterInfo when every printer is the text-only one or the list is empty.
app::PrinterInfo firstChoice(const std::vector<app::PrinterInfo> &printers) {
  const auto choices = printerChoices(printers);
  for (const auto &printer : printers)
    if (!choices.empty() && printer.deviceName == choices.front())
      return printer;
  return {};
}

// Keeps the saved name when it is still listed; otherwise uses the first choice, or an empty name
// when there are none.
std::string selectedPrinter(const std::vector<std::string> &choices, const std::string &saved) {
  if (std::find(choices.begin(), choices.end(), saved) != choices.end())
    return saved;
  return choices.empty() ? std::string() : choices.front();
}

// AskEachTime leaves current alone. WindowsDefault takes the first choice, and any other mode
// takes the saved printer through selectedPrinter; an empty or unknown name also leaves current
// unchanged.
void applyPrinterMode(PrintState &state, PrinterMode mode, const std::string &savedName,
                      const std::vector<app::PrinterInfo> &printers) {
  if (mode == PrinterMode::AskEachTime)
    return;
  const auto choices = printerChoices(printers);
  const std::string name = mode == PrinterMode::WindowsDefault
                               ? (choices.empty() ? std::string() : choices.front())
                               : selectedPrinter(choices, savedName);
  for (const auto &printer : printers)
    if (printer.deviceName == name) {
      state.current = printer;
      return;
    }
}

} // namespace qm::layout
