/*
 * Tests the file names derived from an account number, reading and writing the Accounts.dat list,
 * the ask-account marker, and where the data folder is found and how it is seeded.
 */
#include "core/app/account_context.h"
#include "core/app/accounts_file.h"
#include "core/app/data_folder.h"
#include "core/app/templates.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace qm::app;
using qm::test::TempFolder;

TEST(AccountFiles, NamesFollowTheNumber) {
  const auto three = AccountFiles::forNumber(3);
  EXPECT_EQ(three.settings, "Default3.dat");
  EXPECT_EQ(three.layout, "Layout3.dat");
  EXPECT_EQ(three.notes, "Notes3.dat");
  EXPECT_EQ(three.registerFile, "Register3.dat");
  // Number 0 gives the bare template names with no digit.
  const auto bare = AccountFiles::forNumber(0);
  EXPECT_EQ(bare.settings, "Default.dat");
  EXPECT_EQ(bare.dropDown, "CPayee.dat");
}

TEST(AccountsFile, ReadsKeepsBlankNamesAndListsOnlyValidOnes) {
  TempFolder dir;
  // The five rows are a normal one, a blank name, number 0, a quoted comma with a Windows-1252 é,
  // and number 12. All five are kept in the entries, but only accounts 1 and 3 are listed.
  dir.write("Accounts.dat", "\"1\",\"Personal\"\r\n\"2\",\"   \"\r\n\"0\",\"Zero\"\r\n"
                            "\"3\",\"Caf\xE9, Ltd\"\r\n\"12\",\"Twelve\"");
  const auto entries = readAccountsFile(dir / "Accounts.dat");
  ASSERT_EQ(entries.size(), 5u);
  const auto shown = shownAccounts(entries);
  ASSERT_EQ(shown.size(), 2u);
  // The listed name is UTF-8 although the file holds \xE9, and the lookup ignores the spaces
  // around the name.
  EXPECT_EQ(shown[1].name, "Café, Ltd");
  EXPECT_EQ(accountNumberFor(entries, "  Café, Ltd "), 3);
  EXPECT_FALSE(accountNumberFor(entries, "Zero"));

  // Writing back keeps every row and the file's bytes, adding only the missing final line end.
  ASSERT_TRUE(writeAccountsFile(dir / "Accounts.dat", entries));
  EXPECT_EQ(dir.read("Accounts.dat"), "\"1\",\"Personal\"\r\n\"2\",\"   \"\r\n\"0\",\"Zero\"\r\n"
                                      "\"3\",\"Caf\xE9, Ltd\"\r\n\"12\",\"Twelve\"\r\n");
  EXPECT_TRUE(readAccountsFile(dir / "missing.dat").empty());
}

TEST(AccountsFile, TheLastMatchingNameWins) {
  // Two rows with the same name resolve to the later row's number.
  const std::vector<AccountEntry> entries = {{"1", "Home"}, {"4", "Home"}};
  EXPECT_EQ(accountNumberFor(entries, "Home"), 4);
}

TEST(AskAccountMarker, CreatedEmptyOnceAndRemovedWhenCleared) {
  TempFolder dir;
  ASSERT_TRUE(setAskAccountMarker(dir.path(), true));
  // Setting the marker a second time still succeeds and leaves one empty file.
  ASSERT_TRUE(setAskAccountMarker(dir.path(), true));
  EXPECT_TRUE(askAccountMarkerExists(dir.path()));
  EXPECT_EQ(dir.read("askAccount.dat"), "");
  ASSERT_TRUE(setAskAccountMarker(dir.path(), false));
  EXPECT_FALSE(askAccountMarkerExists(dir.path()));
}

TEST(DataFolder, ResolvesInTheDocumentedOrder) {
  TempFolder exe;
  DataFolderInputs in;
  in.executableFolder = exe.path();
  in.home = "/home/u";
  // Each step adds a higher-priority source: the home default first, then XDG_DATA_HOME, then a
  // Default.dat beside the executable, then the environment value, and finally the option, which
  // beats them all.
  EXPECT_EQ(resolveDataFolder(in), "/home/u/.local/share/Quillmark");
  in.xdgDataHome = "/xdg";
  EXPECT_EQ(resolveDataFolder(in), "/xdg/Quillmark");
  exe.write("Default.dat", "");
  EXPECT_EQ(resolveDataFolder(in), exe.path()) << "portable install";
  in.environment = "/env";
  EXPECT_EQ(resolveDataFolder(in), "/env");
  in.option = "/opt";
  EXPECT_EQ(resolveDataFolder(in), "/opt");
}

TEST(DataFolder, DriveLettersLeadToTheUsersDrivesFolder) {
  ::unsetenv("QUILLMARK_DRIVES");
  // Without QUILLMARK_DRIVES, the drives folder lies inside the data folder; the variable is unset
  // again afterwards so other tests see no change.
  EXPECT_EQ(drivesFolder("/data"), "/data/drives");
  ::setenv("QUILLMARK_DRIVES", "/media/floppy", 1);
  EXPECT_EQ(drivesFolder("/data"), "/media/floppy");
  ::unsetenv("QUILLMARK_DRIVES");
}

TEST(DataFolder, SeedingWritesMissingTemplatesOnly) {
  TempFolder dir;
  // The target and its parent do not exist yet, so seeding must create them.
  const auto target = dir / "new" / "data";
  ASSERT_TRUE(seedDataFolder(target));
  for (const auto &file : embeddedTemplates())
    EXPECT_TRUE(std::filesystem::exists(target / std::string(file.name))) << file.name;
  if (embeddedTemplates().empty())
    return;
  const std::string first(embeddedTemplates().front().name);
  // A file the user changed is left alone by a second seeding; the test ends early if there are no
  // embedded templates to try this with.
  dir.write("new/data/" + first, "mine");
  ASSERT_TRUE(seedDataFolder(target));
  EXPECT_EQ(dir.read("new/data/" + first), "mine");
}

TEST(DataFolder, StartingClearsAwayTheTemporaryFilesOfCutOffRewrites) {
  TempFolder dir;
  // A dot-prefixed .tmp file left by a cut-off rewrite is removed at start, and real data files
  // are kept.
  dir.write(".Default1.dat.3141592653.0.tmp", "half a settings file");
  dir.write("Register1.dat", "\"1001\"\r\n");
  ASSERT_TRUE(seedDataFolder(dir.path()));
  EXPECT_FALSE(std::filesystem::exists(dir / ".Default1.dat.3141592653.0.tmp"));
  EXPECT_EQ(dir.read("Register1.dat"), "\"1001\"\r\n");
}
