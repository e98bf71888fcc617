#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

using namespace qm::test;

namespace {

std::string pdfText(const std::filesystem::path &pdf) {
  return runProgram("/usr/bin/pdftotext", {"-layout", pdf.string(), "-"}).out;
}

TEST(SampleCommand, FreshDataFolderGivesAOnePageSample) {
  TempFolder data;
  const auto pdf = data / "s.pdf";
  const auto result = quillmark(data, {"--today", "2026-12-24", "sample", "--pdf", pdf.string()});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto info = runProgram("/usr/bin/pdfinfo", {pdf.string()}).out;
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  EXPECT_NE(info.find("792 x 612 pts (letter)"), std::string::npos) << info;
  const auto text = pdfText(pdf);
  for (const char *sample : {"Payee zzz", "Word Amount zzz", "Memo/account zzz"})
    EXPECT_NE(text.find(sample), std::string::npos) << sample << "\n" << text;
  // No account yet: the wallet size stands and nothing asks about the template's size.
  EXPECT_EQ(result.err.find("outdated"), std::string::npos) << result.err;
}

TEST(SampleCommand, RefusalsSayWhy) {
  TempFolder data;
  auto result = quillmark(data, {"sample", "--printer", "Nowhere"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("Printer not found. (Nowhere)"), std::string::npos) << result.err;

  result = quillmark(data, {"--answer", "cancel", "--set", "PrinterDialog=1", "sample"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("Printing cancelled"), std::string::npos) << result.err;

  result = quillmark(data, {"sample", "--pdf"});
  EXPECT_EQ(result.status, 2);
}

} // namespace
