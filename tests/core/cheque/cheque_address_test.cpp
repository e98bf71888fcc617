#include "core/cheque/cheque_address.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using qm::test::TempFolder;

TEST(ChequeAddress, PrintedOnlyWhenTurnedOnAndThePayeeHasOne) {
  TempFolder data;
  app::AccountContext account{data.path(), 1, "Home", app::AccountFiles::forNumber(1)};
  data.write("Addresses1.csv", "Payee,Address 1,Address 2\r\nAcme Corp,12 Main St,,\r\n");
  EXPECT_FALSE(cheque::chequeAddress(account, "Acme Corp", false).block); // off by default

  data.write("Extras1.ini", "address.print=1\n");
  const auto printed = cheque::chequeAddress(account, "Acme Corp", false);
  ASSERT_TRUE(printed.block);
  EXPECT_EQ(printed.block->lines, (std::vector<std::string>{"Acme Corp", "12 Main St"}));
  EXPECT_FALSE(cheque::chequeAddress(account, "Nobody", false).block);
  EXPECT_EQ(cheque::chequeAddress(account, "Nobody", true).block->lines.size(), 5u); // sample

  layout::AddressPlacement edited; // the layout editor's, not yet saved: off
  EXPECT_FALSE(cheque::chequeAddress(account, "Acme Corp", false, edited).block);

  data.write("Addresses1.csv", "Payee\r\nAcme Corp,\"12 Main St\r\n");
  const auto bad = cheque::chequeAddress(account, "Acme Corp", false);
  EXPECT_FALSE(bad.block);
  EXPECT_NE(bad.error.find("Addresses1.csv cannot be read, line 2"), std::string::npos)
      << bad.error;
}
