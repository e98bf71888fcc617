/*
 * Checks the pages drawRegisterReport lays out for a list of register rows on a RecordingPrinter,
 * which records every text, fill and new-page call. printReport wraps the drawing between
 * startDocument and finishDocument as the printer options say. The helpers split the recorded
 * calls into the non-empty texts of each page or count the fills. The tests pin the rows per page,
 * the column and summary positions, amounts aligned on their decimal points, the rules between
 * rows, the printable margins and how printer failures surface.
 */
#include "core/register/register_report.h"

#include "core/app/print_document.h"
#include "core/app/report_page.h"
#include "tests/support/recording_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace qm;
using namespace qm::reg;

namespace {

// The texts of each page a report printed.
std::vector<std::vector<std::string>> pageTexts(const test::RecordingPrinter &printer) {
  std::vector<std::vector<std::string>> out;
  for (const auto &page : printer.pages()) {
    out.emplace_back();
    for (const auto &call : page)
      if (call.kind == "text" && !call.text.empty())
        out.back().push_back(call.text);
  }
  return out;
}

// Counts fills over every page of the job; the report draws its rules as fills.
long fills(const test::RecordingPrinter &printer) {
  const auto &calls = printer.surface.calls;
  return std::count_if(calls.begin(), calls.end(), [](const auto &c) { return c.kind == "fill"; });
}

// The report's document as the register window prints it: started and ended as the
// troubleshooting options say.
int printReport(test::RecordingPrinter &job, const std::vector<RegisterRow> &rows,
                const ReportContent &content, const app::PrinterOptions &options = {}) {
  app::startDocument(job, options);
  const int pages = drawRegisterReport(job, rows, content);
  app::finishDocument(job, options);
  return pages;
}

// Rows numbered 1001 upward, each a $ 1.00 cheque whose payee starts with "Payee ", so listed rows
// can be counted by that prefix.
std::vector<RegisterRow> cheques(int count) {
  std::vector<RegisterRow> rows;
  for (int i = 1; i <= count; ++i)
    rows.push_back(
        {{std::to_string(1000 + i), "1/2/2006", "Payee " + std::to_string(i), "", "$ 1.00"}});
  return rows;
}

// Summary values are given as plain text and formatted by the report, e.g. "1234.5" is printed as
// "$ 1,234.50".
ReportContent content() {
  ReportContent c;
  c.accountName = "Home";
  c.paymentsTotal = "1234.5";
  c.balance = "-20.00";
  return c;
}

bool has(const std::vector<std::string> &texts, const std::string &text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

// Trace for 110 rows: 54 fill the first page and 55 the second, and the last one goes to a third.
// Every page but the last ends with the continuation line.
TEST(RegisterReport, FirstPageHolds54RowsAndEveryLaterOne55UnderTheHeadingAgain) {
  struct Case {
    int rows;
    std::vector<std::size_t> rowsPerPage;
  };
  for (const Case &c :
       {Case{54, {54}}, Case{55, {54, 1}}, Case{109, {54, 55}}, Case{110, {54, 55, 1}}}) {
    test::RecordingPrinter job;
    EXPECT_EQ(printReport(job, cheques(c.rows), content()), static_cast<int>(c.rowsPerPage.size()))
        << c.rows;
    const auto pages = pageTexts(job);
    ASSERT_EQ(pages.size(), c.rowsPerPage.size()) << c.rows;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(pages[p][0], "Check") << c.rows;
      const auto listed = std::count_if(pages[p].begin(), pages[p].end(),
                                        [](const auto &t) { return t.starts_with("Payee "); });
      EXPECT_EQ(static_cast<std::size_t>(listed), c.rowsPerPage[p]) << c.rows << " page " << p;
      EXPECT_EQ(has(pages[p], "            Continued on next page >>"), p + 1 < pages.size());
    }
    EXPECT_TRUE(job.ended());
  }
  test::RecordingPrinter job;
  printReport(job, cheques(55), content());
  // Five heading texts precede it, so index 5 holds the number of row 55.
  EXPECT_EQ(pageTexts(job)[1][5], "1055"); // the second page starts with its heading, then row 55
}

TEST(RegisterReport, ColumnsCutTextsAndTheClosingBlock) {
  test::RecordingPrinter job;
  const std::string payee35(35, 'p'), memo25(25, 'm');
  std::vector<RegisterRow> rows = {
      {{"101", "1/2/2006", payee35, memo25, "$ 1,000.00"}},
      {{"102", "1/3/2006", payee35 + "q", memo25 + "n", "$ 5.00"}},
      {{"D01", "1/4/2006", "Refund (Deposit) ", "", "$ 10.25"}},
      {{"D02", "1/4/2006", "Café " + std::string(31, 'x'), "", "$ 0.50"}},
      {{"103", "1/5/2006", "**VOID** (Misprinted)", "**VOID**", "**VOID**"}},
  };
  printReport(job, rows, content());
  const auto texts = job.surface.texts();
  auto at = [&](const std::string &text) {
    const auto it = std::find_if(texts.begin(), texts.end(),
                                 [&](const auto &call) { return call.text == text; });
    return it == texts.end() ? -1L : it->x1;
  };
  // The recording printer prints to the paper's edge: the report keeps its own margin.
  const long left = app::kReportMinMargin;
  // Each column starts at a fixed offset from the report margin: number 360, date 1300, payee
  // 3000, memo 6600.
  EXPECT_EQ(at("101"), left + 360);
  EXPECT_EQ(at("1/2/2006"), left + 1300);
  EXPECT_EQ(at(payee35), left + 3000);
  EXPECT_EQ(at(memo25), left + 6600);
  // A payee longer than 35 characters and a memo longer than 25 are cut and end in "...", e.g. 36
  // p's print as 34 plus the dots.
  EXPECT_EQ(at(std::string(34, 'p') + "..."), left + 3000);
  EXPECT_EQ(at(std::string(24, 'm') + "..."), left + 6600);
  EXPECT_EQ(at("Café " + std::string(29, 'x') + "..."), left + 3000); // characters, not bytes
  EXPECT_EQ(at("Account:  Home"), left + 1240);
  EXPECT_EQ(at("Total checks/withdraws: "), left + 5820);
  EXPECT_EQ(at("Deposits: "), left + 6940);
  EXPECT_EQ(at("Balance: "), left + 7000);
  // Amounts stand on their decimal points, in the rows and in the summary.
  const auto point = [&](const std::string &text) {
    // The x of the decimal point is the text's start plus the width of everything before the last
    // '.'.
    return at(text) + job.surface.textWidth(text.substr(0, text.rfind('.')));
  };
  for (const char *amount : {"$ 1,000.00", "$ 5.00", "$ 10.25", "$ 0.50"})
    EXPECT_EQ(point(amount), left + 10200) << amount;
  // The total given, the deposits listed (the void adds to nothing) and the balance.
  for (const char *value : {"$ 1,234.50", "$ 10.75", "$ -20.00"})
    EXPECT_EQ(point(value), left + 8950) << value;
  const auto summary = job.surface.textStarting("Account:");
  ASSERT_TRUE(summary);
  EXPECT_TRUE(summary->font.bold);
  EXPECT_EQ(summary->font.face, "Arial");
  EXPECT_EQ(summary->font.size, 8);
  for (const auto &call : job.surface.calls) {
    if (call.kind == "fill") {
      // Every rule runs from the number column to the same fixed right end and is 5 units tall.
      EXPECT_TRUE(call.x1 == left + 360 && call.x2 == 12240 - 1080 && call.y2 - call.y1 == 5);
    }
  }
}

// Every page starts inside what the printer can mark, with the title line above the
// column headings (in the room they always left above them).
TEST(RegisterReport, EveryPageStartsInsideThePrintableAreaUnderTheTitleLine) {
  test::RecordingPrinter job;
  job.margins = {500, 900, 300, 400};
  auto titled = content();
  titled.titleLine = "Check Register: Home   Printed 1/5/2006";
  printReport(job, cheques(60), titled);
  const auto pages = job.pages();
  ASSERT_EQ(pages.size(), 2u);
  for (const auto &page : pages) {
    std::vector<test::DrawCall> texts;
    for (const auto &call : page)
      if (call.kind == "text" && !call.text.empty())
        texts.push_back(call);
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, titled.titleLine);
    EXPECT_EQ(texts[0].x1, 500 + 360);
    EXPECT_EQ(texts[0].y1, 900);
    EXPECT_EQ(texts[1].text, "Check");
    EXPECT_EQ(texts[1].y1, 900 + 200);
    for (const auto &call : page) {
      if (call.kind == "fill" || !call.text.empty()) {
        EXPECT_GE(call.y1, 900) << call.kind << " " << call.text;
      }
    }
  }
}

TEST(RegisterReport, LinePrintingOffKeepsTheHeadingRulesAndTheOneBelowTheRows) {
  test::RecordingPrinter with, without;
  printReport(with, cheques(3), content());
  auto quiet = content();
  quiet.hideRowRules = true;
  printReport(without, cheques(3), quiet);
  // With row rules on, three rows add one rule each plus one more, 7 fills. With them off, only
  // the two heading rules and the rule below the rows remain.
  EXPECT_EQ(fills(with), 2 + 3 + 2);
  EXPECT_EQ(fills(without), 2 + 1);
}

TEST(RegisterReport, PrinterOptionsAndFailures) {
  test::RecordingPrinter noEnd;
  // With these options the document is not ended, so the job's last call is the page break, and no
  // empty text opens the page.
  printReport(noEnd, cheques(1), content(), {false, true, true, true});
  EXPECT_FALSE(noEnd.ended());
  EXPECT_EQ(noEnd.surface.calls.back().kind, "newpage");
  EXPECT_TRUE(noEnd.surface.texts().front().text != ""); // no empty text starts the page

  test::RecordingPrinter failing;
  failing.surface.failTextAt = 3; // one failed text does not stop the report
  failing.failEnd = "The document could not be finished"; // never ended: not printed
  // The failure to finish comes out of printReport as a runtime_error, yet the summary was already
  // drawn before it.
  EXPECT_THROW(printReport(failing, cheques(2), content()), std::runtime_error);
  EXPECT_TRUE(failing.surface.textStarting("Balance: "));
}
