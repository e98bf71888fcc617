/*
 * Lays out the printed register through a ReportWriter: heading draws the title and the column
 * headings, and drawRegisterReport walks the rows in the order given. When the page fills, it
 * breaks the page and draws the heading again. It adds up the amounts of rows whose number holds
 * "D" as the deposits. After the rows it writes a bold closing block: the account name, then the
 * payments total and the balance read back from their texts, then the deposit sum, each value
 * preceded by the currency mark through money.
 */
#include "core/register/register_report.h"

#include "core/app/numbers.h"
#include "core/app/plain_text.h"
#include "core/app/report_writer.h"
#include "core/register/messages.h"

namespace qm::reg {
namespace {

// Columns and summary positions, in twips from the report origin. Amounts and the summary's
// values stand on their decimal points, room being left for millions before them.
constexpr long kNumberX = 360, kDateX = 1300, kPayeeX = 3000, kMemoX = 6600, kAmountX = 9300;
constexpr long kAccountX = 1240, kTotalX = 5820, kDepositsX = 6940, kBalanceX = 7000,
               kValueX = 8050;
constexpr long kWholePartWidth = 900;
constexpr std::size_t kPayeeLimit = 35, kMemoLimit = 25;

// The title line sits in the room above the column headings.
void heading(app::ReportWriter &page, const ReportContent &content) {
  page.title(content.titleLine);
  page.text(kNumberX, content.documentWord);
  page.text(kDateX, "Date");
  page.text(kPayeeX, "Payee");
  page.text(kMemoX, "Memo");
  page.text(kAmountX, "Amount");
  page.nextLine();
  page.rule(20);
  page.rule();
  // Leaves the pen in the plain font for the rows, also when the heading is redrawn after a page
  // break.
  page.font(false);
  page.down(20);
}

std::string money(std::int64_t cents, const ReportContent &content) {
  return content.currencyMark + " " +
         app::formatCents(cents, app::NumberPattern::Standard, content.locale);
}

} // namespace

std::string reportTotalText(std::int64_t cents, const app::Locale &locale) {
  return app::formatCents(cents, app::NumberPattern::Standard, locale);
}

std::string cutText(std::string_view text, std::size_t limit) {
  // Counts characters rather than bytes, so a multi-byte character is never split; for example, a
  // 30-character memo with limit 25 becomes its first 24 characters and "...", 27 characters in
  // all.
  if (app::characterCount(text) <= limit)
    return std::string(text);
  return app::firstCharacters(text, limit - 1) + "...";
}

int drawRegisterReport(app::Printer &printer, const std::vector<RegisterRow> &rows,
                       const ReportContent &content) {
  app::ReportWriter page(printer, app::ReportWriter::RuleStep::Stays);
  const char point = content.locale.decimalSeparator;
  heading(page, content);
  std::int64_t deposits = 0;
  for (const auto &row : rows) {
    const RegisterRecord &r = row.record;
    // The row's rule is drawn before the page-full check, so at a break it closes the last row of
    // the old page.
    if (!content.hideRowRules)
      page.rule();
    if (page.pageFull()) {
      page.breakPage();
      heading(page, content);
    }
    page.listed();
    // A deposit is told by a "D" in the number alone, so a record whose payee holds "VOID" still
    // counts here although kindOf calls it void; an amount that does not read adds nothing.
    if (r.number.find('D') != std::string::npos)
      if (auto cents = amountCents(r.amount, content.currencyMark, content.locale))
        deposits = app::addCents(deposits, *cents);
    page.down(70);
    page.text(kNumberX, r.number);
    page.text(kDateX, r.date);
    page.text(kPayeeX, cutText(r.payee, kPayeeLimit));
    page.text(kMemoX, cutText(r.memo, kMemoLimit));
    page.amount(kAmountX + kWholePartWidth, r.amount, point);
    page.nextLine();
  }
  page.rule(20);
  if (!content.hideRowRules)
    page.rule();

  page.font(true);
  page.down(250);
  page.text(kAccountX, std::string(msg::kAccountLabel) + content.accountName);
  page.text(kTotalX, msg::kTotalLabel);
  // The payments total and the balance arrive as texts and are read back to cents, so they are
  // formatted the same way as the deposit sum.
  page.amount(kValueX + kWholePartWidth,
              money(app::readAmountCents(content.paymentsTotal, content.locale), content), point);
  page.nextLine();
  page.down(100);
  page.text(kDepositsX, msg::kDepositsLabel);
  page.amount(kValueX + kWholePartWidth, money(deposits, content), point);
  page.nextLine();
  page.down(100);
  page.text(kBalanceX, msg::kBalanceLabel);
  page.amount(kValueX + kWholePartWidth,
              money(app::readAmountCents(content.balance, content.locale), content), point);
  page.nextLine();
  page.font(false);
  return page.pages();
}

} // namespace qm::reg
