#include "core/layout/layout_settings.h"

namespace qm::layout {

RenderSettings renderSettingsFrom(const settings::AccountSettings &values, char decimalSeparator) {
  auto on = [&](settings::ControlName control) { return values.ticked(control); };
  RenderSettings s;
  s.crossCheck = on("chkCrossCheck");
  s.printNotes = on("Check9");
  s.dateFormat = values.dateFormatIndex;
  s.blockSpacing = values.text("txtBlockSpacing");
  s.partialYear = on("chkPartialYear");
  s.noFraction = on("chkNoFrac");
  s.fillers = on("Check1");
  s.twoLines = on("chk2Lines");
  s.leftFillers = on("Check14");
  s.asteriskRight = on("Check6");
  s.skipDrawingErrors = values.printerOptions[4] == 1;
  s.decimalSeparator = decimalSeparator;
  return s;
}

PrinterOptions printerOptionsFrom(const settings::AccountSettings &values) {
  const auto &p = values.printerOptions;
  return {p[0] == 1, p[1] == 1, p[2] == 1, p[3] == 1, p[4] == 1, p[5] == 1};
}

PrinterMode printerModeFrom(const settings::AccountSettings &values) {
  const int mode = values.index("optAskPr");
  return mode >= 0 && mode <= 2 ? static_cast<PrinterMode>(mode) : PrinterMode::WindowsDefault;
}

} // namespace qm::layout
