#include "core/register/register_report.h"

#include "core/app/numbers.h"
#include "core/app/print_document.h"
#include "core/app/report_page.h"
#include "core/register/messages.h"

namespace qm::reg {
namespace {
using app::tolerate;

// Columns and summary positions, in twips from the report origin. Amounts and the summary's
// values stand on their decimal points, room being left for millions before them.
constexpr long kNumberX = 360, kDateX = 1300, kPayeeX = 3000, kMemoX = 6600, kAmountX = 9300;
constexpr long kAccountX = 1240, kTotalX = 5820, kDepositsX = 6940, kBalanceX = 7000,
               kValueX = 8050;
constexpr long kWholePartWidth = 900;
constexpr long kRuleLeft = 360, kRightMargin = 1080, kRuleHeight = 5;
constexpr std::size_t kPayeeLimit = 35, kMemoLimit = 25;

// Whether the byte starts a character (is not a UTF-8 continuation byte).
bool startsCharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
}

class ReportPage {
public:
  ReportPage(app::Printer &printer, const ReportContent &content)
      : printer_(printer), content_(content), origin_(app::reportOrigin(printer)), y_(origin_.top) {
    tolerate([&] { right_ = printer_.pageWidth() - kRightMargin; });
  }

  void font(bool bold) {
    tolerate([&] { printer_.page().setFont({"Arial", 8, bold, false}); });
  }
  // Prints texts at their columns on the line being printed.
  void texts(std::initializer_list<std::pair<long, std::string_view>> columns) {
    for (const auto &column : columns)
      tolerate([&] { printer_.page().drawText(origin_.left + column.first, y_, column.second); });
  }
  // Prints a line of texts at their columns and moves below it.
  void line(std::initializer_list<std::pair<long, std::string_view>> columns) {
    texts(columns);
    nextLine();
  }
  // Prints the amount with its decimal point at `decimalX`, on the line being printed.
  void amount(long decimalX, std::string_view text) {
    tolerate([&] {
      auto &page = printer_.page();
      const long x = app::decimalAlignedX(page, origin_.left + decimalX, text,
                                          content_.locale.decimalSeparator);
      page.drawText(x, y_, text);
    });
  }
  void nextLine() {
    long height = 0;
    tolerate([&] { height = printer_.page().textHeight(); });
    y_ += height;
  }
  // A black box line 5 twips high, `below` twips under the current position.
  void rule(long below = 0) {
    const long top = y_ + below;
    tolerate([&] {
      printer_.page().fillRect(origin_.left + kRuleLeft, top, right_, top + kRuleHeight, 0);
    });
  }
  void down(long twips) { y_ += twips; }

  // The title line sits in the room above the column headings.
  void heading() {
    font(true);
    if (!content_.titleLine.empty())
      tolerate([&] { printer_.page().drawText(origin_.left + kNumberX, y_, content_.titleLine); });
    down(200);
    line({{kNumberX, content_.documentWord},
          {kDateX, "Date"},
          {kPayeeX, "Payee"},
          {kMemoX, "Memo"},
          {kAmountX, "Amount"}});
    rule(20);
    rule();
    font(false);
    down(20);
  }

  void nextPage() {
    down(30);
    rule();
    down(70);
    line({{kNumberX, msg::kContinued}});
    tolerate([&] { printer_.newPage(); });
    y_ = origin_.top;
    ++pages_;
  }

  int pages() const { return pages_; }

private:
  app::Printer &printer_;
  const ReportContent &content_;
  app::ReportOrigin origin_;
  long right_ = 0;
  long y_;
  int pages_ = 1;
};

std::string money(std::int64_t cents, const ReportContent &content) {
  return content.currencyMark + " " +
         app::formatCents(cents, app::NumberPattern::Standard, content.locale);
}

} // namespace

std::string reportTotalText(std::int64_t cents, const app::Locale &locale) {
  return app::formatCents(cents, app::NumberPattern::Standard, locale);
}

std::string cutText(std::string_view text, std::size_t limit) {
  std::size_t characters = 0, keepBytes = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!startsCharacter(text[i]))
      continue;
    if (characters == limit - 1)
      keepBytes = i;
    ++characters;
  }
  if (characters <= limit)
    return std::string(text);
  return std::string(text.substr(0, keepBytes)) + "...";
}

int drawRegisterReport(app::Printer &printer, const std::vector<RegisterRow> &rows,
                       const ReportContent &content) {
  ReportPage page(printer, content);
  page.heading();
  std::int64_t deposits = 0;
  std::size_t onPage = 0;
  for (const auto &row : rows) {
    const RegisterRecord &r = row.record;
    if (!content.hideRowRules)
      page.rule();
    const std::size_t capacity = page.pages() == 1 ? kFirstPageRows : kPageRows;
    if (onPage == capacity) {
      page.nextPage();
      page.heading();
      onPage = 0;
    }
    ++onPage;
    if (r.number.find('D') != std::string::npos)
      if (auto cents = amountCents(r.amount, content.currencyMark, content.locale))
        deposits = app::addCents(deposits, *cents);
    page.down(70);
    const std::string payee = cutText(r.payee, kPayeeLimit);
    const std::string memo = cutText(r.memo, kMemoLimit);
    page.texts({{kNumberX, r.number}, {kDateX, r.date}, {kPayeeX, payee}, {kMemoX, memo}});
    page.amount(kAmountX + kWholePartWidth, r.amount);
    page.nextLine();
  }
  page.rule(20);
  if (!content.hideRowRules)
    page.rule();

  page.font(true);
  page.down(250);
  const std::string account = std::string(msg::kAccountLabel) + content.accountName;
  const std::string total =
      money(app::readAmountCents(content.paymentsTotal, content.locale), content);
  page.texts({{kAccountX, account}, {kTotalX, msg::kTotalLabel}});
  page.amount(kValueX + kWholePartWidth, total);
  page.nextLine();
  page.down(100);
  page.texts({{kDepositsX, msg::kDepositsLabel}});
  page.amount(kValueX + kWholePartWidth, money(deposits, content));
  page.nextLine();
  page.down(100);
  const std::string balance = money(app::readAmountCents(content.balance, content.locale), content);
  page.texts({{kBalanceX, msg::kBalanceLabel}});
  page.amount(kValueX + kWholePartWidth, balance);
  page.nextLine();
  page.font(false);
  return page.pages();
}

} // namespace qm::reg
