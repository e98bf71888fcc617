#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

using namespace qm::test;

namespace {
ProgramResult print(const TempFolder &data, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--locale", "en_US", "--today", "2026-12-13", "print",
                                   "--payee", "Acme Corp", "--amount", "1234.5", "--memo", "rent",
                                   "--pdf", (data / "cheque.pdf").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  return quillmark(data, args);
}
} // namespace

TEST(PrintCli, PrintsToPdfBooksAndAdvancesTheNumber) {
  TempFolder data;
  ASSERT_EQ(quillmark(data, {"accounts", "add", "Home"}).status, 0);
  ASSERT_EQ(quillmark(data, {"settings", "set", "NextCheck=1001"}).status, 0);
  data.write("Balance1.dat", "Balance=2,000.00\r\n");

  auto r = print(data, {});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "outcome=1\nnumber=1001\nbalance=765.50\n");
  EXPECT_EQ(data.read("Register1.dat"),
            "\"1001\",\"Dec 13, 2026\",\"Acme Corp\",\"rent\",\"$ 1,234.50\"\r\n");
  const auto text = runProgram("/usr/bin/pdftotext", {(data / "cheque.pdf").string(), "-"});
  EXPECT_NE(text.out.find("Acme Corp"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("1,234.50"), std::string::npos) << text.out;

  r = print(data, {"--answer", "no"});
  EXPECT_EQ(r.out, "outcome=2\nnumber=1002\nbalance=765.50\n");
  r = print(data, {"--answer", "cancel"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "outcome=0\nnumber=1003\nbalance=765.50\n");
  r = print(data, {"--date", "m"}); // no date: nothing is printed or booked
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("\"m\""), std::string::npos) << r.err;
  EXPECT_EQ(quillmark(data, {"register"}).out,
            "cheque\t1001\tDec 13, 2026\tAcme Corp\trent\t$ 1,234.50\n"
            "void\t1002\tDec 13, 2026\t**VOID** (Misprinted)\t**VOID**\t**VOID**\n"
            "total=1234.50\n");
}

TEST(PrintCli, RefusesWithoutAnAccountOrWithMissingArguments) {
  TempFolder data;
  auto r = print(data, {});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("accounts add"), std::string::npos);
  EXPECT_EQ(quillmark(data, {"print", "--payee", "X"}).status, 2);
  EXPECT_EQ(quillmark(data, {"print", "--payee", "X", "--amount", "1", "--printer", "A", "--pdf",
                             "b.pdf"}).status, 2);
}
