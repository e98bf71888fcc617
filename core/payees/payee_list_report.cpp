#include "core/payees/payee_list_report.h"

#include "core/app/plain_text.h"
#include "core/app/print_document.h"
#include "core/app/report_page.h"
#include "core/payees/messages.h"

#include <algorithm>

namespace qm::payees {
namespace {

// Columns in twips from the report origin; amounts stand on their decimal points, room
// being left for millions before them.
constexpr long kPayeeX = 360;
constexpr long kMemoX = 5600;
constexpr long kAmountX = 9000;
constexpr long kWholePartWidth = 900;
constexpr long kRightMargin = 1080;
constexpr long kColumnGap = 120;
constexpr long kRuleHeight = 5;

// A drawing step that fails is passed over: the rest of the list still prints.
using app::tolerate;

// Draws on one page after another, keeping the current position as the printer does.
class ListPage {
public:
  ListPage(app::Printer &printer, const PayeeListLayout &options)
      : printer_(printer), options_(options), origin_(app::reportOrigin(printer)),
        right_(printer.pageWidth() - kRightMargin), y_(origin_.top) {}

  // The title line sits in the room above the column headings.
  void heading(std::string_view amountCaption) {
    tolerate([&] { page().setFont({"Arial", 8, true, false}); });
    if (!options_.titleLine.empty())
      tolerate([&] { page().drawText(x(kPayeeX), y_, options_.titleLine); });
    y_ += 200;
    row(msg::kPrintPayeeName, msg::kPrintMemo, amountCaption);
    y_ += 20;
    rule();
    rule();
    tolerate([&] { page().setFont({"Arial", 8, false, false}); });
    y_ += 20;
  }

  void entry(const PayeeEntry &entry) {
    if (options_.ruleLines)
      rule();
    y_ += 70;
    row(entry.payee, entry.memo, entry.amount, true);
  }

  void breakPage() {
    y_ += 30;
    rule();
    y_ += 70;
    tolerate([&] { page().drawText(x(kPayeeX), y_, msg::kPrintContinued); });
    tolerate([&] { printer_.newPage(); });
    y_ = origin_.top;
    ++pages_;
  }

  void closingRule() {
    if (options_.ruleLines)
      rule();
  }

  std::size_t pages() const { return pages_; }

private:
  app::Surface &page() { return printer_.page(); }

  long x(long column) const { return origin_.left + column; }

  void rule() {
    tolerate([&] { page().fillRect(x(kPayeeX), y_, right_, y_ + kRuleHeight, 0); });
    y_ += kRuleHeight;
  }

  // The heading's amount caption starts its column; an entry's amount stands on its point.
  void row(std::string_view payee, std::string_view memo, std::string_view amount,
           bool onDecimalPoint = false) {
    tolerate(
        [&] { page().drawText(x(kPayeeX), y_, fitted(payee, kMemoX - kPayeeX - kColumnGap)); });
    tolerate([&] { page().drawText(x(kMemoX), y_, fitted(memo, kAmountX - kMemoX - kColumnGap)); });
    tolerate([&] {
      const std::string shown = fitted(amount, right_ - x(kAmountX));
      const long at = onDecimalPoint ? app::decimalAlignedX(page(), x(kAmountX + kWholePartWidth),
                                                            shown, options_.decimalSeparator)
                                     : x(kAmountX);
      page().drawText(std::max(at, x(kAmountX)), y_, shown);
    });
    long height = 200;
    tolerate([&] { height = page().textHeight(); });
    y_ += height;
  }

  // The longest start of the text, whole characters, that fits the width.
  std::string fitted(std::string_view text, long width) {
    while (!text.empty() && page().textWidth(text) > width) {
      auto end = text.size() - 1;
      while (end > 0 && app::isContinuationByte(text[end]))
        --end;
      text = text.substr(0, end);
    }
    return std::string(text);
  }

  app::Printer &printer_;
  const PayeeListLayout &options_;
  app::ReportOrigin origin_;
  long right_;
  long y_;
  std::size_t pages_ = 1;
};

} // namespace

std::size_t drawPayeeList(app::Printer &printer, const std::vector<PayeeEntry> &entries,
                          const PayeeListLayout &options) {
  ListPage page(printer, options);
  page.heading(msg::kPrintEstAmount);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i >= kFirstPageEntries && (i - kFirstPageEntries) % kFurtherPageEntries == 0) {
      page.breakPage();
      page.heading(msg::kPrintAmount);
    }
    page.entry(entries[i]);
  }
  page.closingRule();
  return page.pages();
}

} // namespace qm::payees
