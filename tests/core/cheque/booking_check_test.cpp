/*
 * Tests bookingCheck, which reads a register file and compares the next cheque number with the
 * number on the last record that carries one. When the two are equal it returns a message telling
 * that a booking was cut off; otherwise it returns nothing. Voids count as numbered records, while
 * deposits and manual records do not. Numbers that stay the same, "0" and text, never raise the
 * message. The long cases put the last cheque far from the end, so the register must be scanned
 * backwards across many lines. Line ends may be CR, LF or CRLF, and a UTF-8 byte-order mark is
 * ignored.
 */
#include "core/cheque/booking_check.h"

#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using qm::cheque::bookingCheck;
using qm::test::TempFolder;

namespace {
// Joins `times` copies of `text`, for building long registers.
std::string repeated(const std::string &text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i)
    out += text;
  return out;
}
} // namespace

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
      // The register is read from its end: lines are found as its own reader finds them.
      {"a lone CR and a bare LF end lines too",
       "\"1000\",\"\",\"A\",\"\",\"$ 1\"\r\"1001\",\"\",\"B\",\"\",\"$ 1\"\n\r\n  \r\n", "1001",
       true},
      {"a last line without its line end", cheque1001 + "\"1002\",\"\",\"B\",\"\",\"$ 1\"", "1002",
       true},
      {"the last cheque far back, behind blocks of deposits and blank lines",
       cheque1001 + repeated(deposit, 500) + repeated("   \r\n", 3000), "1001", true},
      {"a cheque before the last one, blocks back",
       repeated(cheque1001, 300) + "\"1002\",\"\",\"B\",\"\",\"$ 1\"\r\n" + repeated(deposit, 300),
       "1001", false},
      {"Windows-1252 text in the line", "\"1001\",\"\",\"Caf\xe9\",\"\",\"$ 1\"\r\n", "1001", true},
      {"a UTF-8 register: its byte-order mark is not part of the first line",
       "\xEF\xBB\xBF\"1001\",\"\",\"Łukasz\",\"\",\"$ 1\"\r\n", "1001", true},
  };
  // Each case gets its own folder, so no register is left over from another case.
  for (const auto &c : cases) {
    TempFolder data;
    data.write("Register1.dat", c.registerBytes);
    // The last argument is the word used for a cheque in the message, as its text shows.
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
  // A register file that does not exist gives no message.
  EXPECT_FALSE(bookingCheck(TempFolder() / "Missing.dat", "1001", "Check"));
}

// Another copy of the program books a cheque between two checks: the second one sees it.
TEST(BookingCheck, SeesTheRegisterAsItIsOnTheDiskNow) {
  TempFolder data;
  data.write("Register1.dat", "\"1001\",\"Dec 13, 2026\",\"Acme\",\"rent\",\"$ 12.34\"\r\n");
  // The register is read again on each call: the line added between the two checks makes the
  // second one refuse.
  EXPECT_FALSE(bookingCheck(data / "Register1.dat", "1002", "Check"));
  data.write("Register1.dat", "\"1001\",\"Dec 13, 2026\",\"Acme\",\"rent\",\"$ 12.34\"\r\n"
                              "\"1002\",\"Dec 13, 2026\",\"Bolt\",\"\",\"$ 1.00\"\r\n");
  EXPECT_TRUE(bookingCheck(data / "Register1.dat", "1002", "Check"));
}
