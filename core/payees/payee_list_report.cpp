#include "core/payees/payee_list_report.h"

#include "core/app/report_writer.h"
#include "core/payees/messages.h"

namespace qm::payees {
namespace {

// Columns in twips from the report origin; amounts stand on their decimal points, room
// being left for millions before them.
constexpr long kPayeeX = 360;
constexpr long kMemoX = 5600;
constexpr long kAmountX = 9000;
constexpr long kWholePartWidth = 900;
constexpr long kColumnGap = 120;
constexpr long kPayeeWidth = kMemoX - kPayeeX - kColumnGap;
constexpr long kMemoWidth = kAmountX - kMemoX - kColumnGap;

// The title line sits in the room above the column headings; the amount's caption starts its
// column.
void heading(app::ReportWriter &page, const PayeeListLayout &options,
             std::string_view amountCaption) {
  page.title(options.titleLine);
  page.fittedText(kPayeeX, msg::kPrintPayeeName, kPayeeWidth);
  page.fittedText(kMemoX, msg::kMemoCaption, kMemoWidth);
  page.fittedText(kAmountX, amountCaption, page.rightColumn() - kAmountX);
  page.nextLine();
  page.down(20);
  page.rule();
  page.rule();
  page.font(false);
  page.down(20);
}

void entry(app::ReportWriter &page, const PayeeListLayout &options, const PayeeEntry &entry) {
  if (options.ruleLines)
    page.rule();
  page.down(70);
  page.fittedText(kPayeeX, entry.payee, kPayeeWidth);
  page.fittedText(kMemoX, entry.memo, kMemoWidth);
  page.amountInColumn(kAmountX, kAmountX + kWholePartWidth, entry.amount, options.decimalSeparator);
  page.nextLine();
}

} // namespace

std::size_t drawPayeeList(app::Printer &printer, const std::vector<PayeeEntry> &entries,
                          const PayeeListLayout &options) {
  // The list's rules push the line under them down by their height.
  app::ReportWriter page(printer, app::ReportWriter::RuleStep::MovesBelow);
  heading(page, options, msg::kEstAmountCaption);
  for (const auto &each : entries) {
    if (page.pageFull()) {
      page.breakPage();
      heading(page, options, msg::kPrintAmount);
    }
    page.listed();
    entry(page, options, each);
  }
  if (options.ruleLines)
    page.rule();
  return static_cast<std::size_t>(page.pages());
}

} // namespace qm::payees
