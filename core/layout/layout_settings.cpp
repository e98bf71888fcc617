/*
 * Builds the renderer's settings, the six printer-option flags and the printer mode from one
 * account's settings. Each function only reads `values` and returns a new value, so they can be
 * called in any order.
 */
#include "core/layout/layout_settings.h"

namespace qm::layout {

RenderSettings renderSettingsFrom(const settings::AccountSettings &values, char decimalSeparator) {
  RenderSettings s;
  s.crossCheck = values.printsCrossCheckLines();
  s.printNotes = values.printsNotes();
  s.dateFormat = values.dateFormatIndex;
  s.blockSpacing = values.blockSpacingText();
  s.partialYear = values.printsPartialYear();
  s.noFraction = values.omitsFractionDiv();
  s.fillers = values.fillersOn();
  s.twoLines = values.printsTwoLines();
  s.leftFillers = values.leftFillersOn();
  s.asteriskRight = values.asteriskOnRight();
  // The fifth printer option is also the renderer's skip-drawing-errors switch, so this field
  // always matches the fifth flag that printerOptionsFrom returns.
  s.skipDrawingErrors = values.printerOptions[4] == 1;
  s.decimalSeparator = decimalSeparator;
  s.wordLanguage = values.wordLanguage;
  return s;
}

PrinterOptions printerOptionsFrom(const settings::AccountSettings &values) {
  const auto &p = values.printerOptions;
  // An option is on only when it is stored as exactly 1; a stored 2 reads as off, just as 0 does.
  return {p[0] == 1, p[1] == 1, p[2] == 1, p[3] == 1, p[4] == 1, p[5] == 1};
}

PrinterMode printerModeFrom(const settings::AccountSettings &values) {
  const int mode = values.printerChoice();
  // A choice outside 0 to 2, such as -1 or 3, falls back to WindowsDefault instead of being cast
  // to a mode the enum does not name.
  return mode >= 0 && mode <= 2 ? static_cast<PrinterMode>(mode) : PrinterMode::WindowsDefault;
}

} // namespace qm::layout
