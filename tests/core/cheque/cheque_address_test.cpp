/*
 * Tests chequeAddress, which gives the payee's address block for a cheque from the account's
 * Addresses CSV and Extras INI files. Each step rewrites one of those files and calls again, so
 * every check sees the files as last written, and the error string says why a block was refused.
 */
#include "core/cheque/cheque_address.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using qm::test::TempFolder;

TEST(ChequeAddress, PrintedOnlyWhenTurnedOnAndThePayeeHasOne) {
  TempFolder data;
  app::AccountContext account{data.path(), 1, "Home", app::AccountFiles::forNumber(1)};
  const layout::LayoutRecord wallet; // 6 by 2.75 inches
  // The empty Address 2 column and the trailing empty field are dropped, so the block holds only
  // the payee and "12 Main St".
  data.write("Addresses1.csv", "Payee,Address 1,Address 2\r\nAcme Corp,12 Main St,,\r\n");
  EXPECT_FALSE(cheque::chequeAddress(account, wallet, "Acme Corp", false).block); // off by default

  data.write("Extras1.ini", "address.print=1\n");
  const auto printed = cheque::chequeAddress(account, wallet, "Acme Corp", false);
  ASSERT_TRUE(printed.block);
  EXPECT_EQ(printed.block->lines, (std::vector<std::string>{"Acme Corp", "12 Main St"}));
  EXPECT_FALSE(cheque::chequeAddress(account, wallet, "Nobody", false).block);
  // With the last argument true, a payee missing from the file still gets a block of five lines.
  EXPECT_EQ(cheque::chequeAddress(account, wallet, "Nobody", true).block->lines.size(),
            5u); // sample

  layout::AddressPlacement edited; // the layout editor's, not yet saved: off
  EXPECT_FALSE(cheque::chequeAddress(account, wallet, "Acme Corp", false, edited).block);

  data.write("Addresses1.csv", "Payee\r\nAcme Corp,\"12 Main St\r\n");
  const auto bad = cheque::chequeAddress(account, wallet, "Acme Corp", false);
  EXPECT_FALSE(bad.block);
  EXPECT_NE(bad.error.find("Addresses1.csv cannot be read, line 2"), std::string::npos)
      << bad.error;

  // A block a hand-edited file puts off the cheque prints nothing, and says why.
  data.write("Addresses1.csv", "Payee,Address 1\r\nAcme Corp,12 Main St\r\n");
  // Each setting, added after address.print=1, puts the block outside the wallet layout, so no
  // block comes back.
  for (const char *outside : {"address.x-end=6500\n", "address.size=5000\n", "address.y=-10\n"}) {
    data.write("Extras1.ini", std::string("address.print=1\n") + outside);
    const auto off = cheque::chequeAddress(account, wallet, "Acme Corp", false);
    EXPECT_FALSE(off.block) << outside;
    EXPECT_EQ(off.error.rfind("Extras1.ini puts the payee's address off the cheque", 0), 0u)
        << off.error;
  }
}
