/*
 * ReportWriter keeps a pen height (y_) that text, rules, nextLine and down move down the page, and
 * it offsets every column by the report origin. Each printer call runs inside tolerate. pageFull
 * compares the count kept by listed() against the page's share, and breakPage closes the page and
 * resets that count for the next one. printReport opens a portrait job named from the title and
 * runs the caller's draw between startDocument and finishDocument, then tells where the output
 * went.
 */
#include "core/app/report_writer.h"

#include "core/app/messages.h"
#include "core/app/plain_text.h"

#include <algorithm>

namespace qm::app {
namespace {

// The title, the rules and the "continued" line start at the first column; rules end this
// far from the paper's right edge.
constexpr long kFirstColumn = 360;
constexpr long kRightMargin = 1080;
constexpr long kRuleHeight = 5;
// The line height where the printer cannot tell its own.
constexpr long kFallbackLineHeight = 200;
constexpr long kTitleRoom = 200;
// Above a page's closing rule, and between it and the "continued" line.
constexpr long kAboveClosingRule = 30;
constexpr long kAboveContinued = 70;

// The longest start of the text, whole characters, that fits the width.
std::string fitted(Surface &page, std::string_view text, long width) {
  // Drops one whole character at a time from the end: it steps back over continuation bytes to the
  // character's lead byte and cuts there, so a two-byte "é" goes in one step and is never split.
  // If nothing fits, the loop ends with an empty text.
  while (!text.empty() && page.textWidth(text) > width) {
    auto end = text.size() - 1;
    while (end > 0 && isContinuationByte(text[end]))
      --end;
    text = text.substr(0, end);
  }
  return std::string(text);
}

} // namespace

ReportWriter::ReportWriter(Printer &printer, RuleStep ruleStep)
    : printer_(printer), ruleStep_(ruleStep), origin_(reportOrigin(printer)), y_(origin_.top) {
  // right_ is measured from the paper's left edge, not from the origin, and rightColumn subtracts
  // origin_.left to give it in column terms.
  tolerate([&] { right_ = printer_.pageWidth() - kRightMargin; });
}

void ReportWriter::font(bool bold) {
  tolerate([&] { printer_.page().setFont({"Arial", 8, bold, false}); });
}

void ReportWriter::text(long column, std::string_view text) {
  tolerate([&] { printer_.page().drawText(x(column), y_, text); });
}

void ReportWriter::fittedText(long column, std::string_view text, long width) {
  tolerate([&] {
    auto &page = printer_.page();
    page.drawText(x(column), y_, fitted(page, text, width));
  });
}

void ReportWriter::amount(long decimalX, std::string_view amount, char decimalSeparator) {
  tolerate([&] {
    auto &page = printer_.page();
    page.drawText(decimalAlignedX(page, x(decimalX), amount, decimalSeparator), y_, amount);
  });
}

void ReportWriter::amountInColumn(long column, long decimalX, std::string_view amount,
                                  char decimalSeparator) {
  tolerate([&] {
    auto &page = printer_.page();
    // Both ends of the room are absolute, so the width is right_ minus the column's absolute x.
    // After the amount is aligned on its decimal, max keeps a long amount from starting left of
    // the column: with the column at 5000, an amount aligned to start at 4800 is drawn at 5000.
    const std::string shown = fitted(page, amount, right_ - x(column));
    const long at = decimalAlignedX(page, x(decimalX), shown, decimalSeparator);
    page.drawText(std::max(at, x(column)), y_, shown);
  });
}

void ReportWriter::nextLine() {
  // height keeps the fallback unless the lambda assigns the page's own text height.
  long height = kFallbackLineHeight;
  tolerate([&] { height = printer_.page().textHeight(); });
  y_ += height;
}

void ReportWriter::rule(long below) {
  // The rule's top is fixed before drawing, and only MovesBelow advances the pen, to the rule's
  // bottom edge 5 twips lower; with Stays, y_ is unchanged.
  const long top = y_ + below;
  tolerate([&] { printer_.page().fillRect(x(kFirstColumn), top, right_, top + kRuleHeight, 0); });
  if (ruleStep_ == RuleStep::MovesBelow)
    y_ = top + kRuleHeight;
}

void ReportWriter::title(std::string_view line) {
  font(true);
  // An empty line draws nothing but still sets bold and leaves the title room, so the headings
  // start at the same height either way.
  if (!line.empty())
    text(kFirstColumn, line);
  down(kTitleRoom);
}

bool ReportWriter::pageFull() const {
  // pages_ starts at 1, so the first page takes 54 listed lines and each later page 55. The test
  // is equality, so every listed line must be counted and the break taken as soon as this reports
  // full.
  return onPage_ == (pages_ == 1 ? kReportFirstPageLines : kReportPageLines);
}

void ReportWriter::breakPage() {
  // Gap, rule, gap, then the "continued" text, all on the old page; only then does the printer
  // start a new page. The pen returns to the origin's top, and the page count rises so that
  // pageFull uses the later pages' share.
  down(kAboveClosingRule);
  rule();
  down(kAboveContinued);
  text(kFirstColumn, msg::kReportContinued);
  tolerate([&] { printer_.newPage(); });
  y_ = origin_.top;
  ++pages_;
  onPage_ = 0;
}

void printReport(PrinterList &printers, const PrinterInfo &printer, const PrinterOptions &options,
                 const ReportTitle &title, Prompter &prompter,
                 const std::function<void(Printer &)> &draw) {
  // Portrait is set here regardless of how the cheques print, and the job's file title comes from
  // reportFileTitle.
  PrintJobSetup setup{Orientation::Portrait, std::string(msg::kAppTitle), ""};
  setup.fileTitle = reportFileTitle(title);
  auto job = printers.open(printer, setup);
  // The caller's drawing runs between startDocument and finishDocument on the same job, and the
  // notice of the output file comes only after finishing.
  startDocument(*job, options);
  draw(*job);
  finishDocument(*job, options);
  tellWhereItWent(prompter, *job);
}

} // namespace qm::app
