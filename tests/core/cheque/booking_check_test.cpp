#include "core/cheque/booking_check.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using qm::cheque::bookingCheck;
using qm::test::TempFolder;

TEST(BookingCheck, NoticesANextNumberAlreadyOnTheLastNumberedRecord) {
  const std::string cheque1001 = "\"1001\",\"Dec 13, 2026\",\"Acme\",\"rent\",\"$ 12.34\"\r\n";
  const std::string void1002 =
      "\"1002\",\"Dec 13, 2026\",\"**VOID** (Misprinted)\",\"**VOID**\",\"**VOID**\"\r\n";
  const std::string deposit = "\"D01\",\"Dec 13, 2026\",\"Pay (Deposit) \",\"\",\"$ 5.00\"\r\n";
  const std::string manual = "\"A01\",\"Dec 13, 2026\",\"(Manual) ATM\",\"\",\"$ 5.00\"\r\n";
  struct {
    const char *what;
    std::string registerBytes;
    const char *next;
    bool refused;
  } cases[] = {
      {"in step", cheque1001, "1002", false},
      {"cut off after the register line", cheque1001, "1001", true},
      {"a misprint void counts", cheque1001 + void1002, "1002", true},
      {"deposits and manual records carry no cheque number", cheque1001 + deposit + manual, "1001",
       true},
      {"only the last numbered record", cheque1001 + void1002, "1001", false},
      {"blanks around the number", "\" 1001 \",\"\",\"Acme\",\"\",\"$ 1.00\"\r\n", "1001", true},
      {"empty register", "", "1001", false},
      {"no next number", cheque1001, "", false},
      {"a number that never advances repeats", "\"0\",\"\",\"Acme\",\"\",\"$ 1.00\"\r\n", "0",
       false},
      {"text never advances either", "\"A12\",\"\",\"Acme\",\"\",\"$ 1.00\"\r\n", "A12", false},
  };
  for (const auto &c : cases) {
    TempFolder data;
    data.write("Register1.dat", c.registerBytes);
    const auto problem = bookingCheck(data / "Register1.dat", c.next, "Check");
    EXPECT_EQ(problem.has_value(), c.refused) << c.what;
    if (problem) {
      EXPECT_EQ(*problem, "The register already holds check number " + std::string(c.next) +
                              ", the next number in the settings: the last booking was cut off "
                              "before the number was advanced.\r\nCheck the register and the "
                              "balance, correct the next number, then print again.")
          << c.what;
    }
  }
  EXPECT_FALSE(bookingCheck(TempFolder() / "Missing.dat", "1001", "Check"));
}
