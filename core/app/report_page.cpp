/*
 * Helpers that the printed reports share. They place the report origin clear of the printer's
 * unprintable edges, build the title line and the PDF name from a ReportTitle, set an amount so
 * its decimal separator falls on a given x, and tell where a report written to a file went.
 */
#include "core/app/report_page.h"

#include "core/app/messages.h"
#include "core/app/short_date.h"

#include <algorithm>

namespace qm::app {

ReportOrigin reportOrigin(const Printer &printer) {
  const PageMargins margins = printer.unprintableMargins();
  // Each side takes the larger of the printer's own margin and kReportMinMargin, so a printer that
  // can print right to the edge still starts at 360 twips, and one needing 500 starts at 500.
  return {std::max(margins.left, kReportMinMargin), std::max(margins.top, kReportMinMargin)};
}

std::string titleLine(const ReportTitle &title, const Locale &locale) {
  std::string line = title.what;
  // An empty account or search adds neither its text nor its gap, so the line never shows a
  // doubled gap.
  if (!title.account.empty())
    line += std::string(msg::kReportAccountGap) + title.account;
  if (!title.searched.empty())
    line += std::string(msg::kReportPartGap) + title.searched;
  return line + std::string(msg::kReportPartGap) + std::string(msg::kReportPrinted) +
         shortDateText(title.printed, locale);
}

std::string reportFileTitle(const ReportTitle &title) {
  const std::string day = isoDateText(title.printed);
  std::string name = title.what;
  if (!title.searched.empty())
    name += msg::kReportSearchWord;
  if (!title.account.empty())
    name += " " + title.account;
  return name + " " + day;
}

long decimalAlignedX(Surface &page, long decimalX, std::string_view amount, char decimalSeparator) {
  // With no separator, rfind gives npos and substr(0, npos) is the whole amount, so the amount's
  // end is what lands on decimalX.
  const auto separator = amount.rfind(decimalSeparator);
  return decimalX - page.textWidth(amount.substr(0, separator));
}

void tellWhereItWent(Prompter &prompter, const Printer &printer) {
  const auto file = printer.outputFile();
  // An empty output path means the job went to a printer, and no message is shown.
  if (file.empty())
    return;
  prompter.message({std::string(msg::kReportWrittenTo) + file.string(), std::string(msg::kAppTitle),
                    MsgIcon::Information, MsgButtons::Ok, 0});
}

} // namespace qm::app
