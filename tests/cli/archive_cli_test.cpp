#include "tests/cli/cli_test_support.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

using namespace qm::test;
namespace fs = std::filesystem;

namespace {

ProgramResult print(const TempFolder &data, const std::string &payee, const std::string &amount,
                    const std::string &pdf) {
  return quillmark(data, {"--locale", "en_US", "--today", "2026-12-13", "print", "--payee", payee,
                          "--amount", amount, "--memo", "rent", "--pdf", (data / pdf).string()});
}

// The copy in the archive, as `register archive` names it (one path expected).
fs::path archived(const TempFolder &data, const std::string &number) {
  const auto r = quillmark(data, {"register", "archive", number});
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out.empty() ? fs::path() : fs::path(r.out.substr(0, r.out.find('\n')));
}

} // namespace

// Each printed cheque is kept under the account's number, the cheque's year and number, and
// reads word for word as the page that was printed.
TEST(ArchiveCli, EachPrintedChequeIsKeptAndReadsAsThePrintedOne) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {}, "2,000.00"));
  const std::string listedOff = quillmark(data, {"settings"}).out;
  auto r = quillmark(data, {"settings", "set", "archive.on=1"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(quillmark(data, {"settings"}).out, listedOff + "archive.on=1\n");

  ASSERT_EQ(print(data, "Acme Corp", "1234.5", "cheque.pdf").status, 0);
  ASSERT_EQ(print(data, "void", "0", "void.pdf").status, 0);
  const fs::path cheque = archived(data, "1001");
  EXPECT_EQ(cheque, data / "archive/1/2026/1001.pdf");
  const auto printedText = pdfToText(data / "cheque.pdf").out;
  EXPECT_NE(printedText.find("Acme Corp"), std::string::npos) << printedText;
  EXPECT_EQ(pdfToText(cheque).out, printedText);
  const fs::path stamp = archived(data, "1002");
  EXPECT_EQ(stamp, data / "archive/1/2026/1002.pdf");
  EXPECT_EQ(pdfToText(stamp).out, pdfToText(data / "void.pdf").out);

  // The number set back: the second 1001 is kept beside the first, and both are named.
  ASSERT_EQ(quillmark(data, {"settings", "set", "NextCheck=1001"}).status, 0);
  ASSERT_EQ(print(data, "Bolt Ltd", "10", "again.pdf").status, 0);
  r = quillmark(data, {"register", "archive", "1001"});
  EXPECT_EQ(r.out, cheque.string() + "\n" + (data / "archive/1/2026/1001-2.pdf").string() + "\n");
  EXPECT_EQ(pdfToText(data / "archive/1/2026/1001-2.pdf").out, pdfToText(data / "again.pdf").out);

  // Turned off, the account lists no archive setting and keeps nothing more.
  ASSERT_EQ(quillmark(data, {"settings", "set", "archive.on=0"}).status, 0);
  EXPECT_EQ(quillmark(data, {"settings"}).out.find("archive"), std::string::npos);
  ASSERT_EQ(print(data, "Cole", "5", "off.pdf").status, 0);
  EXPECT_EQ(quillmark(data, {"register", "archive", "1002"}).out, stamp.string() + "\n");
}

TEST(ArchiveCli, RefusesWhatItCannotFindOrTake) {
  TempFolder data;
  ASSERT_TRUE(addHome(data));
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string err;
  };
  const Case cases[] = {
      {{"register", "archive", "1001"},
       1,
       "No cheque numbered 1001 is in the archive of this account (is the archive "
       "on? 'quillmark settings set archive.on=1' turns it on).\n"},
      {{"register", "archive"}, 2, "register archive NUMBER"},
      {{"settings", "set", "archive.on=yes"}, 2, "archive.on takes 1 (on) or 0 (off), not 'yes'"},
  };
  for (const auto &c : cases) {
    const auto r = quillmark(data, c.args);
    EXPECT_EQ(r.status, c.status) << c.args.back();
    EXPECT_NE(r.err.find(c.err), std::string::npos) << r.err;
  }
  EXPECT_FALSE(fs::exists(data / "Extras1.ini"));
}

// A copy that cannot be written leaves the booking done and the command successful; the
// person is told.
TEST(ArchiveCli, ACopyThatCannotBeWrittenIsToldAndTheChequeStaysBooked) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {}, "2,000.00"));
  ASSERT_EQ(quillmark(data, {"settings", "set", "archive.on=1"}).status, 0);
  data.write("archive", "a file where the archive's folder goes");
  const auto r = print(data, "Acme Corp", "25", "cheque.pdf");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "outcome=1\nnumber=1001\nbalance=1,975.00\n");
  EXPECT_NE(r.err.find("The check numbered 1001 is printed and booked, but its copy could not be "
                       "kept in the archive: "),
            std::string::npos)
      << r.err;
  EXPECT_EQ(data.read("Register1.dat"),
            "\"1001\",\"Dec 13, 2026\",\"Acme Corp\",\"rent\",\"$ 25.00\"\r\n");
}
