/*
 * Runs session::printMarked on a session opened on account "Home" and checks the booked results.
 * Each test first calls open(), which writes the account's settings, starts the session, hooks a
 * QmpWatch to it, opens the account and then clears the recorded watch states, so only the batch's
 * own changes are seen. The scripted prompter's answers are used in the order the batch asks its
 * questions. Results are read from the per-cheque callback, the returned summary, the prompter's
 * messages, the register file, the balance and the next number.
 */
#include "core/session/batch_print.h"

#include "core/batch/messages.h"
#include "core/session/account_session.h"

#include "tests/support/home_session.h"
#include "tests/support/recording_printers.h"

#include <gtest/gtest.h>

using namespace qm;
using batch::BatchEntry;

namespace {

// Records the session's QMP watch state at each change notice; session must be set before any
// notice arrives, since qmpWatchChanged dereferences it.
struct QmpWatch : session::SessionListener {
  const session::AccountSession *session = nullptr;
  std::vector<bool> timer;
  void qmpWatchChanged() override { timer.push_back(session->qmpWatchOn()); }
};

class BatchPrint : public test::HomeSessionTest {
protected:
  QmpWatch display;
  // "Print to PDF" alone, the default; every job draws on one recording page.
  test::RecordingPrinters printers{test::RecordingPrinter::kLandscape,
                                   {{"Print to PDF", "PDF", "", true}}};

  // Account 1 "Home" prints on the default printer, starts at cheque 1001 with 2,000.00.
  void open(bool skipConfirmation) {
    // UseQMP is on, so the batch has a running watch to pause; NoConf follows the argument.
    addHome({{"NextCheck", "1001"},
             {"PrinterDialog", "0"},
             {"UseQMP", "1"},
             {"NoConf", skipConfirmation ? "1" : "0"}});
    startHome(printers.factory());
    display.session = session.get();
    session->addListener(&display);
    openHome();
    // The timer is cleared after opening, so it holds only the changes made while the batch runs.
    display.timer.clear();
  }
};

} // namespace

TEST_F(BatchPrint, PrintsTheMarkedEntriesThroughTheSingleChequeFlow) {
  open(false);
  // Five entries with four marked: "Not Me" gets no question, no callback and no count.
  const std::vector<BatchEntry> entries = {{true, "Acme", "Rent", "$ 250"},
                                           {true, "Zero Ltd", "", "$ 0.00"},
                                           {false, "Not Me", "", "$ 5.00"},
                                           {true, "Cole", "Acct 7", " 1234.5"},
                                           {true, "Dane", "", "$ 8.00"}};
  // Go on; Acme printed; the zero amount is refused; Cole misprinted; Dane cancelled.
  prompter.answers = {app::MsgAnswer::Yes, app::MsgAnswer::Yes, app::MsgAnswer::Ok,
                      app::MsgAnswer::No, app::MsgAnswer::Cancel};
  // The callback runs once for each marked entry, which gives four results.
  std::vector<session::BatchChequeResult> results;
  const auto summary =
      session::printMarked(*session, entries, [&](const auto &r) { results.push_back(r); });

  ASSERT_TRUE(summary);
  // Printed 1 (Acme), misprinted 1 (Cole), skipped 2 (the zero amount, and Dane, who was
  // cancelled).
  EXPECT_EQ(*summary, (session::BatchSummary{1, 1, 2}));
  ASSERT_EQ(results.size(), 4u);
  EXPECT_EQ(results[0].amount, "250.00"); // formatted as the amount box formats it
  EXPECT_EQ(results[0].number, "1001");
  EXPECT_EQ(results[1].outcome, cheque::PrintOutcome::NothingBooked);
  EXPECT_EQ(results[2].amount, "1,234.50");
  EXPECT_EQ(results[2].outcome, cheque::PrintOutcome::Misprinted);
  // Dane was cancelled before any number was given.
  EXPECT_EQ(results[3].number, "");
  // The misprint uses 1002 for a void row; the refused and cancelled entries book nothing.
  EXPECT_EQ(folder.read("Register1.dat"),
            "\"1001\",\"Dec 13, 2026\",\"Acme\",\"Rent\",\"$ 250.00\"\r\n"
            "\"1002\",\"Dec 13, 2026\",\"**VOID** (Misprinted)\",\"**VOID**\",\"**VOID**\"\r\n");
  // 2,000.00 less Acme's 250.00: the void row leaves the balance as it was.
  EXPECT_EQ(session->balance()->current, "1,750.00");

  std::vector<std::string> texts;
  for (const auto &m : prompter.messages)
    texts.push_back(m.text);
  EXPECT_EQ(texts.front(), std::string(batch::msg::kReadyToPrint));
  // Message 2 comes after the opening question and Acme's question, so it is the refusal of the
  // zero amount.
  EXPECT_NE(texts.at(2).find("for the amount of $ 0.00"), std::string::npos);
  EXPECT_EQ(texts.back(),
            "Batch printing finished.    \r\nPrinted: 1\r\nMisprinted: 1\r\nSkipped: 2");
  // The QMP watch waited while the batch ran and goes on as the settings have it.
  EXPECT_EQ(display.timer, (std::vector<bool>{false, true}));
}

TEST_F(BatchPrint, AnAmountThatIsNoAmountIsPassedAndNamed) {
  open(true);
  // The amount box would make these 12,345.00 and 12.30.
  const std::vector<BatchEntry> entries = {{true, "Acme", "", "$ 12,34,5"},
                                           {true, "Bolt", "", "12.3.4"},
                                           {true, "Cole", "", "$ 1,234.50"}};
  // Both malformed amounts are skipped with a message naming the payee and the text as typed. Only
  // Cole is booked, and Cole takes 1001 because neither refused entry used a number.
  const auto summary = session::printMarked(*session, entries, {}, false);
  ASSERT_TRUE(summary);
  EXPECT_EQ(*summary, (session::BatchSummary{1, 0, 2}));
  // With NoConf on, Cole's cheque adds no question, which leaves three messages.
  ASSERT_EQ(prompter.messages.size(), 3u);
  EXPECT_EQ(prompter.messages[1].text, "Acme: \"$ 12,34,5\" is not an amount.");
  EXPECT_EQ(prompter.messages[2].text, "Bolt: \"12.3.4\" is not an amount.");
  EXPECT_EQ(folder.read("Register1.dat"),
            "\"1001\",\"Dec 13, 2026\",\"Cole\",\"\",\"$ 1,234.50\"\r\n");
}

TEST_F(BatchPrint, AnythingButYesPrintsNothing) {
  open(true);
  // Any answer but Yes to the opening question returns an empty result, shows only that one
  // question and books nothing.
  prompter.answers = {app::MsgAnswer::No};
  EXPECT_FALSE(session::printMarked(*session, {{true, "Acme", "", "$ 5.00"}}));
  EXPECT_EQ(prompter.messages.size(), 1u);
  EXPECT_EQ(folder.read("Register1.dat"), "");
}

TEST_F(BatchPrint, SkippingConfirmationBooksEveryMarkedEntryWithConsecutiveNumbers) {
  open(true);
  std::vector<BatchEntry> entries;
  for (int i = 1; i <= 25; ++i)
    entries.push_back({true, "Payee " + std::to_string(i), "", "$ " + std::to_string(i) + ".25"});
  // Twenty-five marked entries with no questions asked take 1001 through 1025 in order.
  const auto summary = session::printMarked(*session, entries, {}, false);
  ASSERT_TRUE(summary);
  EXPECT_EQ(summary->printed, 25);

  std::string expected;
  for (int i = 1; i <= 25; ++i)
    expected += "\"" + std::to_string(1000 + i) + "\",\"Dec 13, 2026\",\"Payee " +
                std::to_string(i) + "\",\"\",\"$ " + std::to_string(i) + ".25\"\r\n";
  EXPECT_EQ(folder.read("Register1.dat"), expected);
  // 2,000.00 less 1 + 2 + ... + 25 and 25 quarters.
  EXPECT_EQ(session->balance()->current, "1,668.75");
  EXPECT_EQ(session->entry().nextNumber, "1026");
  // The next number, 1026, is kept both by the session and in Default1.dat, in the spaced form the
  // test looks for.
  EXPECT_NE(folder.read("Default1.dat").find("NextCheck=1 0 2 6"), std::string::npos);
}

// The program ending while a batch prints: the cheque under way is finished, no other one is
// printed, and the rest count as skipped.
TEST_F(BatchPrint, AStopRequestEndsTheRunAfterTheChequeUnderWay) {
  open(true);
  std::vector<BatchEntry> entries(5, {true, "Acme", "", "$ 5.00"});
  int done = 0;
  // The stop check turns true once the callback has run twice, so only 1001 and 1002 are booked
  // and the other three entries count as skipped.
  const auto summary = session::printMarked(
      *session, entries, [&](const auto &) { ++done; }, false, [&] { return done == 2; });
  ASSERT_TRUE(summary);
  EXPECT_EQ(*summary, (session::BatchSummary{2, 0, 3}));
  EXPECT_EQ(session->entry().nextNumber, "1003");
}
