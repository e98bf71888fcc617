// The printed register on a real PDF, read back with pdftotext.
#include "core/layout/messages.h"
#include "core/session/register_actions.h"
#include "platform/qt_printers.h"

#include "tests/support/pdf_text.h"
#include "tests/ui/register/register_fixture.h"

#include <filesystem>
#include <regex>

using namespace qm;

namespace {

class RegisterReportPdf : public test::RegisterSessionTest {
protected:
  // The open register's report, printed on "Print to PDF".
  session::ReportOutcome printOnPdfPrinter() {
    for (const auto &printer : session->printers().printers())
      if (printer.deviceName == layout::msg::kPrintToPdf)
        session->usePrinter(printer);
    return session::PrintRegisterReport(*session, session->registerList()->rows(),
                                        session::withdrawalTotalText(*session));
  }
};

std::vector<std::string> pagesOf(const std::string &text) {
  std::vector<std::string> pages;
  std::size_t start = 0;
  for (auto feed = text.find('\f'); feed != std::string::npos; feed = text.find('\f', start)) {
    pages.push_back(text.substr(start, feed - start));
    start = feed + 1;
  }
  return pages;
}

} // namespace

TEST_F(RegisterReportPdf, HundredTwentyRecordsMakeThreePagesWithHeadingsAndTotals) {
  std::string bytes;
  for (int i = 1; i <= 120; ++i)
    bytes += i % 10 == 0
                 ? test::recordLine("D" + std::to_string(i), "12/1/2026",
                                    "Deposit " + std::to_string(i) + " (Deposit) ", "", "$ 100.00")
                 : test::recordLine(std::to_string(5000 + i), "12/1/2026",
                                    "Payee number " + std::to_string(i), "memo", "$ 10.00");
  const auto pdf = folder / "report.pdf";
  printers = [this, pdf] {
    return std::make_unique<platform::QtPrinterList>(platform::PdfOutput{folder / "pdf", pdf});
  };
  open(bytes);
  ASSERT_EQ(printOnPdfPrinter(), session::ReportOutcome::Printed) << prompter.lastText();

  const auto read = test::pdfToText(pdf, {"-layout"});
  ASSERT_EQ(read.status, 0) << read.err;
  const auto pages = pagesOf(read.out);
  ASSERT_EQ(pages.size(), 3u) << read.out;
  const std::regex heading(R"(Check +Date +Payee +Memo +Amount)");
  for (std::size_t p = 0; p < pages.size(); ++p) {
    EXPECT_TRUE(std::regex_search(pages[p], heading)) << "page " << p + 1;
    EXPECT_EQ(pages[p].find("Continued on next page >>") != std::string::npos, p < 2);
  }
  EXPECT_NE(pages[0].find("Payee number 54"), std::string::npos);
  EXPECT_EQ(pages[0].find("Payee number 55 "), std::string::npos);
  EXPECT_NE(pages[1].find("Payee number 55"), std::string::npos);
  EXPECT_NE(pages[2].find("Payee number 119"), std::string::npos);
  EXPECT_TRUE(std::regex_search(
      pages[2], std::regex(R"(Account: +Home +Total checks/withdraws: +\$ 1,080\.00)")))
      << pages[2];
  EXPECT_TRUE(std::regex_search(pages[2], std::regex(R"(Deposits: +\$ 1,200\.00)")));
  EXPECT_TRUE(std::regex_search(pages[2], std::regex(R"(Balance: +\$ 2,000\.00)")));
}

// On the built-in PDF printer the report is a file named for what it is, whose and when,
// and the person is told where it is. It starts a quarter inch or more from the paper's
// edges, so that no printer cuts it when the file is printed, and its amounts stand on
// their decimal points.
TEST_F(RegisterReportPdf, APdfIsNamedForTheReportStartsInsideThePageAndAlignsItsAmounts) {
  const auto pdfFolder = folder / "pdf";
  printers = [pdfFolder] {
    return std::make_unique<platform::QtPrinterList>(platform::PdfOutput{pdfFolder, {}});
  };
  open(test::recordLine("5001", "12/1/2026", "Grocer", "", "$ 5.00") +
       test::recordLine("5002", "12/2/2026", "Landlord", "rent", "$ 1,234.50") +
       test::recordLine("D1", "12/3/2026", "Salary (Deposit) ", "", "$ 100.00"));
  ASSERT_EQ(printOnPdfPrinter(), session::ReportOutcome::Printed) << prompter.lastText();

  const auto pdf = pdfFolder / "Check Register Home 2026-12-13.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf)) << prompter.lastText();
  EXPECT_EQ(prompter.lastText(), "The report was written to " + pdf.string());

  const auto read = test::pdfToText(pdf, {"-bbox"});
  ASSERT_EQ(read.status, 0) << read.err;
  struct Word {
    std::string text;
    double left, top, right;
  };
  std::vector<Word> words;
  const std::regex wordRe(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(read.out.begin(), read.out.end(), wordRe);
       it != std::sregex_iterator(); ++it)
    words.push_back({(*it)[4], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
  ASSERT_FALSE(words.empty()) << read.out;
  const double quarterInch = 18; // points
  for (const auto &word : words) {
    EXPECT_GE(word.top, quarterInch) << word.text;
    EXPECT_GE(word.left, quarterInch) << word.text;
  }
  // The title line comes first: what, whose and the day printed.
  EXPECT_NE(read.out.find(">Printed</word>"), std::string::npos) << read.out;
  EXPECT_EQ(words.front().text, "Check");

  // Every amount has two decimals, so the right edges meet where the points do.
  const auto rightOf = [&](const std::string &text) {
    for (const auto &word : words)
      if (word.text == text)
        return word.right;
    ADD_FAILURE() << text << " is not on the page";
    return 0.0;
  };
  EXPECT_NEAR(rightOf("1,234.50"), rightOf("5.00"), 0.5);
  EXPECT_NEAR(rightOf("100.00"), rightOf("5.00"), 0.5);
}
