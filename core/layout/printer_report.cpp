/*
 * Builds the printer information window's title and rows and the "mailto:" link that sends them.
 * printerReportRows reads each property from the printing system, fills an absent one with an
 * upright Letter page at 600 dpi, and pairs the values with the row captions by position.
 * printerReportMail puts the subject and body together from message texts, and mailPrinterReport
 * hands the link to the desktop and shows a message when nothing opens it.
 */
#include "core/layout/printer_report.h"

#include "core/app/messages.h"
#include "core/app/numbers.h"
#include "core/layout/messages.h"

#include <cmath>

namespace qm::layout {

namespace {

// What the report shows for a value the printing system does not give.
constexpr int kDefaultResolution = 600;
// Letter in twips: 8.5 in × 1440 = 12240 wide and 11 in × 1440 = 15840 high.
constexpr long kLetterWidth = 12240, kLetterHeight = 15840;
constexpr int kLetter = 1, kA4 = 9;
constexpr int kAutoBin = 7, kCopyPen = 13, kTransparentFill = 1, kTwipScale = 1;

// A plain decimal number of thousandths: 8.5, 8.268, 2.4.
std::string plain(double value) {
  // The value is rounded to whole thousandths before formatting, e.g. 1440 / 600 = 2.4 becomes
  // 2400 scaled by 3 and shows as 2.4.
  return app::plainDecimal(app::Decimal::fromScaled(std::llround(value * 1000), 3));
}

// Only these two paper codes have names; any other code shows "Invalid!".
std::string paperSizeName(int code) {
  if (code == kLetter)
    return "Letter";
  return code == kA4 ? "A4" : "Invalid!";
}

// Blanks and "#" (which would end the link's query) written as the link needs them.
std::string linkText(std::string_view text) {
  std::string out;
  // Only blanks and '#' are escaped, and every other character is copied as it is.
  for (const char c : text)
    out += c == ' ' ? std::string("%20") : c == '#' ? std::string("%23") : std::string(1, c);
  return out;
}

} // namespace

std::string printerReportTitle(const app::PrinterInfo &printer) {
  return std::string(msg::kPrinterInfoHead) + printer.deviceName + ")";
}

std::vector<ReportRow> printerReportRows(const app::PrinterProperties &p) {
  // An absent orientation counts as 1, upright; only 2 is landscape.
  const int orientation = p.orientation.value_or(1);
  const bool landscape = orientation == 2;
  // A missing size takes Letter's sides swapped in landscape: 15840 wide and 12240 high.
  const long width = p.paperWidth.value_or(landscape ? kLetterHeight : kLetterWidth);
  const long height = p.paperHeight.value_or(landscape ? kLetterWidth : kLetterHeight);
  const int dpi = p.resolution.value_or(kDefaultResolution);
  // A resolution of zero or less falls back to 600 for the ratio only, while the dpi row still
  // shows the given number; 300 dpi gives 4.8 twips a pixel.
  const std::string twipsPerPixel = plain(1440.0 / (dpi > 0 ? dpi : kDefaultResolution));
  const auto inches = [](long twips) {
    return std::to_string(twips) + " twips (" + plain(twips / 1440.0) + " in)";
  };
  // The order must match msg::kPrinterInfoRows entry for entry, because the loop below pairs them
  // by index; the literal "1" and "0" entries are rows that always show the same value.
  const std::string values[] = {
      p.printer.deviceName,
      p.printer.driverName,
      p.printer.port,
      std::to_string(dpi) + " dpi",
      landscape ? "Landscape" : "Portrait",
      inches(width),
      inches(height),
      paperSizeName(p.paperSize.value_or(kLetter)),
      std::to_string(p.paperBin.value_or(kAutoBin)),
      "1",
      std::to_string(p.copies.value_or(1)),
      std::to_string(p.colorMode.value_or(1)),
      std::to_string(kCopyPen),
      "0",
      std::to_string(p.duplex.value_or(1)),
      "0",
      std::to_string(kTransparentFill),
      "0",
      std::string(msg::kScaleModes[kTwipScale - 1]),
      p.track.value_or(true) ? "True" : "False",
      twipsPerPixel,
      twipsPerPixel,
  };
  std::vector<ReportRow> rows;
  // The loop runs over all 22 values and indexes the caption table with the same number, so that
  // table needs at least 22 entries.
  for (std::size_t i = 0; i < std::size(values); ++i)
    rows.push_back({std::string(msg::kPrinterInfoRows[i]), values[i]});
  return rows;
}

std::string printerReportMail(const std::string &address) {
  const std::string version = std::to_string(app::msg::kVersionMajor) + "." +
                              std::to_string(app::msg::kVersionMinor) + "." +
                              std::to_string(app::msg::kVersionRevision);
  // Line breaks are written already escaped as %0d%0a; linkText below leaves them intact because
  // it changes only blanks and '#'. The head is followed by two breaks, and each later line is
  // preceded by one.
  std::string body = std::string(msg::kMailBodyHead) + "%0d%0a%0d%0a";
  for (std::size_t i = 0; i < std::size(msg::kMailBodyLines); ++i)
    body += (i == 0 ? "" : "%0d%0a") + std::string(msg::kMailBodyLines[i]);
  // The version is major.minor.revision, e.g. 2, 0 and 5 give "2.0.5"; the address goes into the
  // link unescaped.
  return "mailto:" + address +
         "?subject=" + linkText(std::string(msg::kMailSubjectHead) + version + ")") +
         "&body=" + linkText(body);
}

bool mailPrinterReport(app::Shell &shell, app::Prompter &prompter, const std::string &address) {
  if (shell.openUrl(printerReportMail(address)))
    return true;
  // The desktop gives no error number; 0 stands for "nothing took the link".
  prompter.message({std::string(msg::kNoMailClient) + "0   ", std::string(app::msg::kAppTitle),
                    app::MsgIcon::Exclamation});
  return false;
}

} // namespace qm::layout
