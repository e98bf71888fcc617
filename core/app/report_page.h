#pragma once
// What the printed reports (the register, a search's result, the payee list) share: where
// on the sheet they start, the title line that says what, whose and when, amounts set on
// their decimal point, the name of a PDF job and the notice of where it went.
#include "core/app/clock.h"
#include "core/app/locale.h"
#include "core/app/printer.h"
#include "core/app/prompter.h"

#include <string>
#include <string_view>

namespace qm::app {

// Reports keep at least a quarter inch from the paper's top and left edges, more where the
// printer cannot print that near: nothing is cut on any printer, nor when a PDF of the
// report is printed later.
inline constexpr long kReportMinMargin = 360;

struct ReportOrigin {
  long left = 0;
  long top = 0;
};
ReportOrigin reportOrigin(const Printer &printer);

// What a report says of itself: "Check Register" and the account, what was searched for
// (blank for none) and the day it is printed.
struct ReportTitle {
  std::string what;
  std::string account;
  std::string searched;
  CivilDate printed;
};

// The title line: "Check Register: Household   Payee "ACME"   Printed 12/14/2026".
std::string titleLine(const ReportTitle &title, const Locale &locale);

// The name of the report's PDF: "Check Register Household 2026-12-14", with "search" after
// what it is when it lists a search's result.
std::string reportFileTitle(const ReportTitle &title);

// Where `amount` starts so that its decimal separator (the last one; its end when it has
// none) stands at `decimalX`.
long decimalAlignedX(Surface &page, long decimalX, std::string_view amount, char decimalSeparator);

// Tells the person where a report printed to a file went; a printer's job says nothing.
void tellWhereItWent(Prompter &prompter, const Printer &printer);

} // namespace qm::app
