/*
 * Runs the batch command on lists of payees and amounts, checking what it prints on stdout, what
 * it tells on stderr and what it books in Register1.dat. Every run goes through batch(), which
 * fixes the locale and today's date so that amounts and dates come out the same each time. A good
 * list prints each marked, non-zero entry to a PDF of its own and books it. A list of the wrong
 * form, a missing file, a "no" answer or any unreadable line leaves nothing printed and nothing
 * booked.
 */
#include "tests/cli/cli_test_support.h"
#include "tests/support/pdf_text.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qm::test;

namespace {

// extra is added after "batch"; the fixed date is why each register line reads "Dec 13, 2026".
ProgramResult batch(const TempFolder &data, std::vector<std::string> extra) {
  std::vector<std::string> args = {"--locale", "en_US", "--today", "2026-12-13", "batch"};
  args.insert(args.end(), extra.begin(), extra.end());
  return quillmark(data, args);
}

} // namespace

// A list a spreadsheet saved (UTF-8 with its mark, ";" between fields) prints its marked
// entries, each to a PDF file of its own, and books them.
TEST(BatchCli, PrintsTheMarkedEntriesOfASpreadsheetListToPdfFiles) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {"NoConf=1"}, "2,000.00"));
  const auto pdfs = data / "pdf";
  auto r = batch(data, {fixturePath("batch_spreadsheet.csv").string(), "--pdf", pdfs.string()});
  EXPECT_EQ(r.status, 1) << r.err; // the zero amount was skipped
  // The last line sums up the run: 2,000.00 less 250.00, 75.00 and 1,200.50 leaves 474.50.
  EXPECT_EQ(r.out, "Acme Corp\t250.00\tprinted\t1001\n"
                   "Café Bleu\t75.00\tprinted\t1002\n"
                   "Zero Ltd\t0.00\tskipped\t\n"
                   "Doe; Jane\t1,200.50\tprinted\t1003\n"
                   "printed=3\tmisprinted=0\tskipped=1\tbalance=474.50\n");
  EXPECT_NE(r.err.find("for the amount of $ 0.00"), std::string::npos) << r.err;
  // The register keeps é as the single byte 0xE9, even though the list came in as UTF-8.
  EXPECT_EQ(data.read("Register1.dat"),
            "\"1001\",\"Dec 13, 2026\",\"Acme Corp\",\"Rent\",\"$ 250.00\"\r\n"
            "\"1002\",\"Dec 13, 2026\",\"Caf\xE9 Bleu\",\"Table 4\",\"$ 75.00\"\r\n"
            "\"1003\",\"Dec 13, 2026\",\"Doe; Jane\",\"say ''hi''\",\"$ 1,200.50\"\r\n");
  std::vector<std::string> files;
  for (const auto &file : std::filesystem::directory_iterator(pdfs))
    files.push_back(file.path().filename().string());
  std::sort(files.begin(), files.end());
  ASSERT_EQ(files.size(), 3u);
  // Once sorted by name, the i-th file must end in -100(i+1).pdf, so files[1] is cheque 1002, the
  // one for Café Bleu.
  for (std::size_t i = 0; i < files.size(); ++i)
    EXPECT_TRUE(files[i].ends_with("-100" + std::to_string(i + 1) + ".pdf")) << files[i];
  const auto text = pdfToText(pdfs / files[1]);
  EXPECT_NE(text.out.find("Café Bleu"), std::string::npos) << text.out;
}

TEST(BatchCli, RefusesListsThatFailTheTestAndStopsOnNo) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {"NoConf=1"}, "2,000.00"));
  data.write("marks.csv", "2,Acme,Rent,$ 250.00\r\n");
  data.write("register.csv", "\"1001\",\"01/15/07\",\"Acme\",\"\",\"$ 5.00\"\r\n");
  // Both files are refused with the same message, trailing spaces included: one marks its entry 2,
  // and the other has a register line's five fields.
  for (const char *name : {"marks.csv", "register.csv"}) {
    const auto r = batch(data, {(data / name).string()});
    EXPECT_EQ(r.status, 1) << name;
    EXPECT_EQ(r.err, "Invalid format: " + (data / name).string() + ".  Try again.      \n") << name;
  }
  auto r = batch(data, {(data / "none.pbl").string()});
  EXPECT_EQ(r.err, "File none.pbl does not exist.       \n");
  EXPECT_EQ(batch(data, {}).status, 2);

  data.write("good.pbl", "\"1\",\"Acme\",\"\",\"$ 5.00\"\r\n");
  // Answered no, the batch stops before printing anything: empty output, status 1 and nothing
  // booked.
  r = batch(data,
            {(data / "good.pbl").string(), "--pdf", (data / "pdf").string(), "--answer", "no"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(data.read("Register1.dat"), "");
}

// With nobody to look over the list, a line that cannot be read stops the whole run: each is
// named with its line number, and nothing is printed or booked.
TEST(BatchCli, LinesThatCannotBeReadStopTheRunAndAreNamed) {
  TempFolder data;
  ASSERT_TRUE(addHome(data, {"NoConf=1"}, "2,000.00"));
  data.write("bills.csv", "1,Acme,Rent,250\r\n1,Big Co,,1,200.50\r\n\r\n1,Words,,twelve\r\n"
                          "1,Bolt,,\"$ 12,34,5\"\r\n");
  const auto r = batch(data, {(data / "bills.csv").string(), "--pdf", (data / "pdf").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  const std::string told = "Some lines of " + (data / "bills.csv").string() +
                           " could not be read and are not in the list:    \n\n"
                           "Line 2: more than four fields (an amount with a comma needs quotes).\n"
                           "Line 4: \"twelve\" is not an amount.\n"
                           "Line 5: \"$ 12,34,5\" is not an amount.\n";
  EXPECT_TRUE(r.err.ends_with(told)) << r.err;
  EXPECT_EQ(data.read("Register1.dat"), "");
}
