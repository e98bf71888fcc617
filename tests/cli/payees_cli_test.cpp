/*
 * Runs the payees export and import commands against a temporary data folder with account one
 * open, checking each exit status, the messages on stderr and the exact bytes left in the payee
 * files. Export copies FPayee1.dat to a new .plb file. Import replaces FPayee1.dat and also
 * rewrites CPayee1.dat from it.
 */
#include "tests/cli/cli_test_support.h"

#include <gtest/gtest.h>

using namespace qm::test;

namespace {

// Two CRLF-ended records of four quoted fields; only the first has "1" in its first field, and
// amounts appear both with and without the "$ " mark.
const char *kList = "\"1\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n\"0\",\"Bob\",\"\",\"250.00\"\r\n";

} // namespace

TEST(PayeesCli, ExportWritesANewBackupAndRefusesWhatTheEditorRefuses) {
  TempFolder data;
  openAccountOne(data);
  data.write("FPayee1.dat", kList);
  auto r = quillmark(data, {"payees", "export", (data / "list.plb").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(data.read("list.plb"), kList);
  // The success message goes to stderr, not stdout.
  EXPECT_NE(r.err.find("has been saved."), std::string::npos) << r.err;

  struct Case {
    const char *name, *said;
  };
  // Both refusals run after the first export, so list.plb already exists and is refused for that
  // reason; each refusal exits with status 1, while a missing target path is a usage error with
  // status 2.
  for (const auto &c : {Case{"list.plb", "Cannot overwrite an existing backup file."},
                        {"list.txt", "Invalid extension selected."}}) {
    r = quillmark(data, {"payees", "export", (data / c.name).string()});
    EXPECT_EQ(r.status, 1) << c.name;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
  }
  EXPECT_EQ(quillmark(data, {"payees", "export"}).status, 2);
}

TEST(PayeesCli, ImportReplacesTheListOnlyWhenTheAnswerIsYes) {
  TempFolder data;
  openAccountOne(data);
  data.write("FPayee1.dat", "\"1\",\"Old\",\"\",\"$ 1.00\"\r\n");
  data.write("backup.csv", kList);
  data.write("register.csv", "\"1001\",\"01/15/07\",\"ACME\",\"\",\"$ 12.50\"\r\n");

  // Declining the confirmation exits with status 1 and leaves the old list byte for byte.
  auto r = quillmark(data, {"--answer", "no", "payees", "import", (data / "backup.csv").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("replace your current Payee List"), std::string::npos) << r.err;
  EXPECT_EQ(data.read("FPayee1.dat"), "\"1\",\"Old\",\"\",\"$ 1.00\"\r\n");

  // A five-field register line is not a payee record and is refused as a bad format, with no
  // --answer needed.
  r = quillmark(data, {"payees", "import", (data / "register.csv").string()});
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("Invalid format: "), std::string::npos) << r.err;

  r = quillmark(data, {"payees", "import", (data / "backup.csv").string()});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(data.read("FPayee1.dat"), kList);
  // Only the record whose first field was "1" reaches CPayee1.dat, and there that field is
  // emptied; "Bob" with "0" is dropped.
  EXPECT_EQ(data.read("CPayee1.dat"), "\"\",\"ACME\",\"Acct 7\",\"$ 12.50\"\r\n");
}
