#include "core/payees/payee_list_report.h"

#include "core/app/plain_text.h"
#include "core/app/print_document.h"
#include "core/payees/messages.h"

namespace qm::payees {
namespace {

constexpr long kPayeeX = 360;
constexpr long kMemoX = 5600;
constexpr long kAmountX = 9000;
constexpr long kRightMargin = 1080;
constexpr long kColumnGap = 120;
constexpr long kRuleHeight = 5;

// A drawing step that fails is passed over: the rest of the list still prints.
using app::tolerate;

// Draws on one page after another, keeping the current position as the printer does.
class ListPage {
public:
  ListPage(app::Printer &printer, bool ruleLines)
      : printer_(printer), ruleLines_(ruleLines), right_(printer.pageWidth() - kRightMargin) {}

  void heading(std::string_view amountCaption) {
    tolerate([&] { page().setFont({"Arial", 8, true, false}); });
    y_ += 200;
    row(msg::kPrintPayeeName, msg::kPrintMemo, amountCaption);
    y_ += 20;
    rule();
    rule();
    tolerate([&] { page().setFont({"Arial", 8, false, false}); });
    y_ += 20;
  }

  void entry(const PayeeEntry &entry) {
    if (ruleLines_)
      rule();
    y_ += 70;
    row(entry.payee, entry.memo, entry.amount);
  }

  void breakPage() {
    y_ += 30;
    rule();
    y_ += 70;
    tolerate([&] { page().drawText(kPayeeX, y_, msg::kPrintContinued); });
    tolerate([&] { printer_.newPage(); });
    y_ = 0;
    ++pages_;
  }

  void closingRule() {
    if (ruleLines_)
      rule();
  }

  std::size_t pages() const { return pages_; }

private:
  app::Surface &page() { return printer_.page(); }

  void rule() {
    tolerate([&] { page().fillRect(kPayeeX, y_, right_, y_ + kRuleHeight, 0); });
    y_ += kRuleHeight;
  }

  void row(std::string_view payee, std::string_view memo, std::string_view amount) {
    tolerate([&] { page().drawText(kPayeeX, y_, fitted(payee, kMemoX - kPayeeX - kColumnGap)); });
    tolerate([&] { page().drawText(kMemoX, y_, fitted(memo, kAmountX - kMemoX - kColumnGap)); });
    tolerate([&] { page().drawText(kAmountX, y_, fitted(amount, right_ - kAmountX)); });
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
  bool ruleLines_;
  long right_;
  long y_ = 0;
  std::size_t pages_ = 1;
};

} // namespace

std::size_t drawPayeeList(app::Printer &printer, const std::vector<PayeeEntry> &entries,
                          const PayeeListLayout &options) {
  ListPage page(printer, options.ruleLines);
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
