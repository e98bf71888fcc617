/*
 * Tests how extractCheques turns the text of a text-only print capture into cheques, judged by the
 * outcome and the cheque table it returns. As the cases show, a date line using the given
 * separator starts each group, a line with asterisks after it becomes the payee line, and the last
 * remaining line before the next date becomes the memo. The capture and cheque helpers build CR LF
 * text line by line, so each case can be written as the print would lay it out. Further cases
 * cover refusals with a named outcome, the cut at 99 cheques, the tagged working lines, the user
 * messages, and raw bytes decoded through captureText and readCapture.
 */
#include "core/io/cp1252.h"
#include "core/qmp/extraction.h"
#include "core/qmp/working_files.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace qm::qmp {
namespace {

using Outcome = ExtractionOutcome;

// Appends CR LF after every line, the last included, so {"a", "b"} gives "a\r\nb\r\n" and an empty
// list gives an empty string.
std::string capture(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto &line : lines)
    text += line + "\r\n";
  return text;
}

// One cheque as a text-only print lays it out, with what follows the amount in words.
std::string cheque(const std::string &date, const std::string &payeeLine,
                   std::initializer_list<std::string> after) {
  // The fixed part is a form feed, the date indented by eight spaces, an empty line, the payee
  // line, the amount in words and an empty line; the words line is never taken as the memo, as the
  // "words last" case shows.
  std::string text = capture({"\f", "        " + date, "", "    " + payeeLine,
                              "    Ten and 00/100*************************", ""});
  // The extra lines get the same four-space indent, so an expected memo without it shows that
  // leading spaces are trimmed while inner ones stay.
  for (const auto &line : after)
    text += "    " + line + "\r\n";
  return text;
}

TEST(QmpExtraction, ReadsThreeChequesOfARealCapture) {
  // The fixture holds Windows-1252 bytes, and extractCheques is given UTF-8, so the accented payee
  // below only matches after this conversion.
  const auto text = io::cp1252ToUtf8(test::fixture("qmp_three_cheques.prn"));
  // The second argument is the separator a date line must use; a date written with another one is
  // not read as a date.
  const auto result = extractCheques(text, "/");
  ASSERT_EQ(result.outcome, Outcome::Ok);
  ASSERT_EQ(result.table.cheques.size(), 3u);
  // groupsRead counts the date-led groups, and it equals the cheque count here because three
  // groups stay below the 99 kept.
  EXPECT_EQ(result.table.groupsRead, 3u);
  const std::vector<CapturedCheque> expected = {
      {"12/01/2026", "Acme Hardware Supply ****************************   ***1,234.56",
       "Invoice 4471"},
      {"12/2/2026", "Jos\u00e9 O'Neil \"The Gardener\" ***********************   ***75.00",
       "Lawn care, November"},
      // "water dept" is a part of the payee line, so it is no memo.
      {"12/03/26", "City Water Dept **********************************   ***42.10", ""},
  };
  // The dates are kept as written, so 12/2/2026 and 12/03/26 come back unchanged and are not
  // brought to one form.
  EXPECT_EQ(result.table.cheques, expected);
}

TEST(QmpExtraction, TakesTheLastLineBeforeTheNextDateAsTheMemo) {
  struct Case {
    const char *what;
    std::initializer_list<std::string> after;
    std::string payeeLine;
    std::string memo;
  };
  // Traced: "address lines" keep Springfield, the last line; "bob" and "josé" are dropped because
  // they match part of the payee line ignoring case, accents included; a line equal to the whole
  // payee line is kept; lines of N/A vanish and an n/A inside a line is cut out, leaving both
  // spaces around it.
  const Case cases[] = {
      {"words last: no memo", {}, "Bob ***10.00", ""},
      {"address lines, no memo",
       {"Bob Jones", "1 Elm Road", "Springfield"},
       "Bob ***10.00",
       "Springfield"},
      {"memo after the address", {"1 Elm Road", "Rent May"}, "Bob ***10.00", "Rent May"},
      {"memo repeats part of the payee line", {"bob"}, "Bob Jones ***10.00", ""},
      {"the same in other letters", {"josé"}, "JOSÉ NÚÑEZ ***10.00", ""},
      {"memo is the whole payee line",
       {"BOB JONES ***10.00"},
       "Bob Jones ***10.00",
       "BOB JONES ***10.00"},
      {"N/A lines vanish", {"Rent May", "N/A", "n/a  "}, "Bob ***10.00", "Rent May"},
      {"N/A inside a line goes", {"Rent n/A May"}, "Bob ***10.00", "Rent  May"},
      {"memo with asterisks and a point",
       {"*** Order 12.5 ***"},
       "Bob ***10.00",
       "*** Order 12.5 ***"},
  };
  for (const auto &c : cases) {
    // The cheque under test comes last: a memo with a point and asterisks would hide the
    // date line of a cheque after it.
    const auto text = cheque("03/04/2026", "First ***1.00", {"First memo"}) +
                      cheque("03/05/2026", c.payeeLine, c.after);
    const auto result = extractCheques(text, "/");
    // The case name is streamed into each failure, as one loop runs every case.
    ASSERT_EQ(result.outcome, Outcome::Ok) << c.what;
    ASSERT_EQ(result.table.cheques.size(), 2u) << c.what;
    EXPECT_EQ(result.table.cheques[0].memo, "First memo") << c.what;
    EXPECT_EQ(result.table.cheques[1].payeeLine, c.payeeLine) << c.what;
    EXPECT_EQ(result.table.cheques[1].memo, c.memo) << c.what;
  }
}

TEST(QmpExtraction, RefusesCapturesThatDoNotMakeCheques) {
  struct Case {
    const char *what;
    std::string text;
    Outcome outcome;
  };
  // An empty line or an N/A line between two dates gives IncompleteCheques rather than
  // DateLinesInARow, so only date lines that follow each other directly make that outcome.
  const Case cases[] = {
      {"two date lines in a row", capture({"01/02/2026", "01/03/2026", "Bob ***1.00"}),
       Outcome::DateLinesInARow},
      // An empty line parts two date lines, but they still make no cheque of the first.
      {"an empty line between two dates", capture({"01/02/2026", "", "01/03/2026", "Bob ***1.00"}),
       Outcome::IncompleteCheques},
      {"a line of N/A between two dates",
       capture({"01/02/2026", "N/A", "01/03/2026", "Bob ***1.00"}), Outcome::IncompleteCheques},
      {"a memo with a point and asterisks before the next date",
       capture({"01/02/2026", "Bob ***1.00", "*Rent 1.5*", "01/03/2026", "Ann ***2.00", "Rent"}),
       Outcome::IncompleteCheques},
      {"no date line at all", capture({"Bob ***1.00", "One and 00/100***", "Rent"}),
       Outcome::NoChequeFound},
      {"a date written with another separator", capture({"01-02-2026", "Bob ***1.00", "Rent"}),
       Outcome::NoChequeFound},
      {"text before the first date line",
       capture({"Statement", "01/02/2026", "Bob ***1.00", "Rent"}), Outcome::NoChequeFound},
      {"an empty capture", "", Outcome::NoChequeFound},
      {"a payee line without asterisks (wallet style)",
       capture({"01/02/2026", "Bob Jones", "1 Elm Road", "Rent"}), Outcome::IncorrectCheckFormat},
      {"a date line right after a payee line",
       capture({"01/02/2026", "Bob ***1.00", "01/03/2026", "Ann ***2.00", "Rent"}),
       Outcome::IncompleteCheques},
      {"a capture that ends with its date line",
       capture({"01/02/2026", "Bob ***1.00", "Rent", "01/03/2026"}), Outcome::IncompleteCheques},
  };
  // Every refusal also leaves the cheque list empty: none of the groups that did read is kept.
  for (const auto &c : cases) {
    const auto result = extractCheques(c.text, "/");
    EXPECT_EQ(result.outcome, c.outcome) << c.what;
    EXPECT_TRUE(result.table.cheques.empty()) << c.what;
  }
}

TEST(QmpExtraction, KeepsTheFirst99Of120Cheques) {
  std::string text;
  for (int i = 1; i <= 120; ++i)
    text += cheque("01/02/2026", "Payee " + std::to_string(i) + " ***" + std::to_string(i) + ".00",
                   {"Memo " + std::to_string(i)});
  const auto result = extractCheques(text, "/");
  ASSERT_EQ(result.outcome, Outcome::Ok);
  // All 120 groups are counted while only 99 cheques are kept, and truncated() reports the cut.
  EXPECT_EQ(result.table.groupsRead, 120u);
  EXPECT_TRUE(result.truncated());
  ASSERT_EQ(result.table.cheques.size(), 99u);
  // The last cheque kept is the 99th in capture order, so the cut keeps the first cheques and
  // drops the rest.
  EXPECT_EQ(result.table.cheques.back().memo, "Memo 99");
  // Given "Cheque", the notice says "cheques": the word comes in lower case and plural.
  EXPECT_EQ(truncationNotice("Cheque").text,
            "More than 99 cheques detected. Only the first 99 will be printed.");
  EXPECT_EQ(truncationNotice("Cheque").title, "QMP");
}

TEST(QmpExtraction, ReadsDatesWrittenWithAPoint) {
  // The date tag holds an asterisk; it must not make a dotted date look like a payee line.
  const auto text = capture({"13.12.2026", "Bob ***1.50", "One and 50/100****", "Rent"});
  const auto result = extractCheques(text, ".");
  ASSERT_EQ(result.outcome, Outcome::Ok);
  ASSERT_EQ(result.table.cheques.size(), 1u);
  EXPECT_EQ(result.table.cheques[0], (CapturedCheque{"13.12.2026", "Bob ***1.50", "Rent"}));
}

TEST(QmpExtraction, WorkingLinesCarryTheTags) {
  const auto result =
      extractCheques(capture({"01/02/2026", "Bob ***1.00", "Words***", "Rent"}), "/");
  // cleanedLines keeps every line and tags only the date; taggedLines keeps just the lines that
  // took a role, each with its role tag, so the words line Words*** is absent from it.
  EXPECT_EQ(result.cleanedLines,
            (std::vector<std::string>{"01/02/2026#*/date\\*#", "Bob ***1.00", "Words***", "Rent"}));
  EXPECT_EQ(result.taggedLines,
            (std::vector<std::string>{"01/02/2026#*/date\\*#", "Bob ***1.00#*/payee\\*#",
                                      "Rent#*/memo\\*#"}));
}

TEST(QmpExtraction, OutcomeMessagesReadAsTheUserSeesThem) {
  const auto dates = outcomeMessage(Outcome::DateLinesInARow, "Check");
  EXPECT_EQ(dates.text,
            "Invalid memo format detected --> Date format.     \r\nPrinting terminated.");
  EXPECT_EQ(dates.title, " QMP Error");
  EXPECT_EQ(dates.icon, app::MsgIcon::Exclamation);
  EXPECT_EQ(outcomeMessage(Outcome::WorkingFileMissing, "Check").text,
            "File Fileport.tmz not found.\r\nPrinting aborted.");
  EXPECT_EQ(outcomeMessage(Outcome::NoChequeFound, "Cheque").text,
            "No cheque found in the capture: it has to start with a date line.     \r\n"
            "Printing terminated.");
  const auto format = outcomeMessage(Outcome::IncorrectCheckFormat, "Check");
  // The comparison is exact, so the spacing of the message must stay as it is.
  EXPECT_EQ(format.text,
            "An error has occured in Procedure: QMP / ReadData     \r\n"
            "Description: Incorrect check format detected:  Either the stub or the payee address "
            "is being sent.   \r\nUse 'standard' NOT 'wallet' in Quicken/Money/QB check setup.   "
            "\r\nFor more on Payee Addresses refer to QMP setup in the Help file or QMP.htm.     ");
  EXPECT_EQ(format.title, "Quillmark");
}

} // namespace
} // namespace qm::qmp

namespace qm::qmp {
namespace {

TEST(QmpCaptureText, EncodingsReadAlikeAndPrinterLanguagesAreRefused) {
  struct Case {
    const char *name;
    std::string bytes;
  };
  // The three cases hold the same text as Windows-1252 with CR LF, UTF-8 with LF, and UTF-8 after
  // a byte-order mark; captureText must bring all of them to one UTF-8 text.
  const Case texts[] = {
      {"Windows-1252, CR LF", "01/02/2026\r\nJos\xE9 ***1.00\r\nOne***\r\nCaf\xE9\r\n"},
      {"UTF-8, LF", "01/02/2026\nJos\xC3\xA9 ***1.00\nOne***\nCaf\xC3\xA9\n"},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF"
                                       "01/02/2026\nJos\xC3\xA9 ***1.00\nOne***\nCaf\xC3\xA9\n"},
  };
  for (const auto &c : texts) {
    const auto text = captureText(c.bytes);
    ASSERT_TRUE(text) << c.name;
    const auto result = extractCheques(*text, "/");
    ASSERT_EQ(result.outcome, ExtractionOutcome::Ok) << c.name;
    EXPECT_EQ(result.table.cheques[0],
              (CapturedCheque{"01/02/2026", "Jos\u00e9 ***1.00", "Caf\u00e9"}))
        << c.name;
  }
  // Printer-language jobs give no text at all, rather than text that would then fail to make
  // cheques.
  for (const char *job : {"%PDF-1.4\n%\xE2\xE3\xCF\xD3\n", "%!PS-Adobe-3.0\n", "\x04%!PS\n"})
    EXPECT_EQ(captureText(job), std::nullopt) << job;

  test::TempFolder data;
  data.write("job.prn", "%PDF-1.7\n1 0 obj\n");
  std::string error;
  // readCapture returns a result for such a file rather than an empty optional, with the outcome
  // NotText, and that outcome's message points the user to text-only printing.
  const auto refused = readCapture(data / "job.prn", data.path(), "/", &error);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->outcome, ExtractionOutcome::NotText);
  EXPECT_NE(outcomeMessage(refused->outcome, "Check").text.find("text-only"), std::string::npos);
}

} // namespace
} // namespace qm::qmp
