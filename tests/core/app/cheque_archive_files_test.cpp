/*
 * Tests the paths of archived cheque PDFs: a safe file stem from a cheque number, numbered copies
 * when a number repeats within a year, lookup across year folders, the per-account archive flag
 * kept in the extras file, and file URLs for a path.
 */
#include "core/app/cheque_archive_files.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm::app;
using qm::test::TempFolder;
namespace fs = std::filesystem;

TEST(ChequeArchiveFiles, ANumberNamesItsFileWithLettersAndDigitsOnly) {
  const std::pair<const char *, const char *> cases[] = {
      {"1001", "1001"}, {"0099", "0099"}, {"A-12", "A_12"}, {"../x", "___x"},
      {"12 3", "12_3"}, {"", "_"},        {"Ä1", "__1"},
  };
  for (const auto &[number, stem] : cases)
    EXPECT_EQ(archiveStem(number), stem) << number;
}

// Numbers can be set back: a second cheque of a number in one year is kept beside the
// first, and the lookup gives both, in the order they were written, year after year.
TEST(ChequeArchiveFiles, ACopyNeverTakesATakenNameAndIsFoundWithItsTwins) {
  TempFolder data;
  const fs::path archive = accountArchive(data.path(), 3);
  EXPECT_EQ(archive, data / "archive" / "3");
  // keep asks for a free name, then creates the year folder and the file so the next call finds
  // that name taken.
  const auto keep = [&](int year, const char *number) {
    const fs::path file = freeArchiveFile(archive, year, number);
    fs::create_directories(file.parent_path());
    data.write(file.lexically_relative(data.path()).string(), "%PDF");
    return file.filename().string();
  };
  EXPECT_EQ(keep(2026, "100"), "100.pdf");
  // The second copy is numbered 2; no "-1" copy is ever made.
  EXPECT_EQ(keep(2026, "100"), "100-2.pdf");
  EXPECT_EQ(keep(2025, "100"), "100.pdf");
  // Eight more copies take 3 to 10, so the next is 11.
  for (int i = 0; i < 8; ++i)
    keep(2026, "100");
  EXPECT_EQ(keep(2026, "100"), "100-11.pdf");
  EXPECT_EQ(keep(2026, "1000"), "1000.pdf");
  // Not copies of 100: another number, a temporary left by a cut-off write, stray names.
  for (const char *stray : {"100-1.pdf", "100-x.pdf", "100-2.pdf.part", ".100.pdf.part"})
    data.write("archive/3/2026/" + std::string(stray), "");

  const auto found = archivedCheques(archive, "100");
  // Twelve files: one in 2025 and eleven in 2026 (100 and copies 2 to 11). The strays are not
  // counted, the years come in order, and copies are ordered by number, so 11 comes after 3.
  ASSERT_EQ(found.size(), 12u);
  EXPECT_EQ(found[0], archive / "2025" / "100.pdf");
  EXPECT_EQ(found[1], archive / "2026" / "100.pdf");
  EXPECT_EQ(found[2], archive / "2026" / "100-2.pdf");
  EXPECT_EQ(found[3], archive / "2026" / "100-3.pdf");
  EXPECT_EQ(found.back(), archive / "2026" / "100-11.pdf");
  EXPECT_EQ(archivedCheques(archive, "100", 2025), std::vector<fs::path>{found[0]});
  EXPECT_TRUE(archivedCheques(archive, "100", 2024).empty());
  EXPECT_TRUE(archivedCheques(accountArchive(data.path(), 4), "100").empty());
}

TEST(ChequeArchiveFiles, TheSettingIsTheAccountsExtrasFlag) {
  TempFolder data;
  AccountContext account;
  account.dataFolder = data.path();
  account.number = 2;
  account.files = AccountFiles::forNumber(2);
  EXPECT_FALSE(archiveOn(account));
  data.write("Extras2.ini", "date.style=x\n");
  ASSERT_TRUE(setArchiveOn(data / "Extras2.ini", true));
  EXPECT_TRUE(archiveOn(account));
  // Setting the flag keeps the other keys and writes them in sorted order.
  EXPECT_EQ(data.read("Extras2.ini"), "archive.on=1\ndate.style=x\n");
  ASSERT_TRUE(setArchiveOn(data / "Extras2.ini", false));
  EXPECT_FALSE(archiveOn(account));
  EXPECT_EQ(data.read("Extras2.ini"), "date.style=x\n");
  // With number 0 the flag is ignored even when the file has it set.
  account.number = 0; // the templates keep nothing
  account.files.extras = "Extras2.ini";
  ASSERT_TRUE(setArchiveOn(data / "Extras2.ini", true));
  EXPECT_FALSE(archiveOn(account));
}

TEST(ChequeArchiveFiles, AFileUrlKeepsEveryCharacterOfThePath) {
  // Space, '#', '%' and each UTF-8 byte of é are percent-encoded, so the URL maps back to the
  // exact path.
  EXPECT_EQ(fileUrl("/home/a b/#1/é%.pdf"), "file:///home/a%20b/%231/%C3%A9%25.pdf");
}
