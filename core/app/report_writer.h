#pragma once
// The pen the printed reports (the register, a search's result, the payee list) write with:
// line after line down the page from the report origin, in 8 point Arial, a set number of
// listed lines a page, each page ended under a rule by a "continued" line. A drawing command
// that fails is passed over and the report goes on with the next: a report with a gap is
// still of use, one cut short is not. And the document a report is printed as.
#include "core/app/print_document.h"
#include "core/app/printer.h"
#include "core/app/prompter.h"
#include "core/app/report_page.h"

#include <cstddef>
#include <functional>
#include <string_view>

namespace qm::app {

// The first page holds fewer listed lines than the others: its top has the room a printed
// page's title would take.
inline constexpr std::size_t kReportFirstPageLines = 54;
inline constexpr std::size_t kReportPageLines = 55;

class ReportWriter {
public:
  // Where a rule leaves the pen: in the gap above the next line (the register), or below
  // the rule so that it pushes the next line down by its height (the payee list).
  enum class RuleStep { Stays, MovesBelow };

  ReportWriter(Printer &printer, RuleStep ruleStep);

  void font(bool bold);
  // `text` at `column` (twips from the report origin) on the line being written.
  void text(long column, std::string_view text);
  // The longest start of `text`, whole characters, that is at most `width` wide.
  void fittedText(long column, std::string_view text, long width);
  // `amount` with its decimal separator (its end when it has none) at `decimalX`.
  void amount(long decimalX, std::string_view amount, char decimalSeparator);
  // The same inside the column from `column` to the page's right margin: cut to fit, and
  // never left of the column.
  void amountInColumn(long column, long decimalX, std::string_view amount, char decimalSeparator);
  // Moves below the line being written.
  void nextLine();
  void down(long twips) { y_ += twips; }
  // A black rule across the page from the first column, `below` twips under the pen.
  void rule(long below = 0);
  // The report's title line in bold, with the room under it that parts it from the headings.
  void title(std::string_view line);

  // Whether the page already holds its share of listed lines: the next one starts a page.
  bool pageFull() const;
  // Counts a listed line on the page.
  void listed() { ++onPage_; }
  // Ends the page under a rule with the "continued" line and starts the next from the top.
  void breakPage();
  int pages() const { return pages_; }

  // The page's right margin, in twips from the report origin.
  long rightColumn() const { return right_ - origin_.left; }

private:
  long x(long column) const { return origin_.left + column; }

  Printer &printer_;
  RuleStep ruleStep_;
  ReportOrigin origin_;
  long right_ = 0;
  long y_;
  int pages_ = 1;
  std::size_t onPage_ = 0;
};

// Prints a report as a document of its own on `printer`: portrait whatever the cheques use,
// named for what it is, started and ended as the troubleshooting options say, and where it
// went (a file) told. A failed start or end throws: nothing was printed then.
void printReport(PrinterList &printers, const PrinterInfo &printer, const PrinterOptions &options,
                 const ReportTitle &title, Prompter &prompter,
                 const std::function<void(Printer &)> &draw);

} // namespace qm::app
