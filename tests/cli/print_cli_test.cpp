/*
 * Runs the print command end to end. It writes a cheque to PDF, books it in Register1.dat, moves
 * the cheque number on and updates the balance, and reacts to the answer given about the printout.
 * Further tests cover payee and account names outside Windows-1252, a PDF that cannot be written
 * whole, refused argument sets, the scanned signature image, and a payee too long for its space.
 * Most runs pin --locale and --today so that dates and amounts in the output can be compared
 * exactly.
 */
#include "tests/cli/cli_test_support.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

using namespace qm::test;

namespace {

// A small picture as a 24-bit BMP at 96 dpi: 40 x 20 pixels are 600 x 300 twips.
std::string bmp(int width, int height) {
  // Each BMP row is padded to a multiple of 4 bytes: 40 pixels give 120 bytes, already aligned,
  // while 5 pixels give 15 bytes, rounded by (15 + 3) / 4 * 4 up to 16.
  const int row = (width * 3 + 3) / 4 * 4;
  std::string bytes;
  auto u16 = [&](int value) {
    bytes += static_cast<char>(value & 0xFF);
    bytes += static_cast<char>((value >> 8) & 0xFF);
  };
  auto u32 = [&](int value) {
    u16(value & 0xFFFF);
    u16((value >> 16) & 0xFFFF);
  };
  bytes += "BM";
  // The 14-byte file header (file size, reserved, pixel offset 54) is followed by the 40-byte info
  // header's size, width and height; for 40 x 20 the size is 54 + 120 * 20 = 2454.
  for (int value : {54 + row * height, 0, 54, 40, width, height})
    u32(value);
  u16(1);
  u16(24);
  for (int value : {0, row * height, 3780, 3780, 0, 0})
    u32(value);
  // x / 3 is the pixel index, so all three bytes of a pixel share one value and pixels alternate
  // black and white like a checkerboard; padding bytes get the same pattern.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < row; ++x)
      bytes += static_cast<char>((x / 3 + y) % 2 == 0 ? 0x00 : 0xFF);
  return bytes;
}

// Fixes the locale, today's date, payee, amount and memo so every call books the same cheque into
// cheque.pdf; extra arguments are appended after --pdf.
ProgramResult print(const TempFolder &data, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--locale", "en_US",   "--today",   "2026-12-13",
                                   "print",    "--payee", "Acme Corp", "--amount",
                                   "1234.5",   "--memo",  "rent",      "--pdf"};
  args.push_back((data / "cheque.pdf").string());
  args.insert(args.end(), extra.begin(), extra.end());
  return quillmark(data, args);
}
} // namespace

TEST(PrintCli, PrintsToPdfBooksAndAdvancesTheNumber) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {}, "2,000.00"));

  auto r = print(data, {});
  ASSERT_EQ(r.status, 0) << r.err;
  // The balance is 2,000.00 - 1,234.50 = 765.50.
  EXPECT_EQ(r.out, "outcome=1\nnumber=1001\nbalance=765.50\n");
  EXPECT_EQ(data.read("Register1.dat"),
            "\"1001\",\"Dec 13, 2026\",\"Acme Corp\",\"rent\",\"$ 1,234.50\"\r\n");
  const auto text = pdfToText(data / "cheque.pdf");
  EXPECT_NE(text.out.find("Acme Corp"), std::string::npos) << text.out;
  EXPECT_NE(text.out.find("1,234.50"), std::string::npos) << text.out;

  // Answering "no" books the next number, 1002, as a misprinted void and keeps the balance, while
  // "cancel" exits with status 1 and reports 1003 without booking it, as the register listing
  // below shows.
  r = print(data, {"--answer", "no"});
  EXPECT_EQ(r.out, "outcome=2\nnumber=1002\nbalance=765.50\n");
  r = print(data, {"--answer", "cancel"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "outcome=0\nnumber=1003\nbalance=765.50\n");
  r = print(data, {"--date", "m"}); // no date: nothing is printed or booked
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("\"m\""), std::string::npos) << r.err;
  // The total counts only the cheque; the void record adds nothing.
  EXPECT_EQ(quillmark(data, {"register"}).out,
            "cheque\t1001\tDec 13, 2026\tAcme Corp\trent\t$ 1,234.50\n"
            "void\t1002\tDec 13, 2026\t**VOID** (Misprinted)\t**VOID**\t**VOID**\n"
            "total=1234.50\n");
}

// Names Windows-1252 lacks reach the files whole: the account is listed by its name, and the
// cheque booked to such a payee is found again by a part of it.
TEST(PrintCli, NamesWindows1252LacksAreBookedWholeAndFoundAgain) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {}, "2,000.00"));
  auto r = quillmark(data, {"accounts", "add", "Ærø Łukasz Biz"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(quillmark(data, {"accounts"}).out.find("Ærø Łukasz Biz"), std::string::npos);

  r = quillmark(data, {"--locale", "en_US", "--today", "2026-12-13", "print", "--payee",
                       "Łukasz Żółć", "--amount", "5", "--pdf", (data / "cheque.pdf").string()});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(data.read("Register1.dat").starts_with("\xEF\xBB\xBF")); // UTF-8 with its mark
  r = quillmark(data, {"--locale", "en_US", "register", "search", "--by", "payee", "Łukasz"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "1001\tDec 13, 2026\tŁukasz Żółć\t\t$ 5.00\nTotal paid: $ 5.00\n");
}

// A PDF the disk cannot take whole (a file size limit stands for a full disk here) is not a
// printed cheque: nothing is booked, and no part of the file is left.
TEST(PrintCli, APdfTheDiskCannotHoldWholeBooksNothing) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {}, "100.00"));
  const auto pdf = data / "out" / "a.pdf";
  // SIGXFSZ is ignored so that writing past the limit fails with an error instead of killing the
  // process; ulimit -f 8 caps file size, and exec "$0" "$@" starts QM_BINARY with the remaining
  // arguments. QT_QPA_PLATFORM=offscreen lets Qt run without a display.
  const auto run = runProgram("/bin/sh",
                              {"-c", "trap '' XFSZ; ulimit -f 8; exec \"$0\" \"$@\"", QM_BINARY,
                               "--data-dir", data.path().string(), "print", "--payee", "Acme",
                               "--amount", "5.00", "--pdf", pdf.string()},
                              {{"QT_QPA_PLATFORM", "offscreen"}});
  EXPECT_EQ(run.status, 1) << run.out << run.err;
  EXPECT_NE(run.err.find("Cannot write " + pdf.string() + " whole"), std::string::npos) << run.err;
  // No partial PDF may remain, and the balance and register are unchanged.
  EXPECT_FALSE(std::filesystem::exists(pdf));
  EXPECT_EQ(quillmark(data, {"balance"}).out, "100.00\n");
  EXPECT_EQ(data.read("Register1.dat"), "");
}

TEST(PrintCli, RefusesWithoutAnAccountOrWithMissingArguments) {
  TempFolder data;
  // With no account, print refuses with status 1 and points to "accounts add"; a missing --amount,
  // or giving both --printer and --pdf, is a usage error with status 2.
  auto r = print(data, {});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("accounts add"), std::string::npos);
  EXPECT_EQ(quillmark(data, {"print", "--payee", "X"}).status, 2);
  EXPECT_EQ(quillmark(data, {"print", "--payee", "X", "--amount", "1", "--printer", "A", "--pdf",
                             "b.pdf"})
                .status,
            2);
}

TEST(PrintCli, TheScannedSignatureIsPrintedAsTheMainWindowLoadsIt) {
  // The image count depends on poppler's pdfimages, so the test is skipped where it is absent.
  if (!std::filesystem::exists("/usr/bin/pdfimages"))
    GTEST_SKIP() << "pdfimages (poppler-utils) is not installed";
  TempFolder data;
  ASSERT_EQ(quillmark(data, {"accounts", "add", "Home"}).status, 0);
  data.write("sig.bmp", bmp(40, 20));
  // The flag before the picture it uses: the picture named in the same call is taken.
  const auto set = quillmark(data, {"settings", "set", "NextCheck=1001", "UseScannedSignature=1",
                                    "PrintSignatureSource=sig.bmp"});
  ASSERT_EQ(set.status, 0) << set.err;
  EXPECT_EQ(set.err.find("not found"), std::string::npos) << set.err;
  // The file holds the name in its stored form: the data folder, "\" and the name.
  ASSERT_NE(data.read("Default1.dat")
                .find("PrintSignatureSource=" + data.path().string() + "\\sig.bmp\r\n"),
            std::string::npos);

  const auto pdf = (data / "cheque.pdf").string();
  const std::vector<std::vector<std::string>> commands = {
      {"print", "--payee", "Acme", "--amount", "12.50", "--pdf", pdf}, {"sample", "--pdf", pdf}};
  for (const auto &command : commands) {
    SCOPED_TRACE(command.front());
    // Removing the PDF first keeps a file left by the previous command from being counted.
    std::filesystem::remove(pdf);
    const auto r = quillmark(data, command);
    ASSERT_EQ(r.status, 0) << r.err;
    const auto list = runProgram("/usr/bin/pdfimages", {"-list", pdf});
    ASSERT_EQ(list.status, 0) << list.err;
    int images = 0;
    // Each line of "pdfimages -list" output that describes an image contains " image ", so
    // counting occurrences counts embedded images; both print and sample must embed exactly one.
    for (std::size_t at = list.out.find(" image "); at != std::string::npos;
         at = list.out.find(" image ", at + 1))
      ++images;
    EXPECT_EQ(images, 1) << list.out;
  }
}

// A payee its space cannot hold is refused unless the person said to print it anyway; the
// register keeps it whole either way.
TEST(PrintCli, APayeeCutShortIsPrintedOnlyWithAnswerYes) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {}, "2,000.00"));
  // Long enough not to fit the payee space on the cheque.
  const std::string payee = "The Regional Water and Sewerage Authority of the Northern "
                            "Counties and Districts Inc";
  auto printLong = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = {"--locale",
                                     "en_US",
                                     "--today",
                                     "2026-12-13",
                                     "print",
                                     "--payee",
                                     payee,
                                     "--amount",
                                     "12",
                                     "--pdf",
                                     (data / "cheque.pdf").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return quillmark(data, args);
  };
  // With no answer and with "no" alike, the run exits with status 1 and books nothing.
  for (const auto &refusing : {std::vector<std::string>{}, {"--answer", "no"}}) {
    const auto r = printLong(refusing);
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("would print cut short"), std::string::npos) << r.err;
    EXPECT_EQ(data.read("Register1.dat"), "");
  }
  const auto r = printLong({"--answer", "yes"});
  ASSERT_EQ(r.status, 0) << r.err;
  // After "yes" the full payee is stored, not the cut form.
  EXPECT_NE(data.read("Register1.dat").find("\"" + payee + "\""), std::string::npos);
}
