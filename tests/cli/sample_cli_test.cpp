/*
 * Exercises the `sample` command, which prints a sample cheque to a PDF, through quillmark() on
 * temporary data folders. The results are read back with pdfinfo and pdftotext. The tests cover a
 * fresh folder, how DateFormat decides the printed date, and the refusals for a missing printer, a
 * cancelled dialog or a missing argument. They also cover an account whose settings lack a cheque
 * size or whose layout file is gone.
 */
#include "tests/cli/cli_test_support.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

using namespace qm::test;

namespace {

TEST(SampleCommand, FreshDataFolderGivesAOnePageSample) {
  TempFolder data;
  const auto pdf = data / "s.pdf";
  const auto result = quillmark(data, {"--today", "2026-12-24", "sample", "--pdf", pdf.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto info = runProgram("/usr/bin/pdfinfo", {pdf.string()}).out;
  // pdfinfo prints width first, so "792 x 612" means a letter page lying on its side.
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  EXPECT_NE(info.find("792 x 612 pts (letter)"), std::string::npos) << info;
  const auto text = pdfToText(pdf, {"-layout"}).out;
  for (const char *sample : {"Payee zzz", "Word Amount zzz", "Memo/account zzz"})
    EXPECT_NE(text.find(sample), std::string::npos) << sample << "\n" << text;
  // No account yet: the wallet size stands and nothing asks about the template's size.
  EXPECT_EQ(result.err.find("outdated"), std::string::npos) << result.err;
}

TEST(SampleCommand, PrintsTheDateTheMainWindowStartsWith) {
  TempFolder data;
  struct {
    const char *format;
    const char *printed; // the block format's digits stand one by one in their boxes
  } cases[] = {{"DateFormat=2", "Dec 13, 2026"}, {"DateFormat=15", "1 2 1 3 2 0 2 6"}};
  for (const auto &c : cases) {
    const auto pdf = data / "s.pdf";
    const auto result = quillmark(data, {"--locale", "en_US", "--today", "2026-12-13", "--set",
                                         c.format, "sample", "--pdf", pdf.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    const auto text = pdfToText(pdf, {"-layout"}).out;
    EXPECT_NE(text.find(c.printed), std::string::npos) << c.format << "\n" << text;
    // Neither case may fall back to a numeric month/day form of the same date.
    EXPECT_EQ(text.find("12/13/"), std::string::npos) << c.format << "\n" << text;
    EXPECT_EQ(text.find("1 2 /"), std::string::npos) << c.format << "\n" << text;
  }
}

TEST(SampleCommand, RefusalsSayWhy) {
  TempFolder data;
  // A printer name that matches nothing stops the run with status 1 and names the printer in the
  // message.
  auto result = quillmark(data, {"sample", "--printer", "Nowhere"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("Printer not found. (Nowhere)"), std::string::npos) << result.err;

  // The canned answer "cancel" to the print dialog, forced on by PrinterDialog=1, ends the run
  // with status 1.
  result = quillmark(data, {"--answer", "cancel", "--set", "PrinterDialog=1", "sample"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("Printing cancelled"), std::string::npos) << result.err;

  // --pdf without its path is a usage error, status 2, rather than a refusal.
  result = quillmark(data, {"sample", "--pdf"});
  EXPECT_EQ(result.status, 2);
}

} // namespace

namespace {

TEST(SampleCommand, AccountLayoutAndChequeSize) {
  TempFolder data;
  data.write("Accounts.dat", "\"1\",\"Home\"\r\n");
  // Listing accounts creates Default.dat and Layout.dat, which are copied as account 1's own
  // files.
  ASSERT_EQ(quillmark(data, {"accounts"}).status, 0); // seeds the templates
  data.write("Default1.dat", data.read("Default.dat"));
  data.write("Layout1.dat", data.read("Layout.dat"));

  // An account's settings without a cheque size: asked once, then kept in its file.
  auto result = quillmark(data, {"--answer", "no", "sample", "--pdf", (data / "a.pdf").string()});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.err.find("Your Default1.dat file is outdated."), std::string::npos);
  EXPECT_NE(data.read("Default1.dat").find("Size=6 x 2.75\r\n"), std::string::npos);
  result = quillmark(data, {"sample", "--pdf", (data / "b.pdf").string()});
  EXPECT_EQ(result.err.find("outdated"), std::string::npos) << result.err;

  // Without its layout file the account prints nothing.
  std::filesystem::remove(data / "Layout1.dat");
  // The layout warning still appears, but the run then fails with status 1 and no PDF is left
  // behind.
  result = quillmark(data, {"sample", "--pdf", (data / "c.pdf").string()});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("Layout file Layout1.dat not found -- using defaults."),
            std::string::npos);
  EXPECT_NE(result.err.find(" Layout file Layout1.dat does not exist."), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(data / "c.pdf"));
}

} // namespace
