/*
 * Opens the layout windows over the main window. The editor is built at its first opening and
 * reused while the QPointer still holds it. The endorsement window is made and run modally on each
 * call. The printer report is built each time for the session's current cheque printer.
 */
#include "ui/main/layout_windows.h"

#include "core/cheque/layout_cheque_printing.h"
#include "ui/layout/endorse_window.h"
#include "ui/layout/printer_info_window.h"

#include <algorithm>

namespace qm::ui {

LayoutWindows::LayoutWindows(session::AccountSession &session, app::Shell *shell,
                             std::string supportAddress, QWidget &owner)
    : session_(session), shell_(shell), supportAddress_(std::move(supportAddress)), owner_(owner) {}

void LayoutWindows::openEditor(bool modal) {
  // QPointer turns null once the editor is deleted, so a new one is made then.
  if (editor_.isNull())
    editor_ = new LayoutWindow(session_, &owner_);
  if (editor_->isVisible()) {
    editor_->raise();
    editor_->activateWindow();
  } else if (modal) {
    editor_->openModal();
  } else {
    editor_->openModeless();
  }
}

void LayoutWindows::openEndorse() {
  EndorseWindow endorse(session_, &owner_);
  endorse.exec();
}

void LayoutWindows::openPrinterInfo(QWidget *owner) {
  if (shell_ == nullptr)
    return;
  auto &printers = session_.printers();
  const auto installed = printers.printers();
  const std::string current = session_.chequePrinting().deviceName();
  const auto found = std::find_if(installed.begin(), installed.end(), [&](const auto &printer) {
    return printer.deviceName == current;
  });
  // When no installed printer has the cheque printing's device name, app::defaultPrinter over the
  // installed list is used.
  const app::PrinterInfo printer =
      found != installed.end() ? *found : app::defaultPrinter(installed);
  PrinterInfoWindow report({printers, printer, *shell_, session_.prompter(), supportAddress_},
                           owner);
  report.exec();
}

} // namespace qm::ui
