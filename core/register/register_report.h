#pragma once
// The printed register: the rows in the order given, five columns under a heading that is
// repeated on every page, then the account, the payments total, the deposits among the rows
// and the current balance.
#include "core/app/locale.h"
#include "core/app/printer.h"
#include "core/register/register_list.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm::reg {

struct ReportContent {
  std::string titleLine;              // what, whose, what was searched, when (app/report_page.h)
  std::string documentWord = "Check"; // heads the number column
  std::string accountName;
  std::string currencyMark = "$";
  app::Locale locale = app::Locale::enUS();
  std::string paymentsTotal; // the withdrawal total, or a search's total
  std::string balance;       // the current balance as held
  bool hideRowRules = false; // Check12 "Disable line printing "
};

// A payments total as the report's closing block shows it ("1,234.50").
std::string reportTotalText(std::int64_t cents, const app::Locale &locale);

// A text longer than `limit` characters: its first limit - 1 and "..." (payee 35, memo 25).
std::string cutText(std::string_view text, std::size_t limit);

// Draws the report with app/report_writer.h's pen on a started document (app::printReport
// starts and ends it). The number of pages is returned.
int drawRegisterReport(app::Printer &printer, const std::vector<RegisterRow> &rows,
                       const ReportContent &content);

} // namespace qm::reg
