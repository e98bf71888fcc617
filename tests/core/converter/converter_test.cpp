/*
 * Tests the converter that turns an old one- or two-account install folder into numbered account
 * files. writeOldFolder builds the old files in a temporary folder. detectOldData reports the kind
 * of install and its account names. convertOldData copies each file to its numbered name, moves
 * the pictures, writes Accounts.dat and returns report lines, from which copyLines picks the copy
 * results. The cases cover both install kinds, blank names, targets that already exist, a repeat
 * run, an empty folder and file names in any case.
 */
#include "core/app/accounts_file.h"
#include "core/converter/conversion.h"
#include "core/converter/folder_files.h"
#include "core/converter/old_data.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qm::converter {
namespace {
namespace fs = std::filesystem;

// The first lines of an old settings file; the fifth holds the account name, its commas
// written as "á" (byte E1 in the file).
std::string oldSettings(const std::string &name) {
  // Lines end in CR LF, and the name is placed as given, so callers pass the E1 byte themselves.
  return "5.1\r\n0\r\n1\r\nNextNumber=1001\r\nAccountName=" + name + "\r\nLanguage=0\r\n";
}

// An old two-account folder: every personal file and, when `business`, the "B" twins,
// spelt the way old installs did (mixed case).
void writeOldFolder(const test::TempFolder &folder, bool business) {
  // The personal name carries the E1 byte, which detectOldData must give back as a comma.
  folder.write("Default.dat", oldSettings("Home\xE1 Joint"));
  for (const char *name :
       {"Layout.dat", "Register.dat", "FPayee.dat", "CPayee.dat", "Balance.dat", "Picture1.jpg"})
    folder.write(name, std::string("old ") + name);
  if (!business)
    return;
  // A lower-case b is enough for the folder to count as two-account, and the status line still
  // names it BDefault.dat.
  folder.write("bDefault.dat", oldSettings("Shop"));
  for (const char *name : {"BLAYOUT.DAT", "BRegister.dat", "bfpayee.dat", "BCPayee.dat",
                           "BBalance.dat", "Picture2.jpg"})
    folder.write(name, std::string("old ") + name);
}

// Keeps only the per-file copy reports and drops the blank line and closing message that follow
// them.
std::vector<std::string> copyLines(const ConvertResult &result) {
  std::vector<std::string> lines;
  for (const auto &line : result.lines)
    if (line.starts_with("Copy: "))
      lines.push_back(line);
  return lines;
}

TEST(Converter, TwoAccountFolderBecomesAccountsOneAndTwo) {
  test::TempFolder folder;
  writeOldFolder(folder, true);
  const auto old = detectOldData(folder.path());
  EXPECT_EQ(old.kind, OldKind::TwoAccount);
  EXPECT_EQ(old.personalName, "Home, Joint");
  EXPECT_EQ(old.businessName, "Shop");
  EXPECT_TRUE(old.hasBusiness);
  EXPECT_EQ(old.statusLine, "Old two-account data (Default.dat and BDefault.dat) found in " +
                                folder.path().string());

  // The business (B) files become account 1 and the personal files account 2; the names given here
  // are what Accounts.dat receives.
  const auto result = convertOldData(folder.path(), "Home, Joint", "Shop");
  ASSERT_TRUE(result.converted);
  // For each file the account-2 copy is made before account 1, except Register, where account 1
  // comes first.
  const std::vector<std::string> expected = {
      "Copy: Default2.dat -- OK", "Copy: Default1.dat -- OK",  "Copy: Layout2.dat -- OK",
      "Copy: Layout1.dat -- OK",  "Copy: Register1.dat -- OK", "Copy: Register2.dat -- OK",
      "Copy: FPayee2.dat -- OK",  "Copy: FPayee1.dat -- OK",   "Copy: CPayee2.dat -- OK",
      "Copy: CPayee1.dat -- OK",  "Copy: Balance2.dat -- OK",  "Copy: Balance1.dat -- OK"};
  EXPECT_EQ(copyLines(result), expected);
  // Four lines follow the twelve copy reports: a blank one at index 12, then the closing message.
  ASSERT_EQ(result.lines.size(), expected.size() + 4);
  EXPECT_EQ(result.lines[12], "");
  EXPECT_EQ(result.lines[result.selectedLine], "If anything FAILED here write it down -- ");
  EXPECT_EQ(result.lines.back(), "if the program doesnt work properly.");

  // Account 1 takes the B files whatever their case, and account 2 takes the personal files byte
  // for byte, E1 byte included.
  EXPECT_EQ(folder.read("Layout1.dat"), "old BLAYOUT.DAT");
  EXPECT_EQ(folder.read("FPayee1.dat"), "old bfpayee.dat");
  EXPECT_EQ(folder.read("Default2.dat"), oldSettings("Home\xE1 Joint"));
  EXPECT_EQ(folder.read("Default.dat"), oldSettings("Home\xE1 Joint")) << "old files stay";
  // The pictures move: copied to the new name, the old one removed.
  EXPECT_EQ(folder.read("Picture10.jpg"), "old Picture1.jpg");
  EXPECT_EQ(folder.read("Picture20.jpg"), "old Picture2.jpg");
  EXPECT_FALSE(fs::exists(folder / "Picture1.jpg"));
  EXPECT_FALSE(fs::exists(folder / "Picture2.jpg"));
  // Account 1 is listed first, each field quoted so the comma in a name stays inside its quotes,
  // and each line ends in CR LF.
  EXPECT_EQ(folder.read("Accounts.dat"), "\"1\",\"Shop\"\r\n\"2\",\"Home, Joint\"\r\n");
}

TEST(Converter, OneAccountFolderWritesAccountTwoAndFailsTheBusinessCopies) {
  test::TempFolder folder;
  writeOldFolder(folder, false);
  // An Accounts.dat that already exists is added to, not replaced, as checked below.
  folder.write("Accounts.dat", "\"5\",\"Kept\"\r\n");
  const auto old = detectOldData(folder.path());
  EXPECT_EQ(old.kind, OldKind::OneAccount);
  EXPECT_FALSE(old.hasBusiness);
  EXPECT_EQ(old.businessName, std::nullopt);

  // Blank names take the stock names.
  const auto result = convertOldData(folder.path(), "  ", "");
  ASSERT_TRUE(result.converted);
  const auto lines = copyLines(result);
  ASSERT_EQ(lines.size(), 12u);
  for (const auto &line : lines) {
    // Account-1 targets end in 1.dat; with no B files every one of them fails, while every
    // account-2 copy succeeds.
    const bool business = line.find("1.dat") != std::string::npos;
    EXPECT_TRUE(line.ends_with(business ? " -- FAIL" : " -- OK")) << line;
  }
  // Only account 2 is added, under the stock personal name because the given one was blank.
  EXPECT_EQ(folder.read("Accounts.dat"), "\"5\",\"Kept\"\r\n\"2\",\"My Checking\"\r\n");

  // A BDefault.dat alone brings the business entry back on this second run, and the blank business
  // name takes its stock name.
  folder.write("BDefault.dat", oldSettings("Shop"));
  fs::remove(folder / "Default2.dat");
  fs::remove(folder / "Accounts.dat");
  convertOldData(folder.path(), "Home", " ");
  EXPECT_EQ(folder.read("Accounts.dat"), "\"1\",\"My Business Checking\"\r\n\"2\",\"Home\"\r\n");
}

TEST(Converter, NeverReplacesAnExistingTarget) {
  test::TempFolder folder;
  writeOldFolder(folder, true);
  // The existing target differs only in case, so it must count as Register2.dat.
  folder.write("REGISTER2.DAT", "current register");
  folder.write("Picture10.jpg", "current picture");
  const auto result = convertOldData(folder.path(), "Home", "Shop");
  const auto lines = copyLines(result);
  // In the copy order of the first test, index 5 is Register2.
  EXPECT_EQ(lines[5], "Copy: Register2.dat -- FAIL");
  EXPECT_EQ(lines[6], "Copy: FPayee2.dat -- OK") << "the rest goes on";
  EXPECT_EQ(folder.read("REGISTER2.DAT"), "current register");
  EXPECT_FALSE(fs::exists(folder / "Register2.dat")) << "no second spelling beside it";
  EXPECT_EQ(folder.read("Picture10.jpg"), "current picture");
  // Because Picture10.jpg existed, Picture1.jpg was not moved and keeps its content.
  EXPECT_EQ(folder.read("Picture1.jpg"), "old Picture1.jpg") << "an unmoved picture stays";
}

TEST(Converter, SecondRunAndEmptyFolderAreRefused) {
  test::TempFolder folder;
  writeOldFolder(folder, true);
  EXPECT_FALSE(convertedAlready(folder.path()));
  // nothingDetectedLines gives no lines when old data is present.
  EXPECT_TRUE(nothingDetectedLines(folder.path()).empty());
  convertOldData(folder.path(), "Home", "Shop");
  const std::string accounts = folder.read("Accounts.dat");

  // After one conversion the folder counts as converted, and a second run refuses without touching
  // Accounts.dat.
  EXPECT_TRUE(convertedAlready(folder.path()));
  const auto again = convertOldData(folder.path(), "Home", "Shop");
  EXPECT_FALSE(again.converted);
  EXPECT_EQ(again.lines,
            (std::vector<std::string>{"The new install appears to be at this location already. ",
                                      "Please contact the author if you believe it is not so."}));
  EXPECT_EQ(folder.read("Accounts.dat"), accounts);

  test::TempFolder empty;
  const auto nothing = convertOldData(empty.path(), "Home", "Shop");
  EXPECT_FALSE(nothing.converted);
  EXPECT_EQ(nothing.lines,
            (std::vector<std::string>{"There's no Quillmark software detected",
                                      "at the location you provided. Please try again."}));
  // A refused run writes no Accounts.dat.
  EXPECT_FALSE(fs::exists(empty / "Accounts.dat"));
  EXPECT_EQ(nothingDetectedLines(empty.path()),
            (std::vector<std::string>{
                "There's no Quillmark software detected in:   ", empty.path().string(),
                "=============================================="}));
  EXPECT_EQ(detectOldData(empty.path()).kind, OldKind::None);
}

TEST(Converter, NamesCompareWithoutCase) {
  test::TempFolder folder;
  folder.write("BDEFAULT.DAT", "x");
  folder.write("Layout.dat", "y");
  // Names match without case in either direction.
  EXPECT_TRUE(theFileExists(folder.path(), "bDefault.dat"));
  EXPECT_TRUE(theFileExists(folder.path(), "BDefault.dat"));
  EXPECT_TRUE(theFileExists(folder.path(), "layout.DAT"));
  EXPECT_FALSE(theFileExists(folder.path(), "Default.dat"));
  // A directory with a matching name does not count as the file.
  fs::create_directory(folder / "default1.dat");
  EXPECT_FALSE(theFileExists(folder.path(), "Default1.dat")) << "a folder is no file";
}

} // namespace
} // namespace qm::converter
