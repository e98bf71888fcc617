#pragma once
// The current printer's report: the rows of the printer information window and the mail
// message a user sends them with.
#include "core/app/printer.h"
#include "core/app/prompter.h"
#include "core/app/shell.h"

#include <string>
#include <vector>

namespace qm::layout {

struct ReportRow {
  std::string property;
  std::string value;
};

// " Selected Printer Info (Office)".
std::string printerReportTitle(const app::PrinterInfo &printer);
// Every row in the window's order; a value the printing system does not give shows what an
// ordinary printer set up for this program would: Letter upright at 600 dpi, one copy.
std::vector<ReportRow> printerReportRows(const app::PrinterProperties &properties);

// Where "Email report" writes unless the user's set-up names another address.
inline constexpr const char *kSupportAddress = "support@quillmark.example";

// The "mailto:" link of "Email report", to `address`.
std::string printerReportMail(const std::string &address);
// Hands the link to the desktop; says so when nothing took it. False then.
bool mailPrinterReport(app::Shell &shell, app::Prompter &prompter, const std::string &address);

} // namespace qm::layout
