#include "core/session/batch_print.h"
#include "core/session/sheet_run.h"

#include "core/app/account_extras.h"
#include "core/session/account_session.h"

#include "tests/support/home_session.h"
#include "tests/support/recording_printers.h"

#include <gtest/gtest.h>

using namespace qm;
using batch::BatchEntry;
using cheque::PrintOutcome;
using layout::SheetPlace;

namespace {

constexpr long kBand = 15840 / 3; // a third of a letter page, in twips

class SheetRunTest : public test::HomeSessionTest {
protected:
  test::RecordingPrinters printers{test::RecordingPrinter::kPortrait,
                                   {{"Print to PDF", "PDF", "", true}}};

  // "Home" on three-up stock, from cheque 1001 with 2,000.00; `extras` adds to the sheet keys.
  void open(bool skipConfirmation, const std::string &extras = "") {
    addHome(
        {{"NextCheck", "1001"}, {"PrinterDialog", "0"}, {"NoConf", skipConfirmation ? "1" : "0"}});
    folder.write("Extras1.ini", "sheet.cheques=3\n" + extras);
    startHome(printers.factory());
    openHome();
  }

  static std::vector<BatchEntry> payees(int count) {
    std::vector<BatchEntry> entries;
    for (int i = 1; i <= count; ++i)
      entries.push_back({true, "Payee " + std::to_string(i), "", "$ " + std::to_string(i) + ".00"});
    return entries;
  }

  // Where each payee was drawn, in the order drawn.
  std::vector<std::pair<std::string, test::DrawCall>> payeesDrawn() const {
    std::vector<std::pair<std::string, test::DrawCall>> drawn;
    for (const auto &call : printers.surface.calls)
      if (call.kind == "text" && call.text.starts_with("Payee "))
        drawn.emplace_back(call.text.substr(0, call.text.find_last_not_of(' ') + 1), call);
    return drawn;
  }

  std::string nextPlace() {
    return app::AccountExtras::read(folder.path() / "Extras1.ini").text("sheet.next");
  }
};

} // namespace

TEST_F(SheetRunTest, ABatchOfSevenFillsThreeSheetsAndBooksEachChequeOnceInOrder) {
  open(true);
  std::vector<session::BatchChequeResult> results;
  const auto summary = session::printMarked(
      *session, payees(7), [&](const auto &r) { results.push_back(r); }, false);

  ASSERT_TRUE(summary);
  EXPECT_EQ(*summary, (session::BatchSummary{7, 0, 0}));
  // One upright document a sheet, named after the numbers on it.
  ASSERT_EQ(printers.jobs.size(), 3u);
  EXPECT_EQ(printers.jobs[0].chequeNumber, "1001-1003");
  EXPECT_EQ(printers.jobs[2].chequeNumber, "1007");
  EXPECT_EQ(printers.jobs[0].orientation, app::Orientation::Portrait);

  const auto drawn = payeesDrawn();
  ASSERT_EQ(drawn.size(), 7u);
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].first, "Payee " + std::to_string(i + 1));
    // Down the bands of each sheet, all at one distance across.
    EXPECT_EQ(drawn[i].second.y1 - drawn[i % 3 == 0 ? i : i - i % 3].second.y1,
              static_cast<long>(i % 3) * kBand);
    EXPECT_EQ(drawn[i].second.x1, drawn[0].second.x1);
  }

  std::string expected;
  for (int i = 1; i <= 7; ++i) {
    expected += "\"" + std::to_string(1000 + i) + "\",\"Dec 13, 2026\",\"Payee " +
                std::to_string(i) + "\",\"\",\"$ " + std::to_string(i) + ".00\"\r\n";
    EXPECT_EQ(results[i - 1].number, std::to_string(1000 + i));
  }
  EXPECT_EQ(folder.read("Register1.dat"), expected);
  EXPECT_EQ(session->balance()->current, "1,972.00");
  EXPECT_EQ(session->entry().nextNumber, "1008");
  // The last sheet's middle and bottom are still free.
  EXPECT_EQ(nextPlace(), "middle");
}

// Each cheque of a printed sheet is asked about in turn and keeps the number of its place:
// one left unbooked does not shift the numbers of the others.
TEST_F(SheetRunTest, EachChequeOfASheetIsAskedAboutAndBookedUnderItsOwnNumber) {
  open(false);
  prompter.answers = {app::MsgAnswer::Yes,    // go on
                      app::MsgAnswer::Cancel, // Payee 1: not decided, nothing booked
                      app::MsgAnswer::No,     // Payee 2: misprinted
                      app::MsgAnswer::Yes};   // Payee 3: printed
  std::vector<session::BatchChequeResult> results;
  const auto summary = session::printMarked(
      *session, payees(3), [&](const auto &r) { results.push_back(r); }, false);

  ASSERT_TRUE(summary);
  EXPECT_EQ(*summary, (session::BatchSummary{1, 1, 1}));
  EXPECT_EQ(printers.jobs.size(), 1u);
  // Asked in print order, each with the number of its place.
  std::vector<std::string> asked;
  for (const auto &m : prompter.messages)
    if (m.buttons == app::MsgButtons::YesNoCancel)
      asked.push_back(m.text.substr(m.text.rfind("Number:")));
  EXPECT_EQ(asked, (std::vector<std::string>{"Number: 1001 ", "Number: 1002 ", "Number: 1003 "}));
  EXPECT_EQ(folder.read("Register1.dat"),
            "\"1002\",\"Dec 13, 2026\",\"**VOID** (Misprinted)\",\"**VOID**\",\"**VOID**\"\r\n"
            "\"1003\",\"Dec 13, 2026\",\"Payee 3\",\"\",\"$ 3.00\"\r\n");
  EXPECT_EQ(results[0].number, "");
  EXPECT_EQ(results[2].number, "1003");
  EXPECT_EQ(session->entry().nextNumber, "1004");
  EXPECT_EQ(nextPlace(), "top");
}

TEST_F(SheetRunTest, ASheetThatDidNotPrintBooksNone) {
  open(true);
  printers.failOpen = "out of paper";
  const auto summary = session::printMarked(*session, payees(2), {}, false);
  ASSERT_TRUE(summary);
  EXPECT_EQ(*summary, (session::BatchSummary{0, 0, 2}));
  EXPECT_EQ(folder.read("Register1.dat"), "");
  EXPECT_EQ(session->balance()->current, "2,000.00");
  EXPECT_EQ(session->entry().nextNumber, "1001");
  EXPECT_NE(folder.read("Extras1.ini").find("sheet.cheques=3"), std::string::npos);
  EXPECT_EQ(nextPlace(), "");
}

// A refused entry takes no place, and the results are told in list order.
TEST_F(SheetRunTest, ARefusedEntryTakesNoPlaceOnTheSheet) {
  open(true, "sheet.next=middle\n");
  std::vector<BatchEntry> entries = payees(3);
  entries.insert(entries.begin() + 1, {true, "Zero Ltd", "", "$ 0.00"});
  std::vector<std::string> told;
  const auto summary = session::printMarked(
      *session, entries, [&](const auto &r) { told.push_back(r.payee); }, false);
  ASSERT_TRUE(summary);
  EXPECT_EQ(*summary, (session::BatchSummary{3, 0, 1}));
  EXPECT_EQ(told, (std::vector<std::string>{"Payee 1", "Zero Ltd", "Payee 2", "Payee 3"}));
  // From the middle of a half-used sheet: Payee 1 and 2 finish it, Payee 3 starts the next.
  ASSERT_EQ(printers.jobs.size(), 2u);
  const auto drawn = payeesDrawn();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[1].second.y1 - drawn[0].second.y1, kBand);
  EXPECT_EQ(drawn[0].second.y1 - drawn[2].second.y1, kBand);
  EXPECT_EQ(nextPlace(), "middle");
}

TEST_F(SheetRunTest, ASingleChequeTakesTheNextFreePlaceOrThePickedOne) {
  open(true);
  const auto printOne = [&](const std::string &payee) {
    session->fillCheque({payee, "", "5.00", std::nullopt});
    return session->print();
  };
  EXPECT_EQ(printOne("Payee 1"), PrintOutcome::Printed);
  EXPECT_EQ(session->sheet().nextPlace(), SheetPlace::Middle);
  session->sheet().pick(SheetPlace::Bottom);
  EXPECT_EQ(printOne("Payee 2"), PrintOutcome::Printed);
  // The pick served one cheque; the next free place follows it.
  EXPECT_EQ(session->sheet().nextPlace(), SheetPlace::Top);
  EXPECT_EQ(nextPlace(), "top");
  // A cheque not booked leaves the place free.
  session->fillCheque({"Payee 3", "", "0.00", std::nullopt});
  EXPECT_EQ(session->print(), PrintOutcome::NothingBooked);
  EXPECT_EQ(session->sheet().nextPlace(), SheetPlace::Top);

  const auto drawn = payeesDrawn();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[1].second.y1 - drawn[0].second.y1, 2 * kBand);
  EXPECT_EQ(printers.jobs[0].orientation, app::Orientation::Portrait);
}
