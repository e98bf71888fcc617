/*
 * Tests payee addresses. PayeeAddresses maps a payee name to four address lines and reads and
 * writes them as a CSV file with a header. In the editor list each entry carries its address;
 * attachAddresses and addressesOf move addresses between the map and the list. loadAddresses and
 * saveAddresses do the file round trip, without overwriting a file that failed to read. Payee
 * backups add the four lines as extra columns and still restore backups that lack them.
 */
#include "core/payees/payee_addresses.h"
#include "core/payees/payee_backup.h"
#include "core/payees/payee_editing.h"

#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using namespace qm::payees;
using qm::test::ScriptedPrompter;
using qm::test::TempFolder;

namespace {

const app::Locale kUs = app::Locale::enUS();

// Builds an editor entry for a payee with an optional address and the "$ 1.00" amount that every
// backup row below shows.
PayeeEntry entry(std::string payee, AddressLines address = {}) {
  return {"", true, std::move(payee), "", "$ 1.00", std::move(address)};
}

} // namespace

TEST(PayeeAddresses, WhatIsWrittenReadsBackWhole) {
  // A 100-character name and lines check that long fields are neither cut nor wrapped.
  const std::string hundred(100, 'x');
  struct Case {
    std::string payee;
    AddressLines lines;
  };
  const Case cases[] = {
      {"Smith, John", {"12 Main St, Apt 3", "Springfield, IL 62704", "", ""}},
      {"Bob \"the\" builder", {"\"Quoted\" house", "", "", "last line only"}},
      {"Łukasz Żak", {"ul. Źródlana 5", "00-950 Warszawa", "Polska", ""}},
      {hundred, {hundred, hundred, hundred, hundred}},
      {"ACME", {"Upper case", "", "", ""}},
      {"Acme", {"Lower case", "", "", ""}},
      {"Blanks", {"  two before", "after  ", "semi;colon", ""}},
  };
  PayeeAddresses addresses;
  for (const auto &c : cases)
    addresses.set(c.payee, c.lines);
  TempFolder data;
  ASSERT_TRUE(addresses.write(data / "Addresses1.csv"));
  // read returns an error string together with the addresses; an empty error means the whole file
  // was taken.
  const auto read = PayeeAddresses::read(data / "Addresses1.csv");
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(read.addresses, addresses);
  for (const auto &c : cases) {
    const auto *found = read.addresses.find(c.payee);
    ASSERT_NE(found, nullptr) << c.payee;
    EXPECT_EQ(*found, c.lines) << c.payee;
  }
  // Lookup keeps letter case but trims blanks around the name.
  EXPECT_EQ(read.addresses.find("acme"), nullptr); // case counts, as in the payee files
  EXPECT_NE(read.addresses.find(" ACME "), nullptr);
  // The form a spreadsheet opens: a header, fields quoted only where they must be.
  EXPECT_TRUE(data.read("Addresses1.csv")
                  .starts_with("Payee,Address 1,Address 2,Address 3,Address 4\r\n"
                               "ACME,Upper case,,,\r\n"
                               "Acme,Lower case,,,\r\n"
                               "Blanks,\"  two before\",\"after  \",\"semi;colon\",\r\n"
                               "\"Bob \"\"the\"\" builder\",\"\"\"Quoted\"\" house\",,,last line "
                               "only\r\n"))
      << data.read("Addresses1.csv");
}

TEST(PayeeAddresses, NoAddressesMakeNoFileAndLineBreaksBecomeBlanks) {
  TempFolder data;
  PayeeAddresses addresses;
  addresses.set("Empty", {});
  // An address of four empty lines counts as none, so the map stays empty and write creates no
  // file.
  EXPECT_TRUE(addresses.empty());
  ASSERT_TRUE(addresses.write(data / "Addresses1.csv"));
  EXPECT_FALSE(std::filesystem::exists(data / "Addresses1.csv"));

  addresses.set("A", {"one\r\ntwo", "", "", ""});
  // A line break inside a line becomes blanks, one per character, so "\r\n" gives two.
  EXPECT_EQ((*addresses.find("A"))[0], "one  two");
  ASSERT_TRUE(addresses.write(data / "Addresses1.csv"));
  // Once the file exists, emptying the map rewrites it as a header only rather than deleting it.
  addresses.set("A", {}); // the last address gone: the file keeps its header
  ASSERT_TRUE(addresses.write(data / "Addresses1.csv"));
  EXPECT_EQ(data.read("Addresses1.csv"), "Payee,Address 1,Address 2,Address 3,Address 4\r\n");
}

TEST(PayeeAddresses, ASpreadsheetsFileReads) {
  // Windows-1252, ";" between the fields, columns left off, a blank line.
  const auto read = PayeeAddresses::parse("payee;address 1\r\n\r\nZo\xEB;Rue 1; Paris \r\n"
                                          "Bob;\"a;b\"\r\n",
                                          "Addresses1.csv");
  ASSERT_EQ(read.error, "");
  EXPECT_EQ(*read.addresses.find("Zoë"), (AddressLines{"Rue 1", "Paris", "", ""}));
  EXPECT_EQ(*read.addresses.find("Bob"), (AddressLines{"a;b", "", "", ""}));
}

TEST(PayeeAddresses, ABadLineIsNamedAndNothingIsTaken) {
  const std::string header = "Payee,Address 1,Address 2,Address 3,Address 4\r\n";
  struct Case {
    std::string bytes;
    std::string said;
  };
  const Case cases[] = {
      {header + "A,\"open\r\n", "line 2: a quoted field is not closed"},
      {header + "A,\"x\"y,\r\n", "line 2: text follows a closing quote"},
      {header + "A,1,2,3,4,5\r\n", "line 2: more than four address lines"},
      {header + ",12 Main St\r\n", "line 2: no payee name"},
      {header + "A,1\r\nB,2\r\nA,3\r\n", "line 4: the payee has an address on line 2"},
      {"A,12 Main St\r\n", "line 1: the first line is not the header"},
  };
  for (const auto &c : cases) {
    const auto read = PayeeAddresses::parse(c.bytes, "Addresses1.csv");
    // Any bad line rejects the whole file: the error names the file and the line, and no address
    // is kept. A repeated payee also names the line of its first row.
    EXPECT_TRUE(
        read.error.starts_with("The payee addresses in Addresses1.csv cannot be read, " + c.said))
        << read.error;
    EXPECT_TRUE(read.addresses.empty());
  }
}

TEST(PayeeAddresses, AnAddressFollowsItsPayeeThroughTheEditor) {
  ScriptedPrompter prompter;
  PayeeEditorList list;
  list.entries = {entry("Alpha"), entry("Beta"), entry("Gamma")};
  PayeeAddresses stored;
  stored.set("Alpha", {"1 Alpha Rd", "", "", ""});
  stored.set("Beta", {"2 Beta Rd", "", "", ""});
  stored.set("Gone", {"left the list", "", "", ""});
  attachAddresses(list, stored);
  // Addresses attach by payee name. Gamma has none, and Gone, which has no entry, is dropped.
  EXPECT_EQ(list.entries[2].address, AddressLines{});

  PayeeEditing editing(list);
  // Renamed: the address goes with the new name.
  editing.select(0);
  auto dialog = *editing.startEdit("$");
  EXPECT_EQ(dialog.address[0], "1 Alpha Rd");
  dialog.payee = "Alpha Ltd";
  // Confirming a rename moves the stored address to the new name.
  ASSERT_EQ(editing.confirm(dialog, "$", kUs, prompter), DialogResult::Stored);
  // Deleted: its address goes.
  editing.select(1);
  prompter.answers = {app::MsgAnswer::Yes};
  // The Yes answer confirms the delete, and Beta's address goes with the entry.
  ASSERT_TRUE(editing.removeSelected(prompter));
  // Given one in the dialog: a payee listed twice has it on both entries.
  list.entries.push_back(entry("Gamma"));
  editing.select(1);
  dialog = *editing.startEdit("$");
  dialog.address = {"3 Gamma Rd", "Suite 4", "", ""};
  // Gamma now appears twice, and the address given on one entry is copied to the other.
  ASSERT_EQ(editing.confirm(dialog, "$", kUs, prompter), DialogResult::Stored);
  EXPECT_EQ(list.entries[2].address, list.entries[1].address);

  PayeeAddresses expected;
  expected.set("Alpha Ltd", {"1 Alpha Rd", "", "", ""});
  expected.set("Gamma", {"3 Gamma Rd", "Suite 4", "", ""});
  // addressesOf collects one address per payee from the list, so the repeated Gamma and the
  // removed Beta leave exactly these two.
  EXPECT_EQ(addressesOf(list), expected);
}

TEST(PayeeAddresses, ABadFileIsNeverReplaced) {
  TempFolder data;
  const std::string bad = "Payee,Address 1\r\nA,\"open\r\n";
  data.write("Addresses1.csv", bad);
  PayeeEditorList list;
  list.entries = {entry("A"), entry("B")};
  std::string error;
  EXPECT_FALSE(loadAddresses(list, data / "Addresses1.csv", error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  list.entries[1].address = {"new", "", "", ""};
  // The save is refused while the file on disk cannot be read, so the bad bytes stay.
  EXPECT_FALSE(saveAddresses(list, data / "Addresses1.csv", error));
  EXPECT_EQ(data.read("Addresses1.csv"), bad);

  data.write("Addresses1.csv", "Payee,Address 1\r\nA,kept\r\n");
  // Once the file reads, B has no row, so its unsaved "new" address is replaced by an empty one.
  ASSERT_TRUE(loadAddresses(list, data / "Addresses1.csv", error)) << error;
  EXPECT_EQ(list.entries[0].address[0], "kept");
  EXPECT_EQ(list.entries[1].address, AddressLines{});
}

// A backup carries the addresses as four more columns; one without them restores as before
// and the payees keep the addresses they had.
TEST(PayeeAddresses, BackupsCarryThemAsColumns) {
  TempFolder data;
  ScriptedPrompter prompter;
  PayeeEditorList list;
  list.entries = {entry("Smith, John", {"12 Main St, Apt 3", "Springfield", "", ""}), entry("Bob")};
  ASSERT_EQ(backupPayeeList(list, data / "with.csv", prompter), BackupOutcome::Saved);
  // Every backup field is quoted, and the four address columns follow the amount.
  EXPECT_EQ(
      data.read("with.csv"),
      "\"1\",\"Smith, John\",\"\",\"$ 1.00\",\"12 Main St, Apt 3\",\"Springfield\",\"\",\"\"\r\n"
      "\"1\",\"Bob\",\"\",\"$ 1.00\",\"\",\"\",\"\",\"\"\r\n");

  PayeeEditorList restored;
  ASSERT_EQ(restorePayeeList(restored, data / "with.csv", kUs, prompter), RestoreOutcome::Restored);
  EXPECT_EQ(restored.entries, list.entries);

  // A four-column backup. The scripted Yes answers any question the restore asks. Each payee keeps
  // its existing address by name, and the new payee gets none.
  data.write("without.plb", "\"1\",\"Smith, John\",\"memo\",\"$ 2.00\"\r\n"
                            "\"0\",\"New\",\"\",\"$ 3.00\"\r\n");
  prompter.answers = {app::MsgAnswer::Yes};
  ASSERT_EQ(restorePayeeList(restored, data / "without.plb", kUs, prompter),
            RestoreOutcome::Restored);
  EXPECT_EQ(restored.entries[0].memo, "memo");
  EXPECT_EQ(restored.entries[0].address, list.entries[0].address);
  EXPECT_EQ(restored.entries[1].address, AddressLines{});
}
