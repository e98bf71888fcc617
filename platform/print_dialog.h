#pragma once
// The system print dialog for the print dialog question of the Prompter.
#include "core/app/prompter.h"
#include "platform/qt_printers.h"

class QPrintDialog;
class QPrinter;
class QWidget;

namespace qm::platform {

// Presets the dialog's printer and options as the request asks: the current printer (the
// built-in PDF printer is Qt's own PDF output), orientation, duplex and copies; no selection
// and no page numbers.
void presetPrintDialog(QPrintDialog &dialog, QPrinter &printer,
                       const app::PrintDialogRequest &request, QtPrinterList &printers);

// The device name of the printer chosen in a preset dialog.
std::string chosenDeviceName(const QPrinter &printer, QtPrinterList &printers);

// Shows the dialog modally over `owner`.
app::PrintDialogAnswer showPrintDialog(QWidget *owner, const app::PrintDialogRequest &request,
                                       QtPrinterList &printers);

} // namespace qm::platform
