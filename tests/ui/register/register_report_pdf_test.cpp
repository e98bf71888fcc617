// The printed register on a real PDF, read back with pdftotext.
#include "core/layout/messages.h"
#include "core/session/register_actions.h"
#include "platform/qt_printers.h"

#include "tests/support/pdf_text.h"
#include "tests/ui/register/register_fixture.h"

#include <regex>

using namespace qm;

namespace {

class RegisterReportPdf : public test::RegisterSessionTest {};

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
  for (const auto &printer : session->printers().printers())
    if (printer.deviceName == layout::msg::kPrintToPdf)
      session->usePrinter(printer);
  ASSERT_EQ(session::PrintRegisterReport(*session, session->registerList()->rows(),
                                         session::withdrawalTotalText(*session)),
            session::ReportOutcome::Printed)
      << prompter.lastText();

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
