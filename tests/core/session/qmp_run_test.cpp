#include "core/session/qmp_run.h"

#include "core/session/account_session.h"

#include "tests/support/home_account.h"
#include "tests/support/recording_printers.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

using namespace qm;
using app::MsgAnswer;
using session::QmpFate;

namespace {

const qmp::CapturedCheque kAcme{"12/01/2026", "Acme ***1,234.56", "Invoice 4471"};
const qmp::CapturedCheque kCole{"12/02/2026", "Cole ***75.00", ""};
const qmp::CapturedCheque kDane{"12/03/2026", "Dane ***42.10", "Water"};

std::string line(const char *number, const char *date, const char *payee, const char *memo,
                 const char *amount) {
  return "\"" + std::string(number) + "\",\"" + date + "\",\"" + payee + "\",\"" + memo + "\",\"" +
         amount + "\"\r\n";
}
std::string voided(const char *number, const char *date) {
  return line(number, date, "**VOID** (Misprinted)", "**VOID**", "**VOID**");
}

// Account 1 "Home" at cheque 1001, printing on the default printer without asking, the
// captured date on the cheques; `more` settings over that, `extras` its extras file.
struct Home {
  explicit Home(const test::SettingValues &more = {}, const std::string &extras = "") {
    test::SettingValues values = {{"NextCheck", "1001"}, {"PrinterDialog", "0"},
                                  {"UseQMP", "1"},       {"QMPDate", "1"},
                                  {"NoConf", "0"},       {"AddQMPpToPL", "0"}};
    values.insert(values.end(), more.begin(), more.end());
    test::addHomeAccount(folder, prompter, values);
    folder.write("Balance1.dat", "Balance=2,000.00\r\n");
    if (!extras.empty())
      folder.write("Extras1.ini", extras);
    session = test::startSession(folder, clock, prompter, printers.factory());
    test::openHome(*session);
    prompter.messages.clear();
  }
  std::string registerText() const { return folder.read("Register1.dat"); }

  test::TempFolder folder;
  test::ScriptedPrompter prompter;
  app::FixedClock clock{app::CivilDate{2026, 12, 13}};
  test::RecordingPrinters printers{test::RecordingPrinter::kLandscape,
                                   {{"Print to PDF", "PDF", "", true}}};
  std::unique_ptr<session::AccountSession> session;
};

// Each row drives a run of the same three cheques by the window's buttons ('s' start, 'n'
// Print next, 'r' Reprint, 'c' Cancel/Close) with the answers the user gives (confirmation:
// Yes printed, No misprinted, Cancel nothing booked; questions Yes/No), and says what the
// register holds, the next number and which cheques are still owed.
TEST(QmpRun, RunsBookWhatWasPrintedAndOweTheRest) {
  struct Case {
    const char *name;
    const char *actions;
    std::vector<MsgAnswer> answers;
    std::string register_;
    const char *nextNumber;
    std::vector<std::size_t> owed;
    bool finished;
  };
  using enum MsgAnswer;
  const std::string acme = line("1001", "Dec 1, 2026", "Acme  <qmp>", "Invoice 4471", "$ 1,234.56");
  const Case cases[] = {
      {"all printed",
       "snn",
       {Yes, Yes, Yes},
       acme + line("1002", "Dec 2, 2026", "Cole  <qmp>", "", "$ 75.00") +
           line("1003", "Dec 3, 2026", "Dane  <qmp>", "Water", "$ 42.10"),
       "1004",
       {},
       true},
      {"misprint, then reprint under the next number",
       "srnn",
       {No, Yes, Yes, Yes},
       voided("1001", "Dec 1, 2026") +
           line("1002", "Dec 1, 2026", "Acme  <qmp>", "Invoice 4471", "$ 1,234.56") +
           line("1003", "Dec 2, 2026", "Cole  <qmp>", "", "$ 75.00") +
           line("1004", "Dec 3, 2026", "Dane  <qmp>", "Water", "$ 42.10"),
       "1005",
       {},
       true},
      // The last cheque booked nothing: the window stays on it instead of closing.
      {"last cheque cancelled in the confirmation",
       "snn",
       {Yes, Yes, Cancel},
       acme + line("1002", "Dec 2, 2026", "Cole  <qmp>", "", "$ 75.00"),
       "1003",
       {2},
       false},
      // "Print next" after a misprint skips the cheque only when the user says so.
      {"misprint skipped on purpose",
       "snn",
       {No, Yes, Yes, Yes},
       voided("1001", "Dec 1, 2026") + line("1002", "Dec 2, 2026", "Cole  <qmp>", "", "$ 75.00") +
           line("1003", "Dec 3, 2026", "Dane  <qmp>", "Water", "$ 42.10"),
       "1004",
       {},
       true},
      {"misprint not skipped",
       "sn",
       {No, No},
       voided("1001", "Dec 1, 2026"),
       "1002",
       {0, 1, 2},
       false},
      {"closed while cheques are owed, confirmed", "sc", {Yes, Yes}, acme, "1002", {}, true},
      {"closed while cheques are owed, refused", "sc", {Yes, No}, acme, "1002", {1, 2}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Home home;
    home.prompter.answers.assign(c.answers.begin(), c.answers.end());
    session::QmpRun run(*home.session, {kAcme, kCole, kDane});
    for (const char action : std::string(c.actions)) {
      if (action == 's')
        run.start();
      else if (action == 'n')
        run.printNext();
      else if (action == 'r')
        run.reprint();
      else
        run.close();
    }
    EXPECT_TRUE(home.prompter.answers.empty());
    EXPECT_EQ(home.registerText(), c.register_);
    EXPECT_EQ(home.session->entry().nextNumber, c.nextNumber);
    EXPECT_EQ(run.owed(), c.owed);
    EXPECT_EQ(run.finished(), c.finished);
  }
}

TEST(QmpRun, WindowShowsTheChequesCountsAndStatus) {
  Home home(test::SettingValues{{"NextCheck", "0123"}});
  auto &prompter = home.prompter;
  session::QmpRun run(*home.session, {kAcme, kCole});
  EXPECT_EQ(run.view().status, "Please wait...");
  EXPECT_EQ(run.view().caption, "Quillmark QMP -- Checks: 2");
  EXPECT_EQ(run.view().remainingLabel, "Remaining checks:");
  prompter.answers = {MsgAnswer::No};
  run.start();
  const auto &view = run.view();
  EXPECT_EQ(view.printed.number, " 0123 ");
  EXPECT_EQ(view.printed.payee, "Acme");
  EXPECT_EQ(view.printed.amount, "$ 1,234.56");
  EXPECT_EQ(view.next.number, " 0124 ");
  EXPECT_EQ(view.next.payee, "Cole");
  EXPECT_EQ(view.next.memo, "<not found>");
  EXPECT_EQ(view.remaining, "1");
  EXPECT_EQ(view.status,
            "Insert check# 0124  and click 'Reprint' to reprint the misprinted check.");
  EXPECT_TRUE(view.reprintEnabled);
  EXPECT_TRUE(view.nextEnabled);

  // Nothing booked: the number stays, and so does the cheque.
  prompter.answers = {MsgAnswer::Cancel};
  run.reprint();
  EXPECT_EQ(view.status, "Insert check# 0124  and click 'Reprint' to print it again.");
  EXPECT_EQ(run.fates()[0], QmpFate::NotBooked);

  prompter.answers = {MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes};
  run.reprint();
  run.printNext();
  EXPECT_EQ(view.status, "Closing...");
  EXPECT_EQ(view.cancelCaption, "&Close");
  EXPECT_FALSE(view.nextEnabled);
  EXPECT_TRUE(run.finished());
}

TEST(QmpRun, ButtonsAreOffWhilePrintingAndTheStatusMakesWayForTheConfirmation) {
  Home home;
  session::QmpRun run(*home.session, {kAcme, kCole});
  std::vector<std::tuple<bool, bool, std::string>> duringConfirmation;
  home.prompter.onMessage = [&](const app::MessageRequest &) {
    duringConfirmation.emplace_back(run.view().nextEnabled, run.view().reprintEnabled,
                                    run.view().status);
    run.printNext(); // a second click while the first cheque is out
  };
  run.start();
  ASSERT_EQ(duringConfirmation.size(), 1u);
  EXPECT_EQ(duringConfirmation[0], std::make_tuple(false, false, std::string()));
  EXPECT_EQ(run.fates(), (std::vector<QmpFate>{QmpFate::Printed, QmpFate::Waiting}));
}

// The print dialog is asked once for the run, and the text-only queue, even as the system's
// default, never becomes the printer of a cheque.
TEST(QmpRun, AsksForThePrinterOnceAndNeverPrintsToTheTextOnlyQueue) {
  Home home(test::SettingValues{{"PrinterDialog", "1"}});
  // The printing state is made at the first print, from the printers installed then.
  home.printers.list = {{"Generic / Text Only", "", "/srv/FILEPORT.PRN", true},
                        {"Office", "Laser", "/dev/lp0", false},
                        {"Print to PDF", "PDF", "", false}};
  session::QmpRun run(*home.session, {kAcme, kCole});
  run.start();
  run.printNext();
  EXPECT_EQ(home.prompter.printDialogs.size(), 1u);
  EXPECT_EQ(home.printers.opened, (std::vector<std::string>{"Office", "Office"}));
  EXPECT_EQ(run.fates(), (std::vector<QmpFate>{QmpFate::Printed, QmpFate::Printed}));
}

// What CheckPrint lacked beside DoPrint, and the memo box when captured memos are off.
TEST(QmpRun, RefusesWhatPrintingRefusesAndKeepsMemosOffTheCheque) {
  Home home;
  auto &folder = home.folder;
  session::QmpRun zero(*home.session, {{"12/01/2026", "Zero Ltd ***0.00", "x"}});
  zero.start();
  EXPECT_EQ(zero.lastOutcome(), cheque::PrintOutcome::NothingBooked);
  EXPECT_EQ(home.registerText(), "");

  // A booking cut off after its register line: the number on it is not used again.
  const std::string earlier = line("1001", "Dec 1, 2026", "Earlier", "", "$ 1.00");
  folder.write("Register1.dat", earlier);
  session::QmpRun cutOff(*home.session, {kAcme});
  cutOff.start();
  EXPECT_EQ(cutOff.lastOutcome(), cheque::PrintOutcome::NothingBooked);
  EXPECT_EQ(home.registerText(), earlier);

  Home memoOff(test::SettingValues{{"QMPAddr", "1"}});
  memoOff.session->typed(&layout::ChequeFace::memo, "left in the box");
  session::QmpRun run(*memoOff.session, {kAcme});
  run.start();
  EXPECT_EQ(run.view().printed.memo, "<disabled>");
  EXPECT_EQ(memoOff.registerText(), line("1001", "Dec 1, 2026", "Acme  <qmp>", "", "$ 1,234.56"));
}

// A capture written with other number settings ("1.234,56" where "." marks the decimals)
// would print 1.23: no cheque of it prints, the user is told which amount, and every cheque
// stays owed, so the capture is kept.
TEST(QmpRun, AnAmountWrittenWithOtherNumberSettingsPrintsNothing) {
  Home home;
  session::QmpRun run(*home.session, {kAcme, {"12/02/2026", "Núñez y Cía ***1.234,56", ""}});
  run.start();
  EXPECT_FALSE(run.lastOutcome());
  EXPECT_TRUE(home.printers.opened.empty());
  EXPECT_EQ(home.registerText(), "");
  EXPECT_EQ(run.owed(), (std::vector<std::size_t>{0, 1}));
  EXPECT_TRUE(run.finished());
  EXPECT_EQ(home.prompter.lastText(),
            "The amount \"1.234,56\" of the check to Núñez y Cía is not an amount with this "
            "computer's number settings, whose decimal mark is \".\". The financial program "
            "wrote it with other settings. Nothing was printed.");
}

// Three cheques a sheet: each "Print next" fills the sheet from the next free place, prints
// it as one job, then books its cheques in order.
TEST(QmpRun, OnThreeUpStockPrintsASheetAtATime) {
  Home home({{"NoConf", "1"}, {"QMPDate", "0"}}, "sheet.cheques=3\n");
  std::vector<qmp::CapturedCheque> seven;
  std::string expected;
  for (int i = 1; i <= 7; ++i) {
    const std::string payee = "Payee " + std::to_string(i), amount = std::to_string(i) + ".00";
    seven.push_back({"12/01/2026", payee + " ***" + amount, ""});
    expected += line(std::to_string(1000 + i).c_str(), "Dec 13, 2026", (payee + "  <qmp>").c_str(),
                     "", ("$ " + amount).c_str());
  }
  session::QmpRun run(*home.session, seven);
  run.start();
  EXPECT_EQ(run.lastPrints().size(), 3u);
  EXPECT_EQ(run.view().printed.payee, "Payee 3");
  EXPECT_EQ(run.view().next.number, " 1004 ");
  EXPECT_EQ(run.view().next.payee, "Payee 4");
  EXPECT_EQ(run.view().remaining, "4");
  run.printNext();
  run.printNext();
  EXPECT_EQ(run.lastPrints().size(), 1u);
  EXPECT_EQ(run.lastPrints()[0].number, "1007");

  std::vector<std::string> jobs;
  for (const auto &job : home.printers.jobs)
    jobs.push_back(job.chequeNumber);
  EXPECT_EQ(jobs, (std::vector<std::string>{"1001-1003", "1004-1006", "1007"}));
  EXPECT_EQ(home.registerText(), expected);
  EXPECT_EQ(run.fates(), std::vector<QmpFate>(7, QmpFate::Printed));
  EXPECT_TRUE(run.finished());
  EXPECT_EQ(home.session->sheet().nextPlace(), layout::SheetPlace::Middle);
}

// A sheet that failed to print books none of its cheques, which stay owed; Reprint prints
// them again as a sheet.
TEST(QmpRun, OnThreeUpStockASheetThatDidNotPrintBooksNothing) {
  Home home({{"NoConf", "1"}}, "sheet.cheques=3\nsheet.next=middle\n");
  home.printers.failOpen = "out of paper";
  session::QmpRun run(*home.session, {kAcme, kCole, kDane});
  run.start();
  EXPECT_EQ(home.registerText(), "");
  EXPECT_EQ(run.owed(), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(home.session->entry().nextNumber, "1001");
  EXPECT_EQ(run.view().status,
            "Not booked: Acme, Cole. Insert check# 1001  and click 'Reprint' to print them again.");
  ASSERT_TRUE(run.view().reprintEnabled);

  home.printers.failOpen.clear();
  run.reprint();
  run.printNext();
  EXPECT_EQ(home.registerText(),
            line("1001", "Dec 1, 2026", "Acme  <qmp>", "Invoice 4471", "$ 1,234.56") +
                line("1002", "Dec 2, 2026", "Cole  <qmp>", "", "$ 75.00") +
                line("1003", "Dec 3, 2026", "Dane  <qmp>", "Water", "$ 42.10"));
  EXPECT_TRUE(run.finished());
}

// Each cheque of a sheet is asked about; one left unbooked at the sheet's end does not carry
// the register's number on. Reprint puts the unbooked on the next free places, under the
// register's numbers, up to the sheet's end.
TEST(QmpRun, OnThreeUpStockTheUnbookedAreReprintedUnderTheRegistersNumbers) {
  Home home({}, "sheet.cheques=3\n");
  home.prompter.answers = {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
  session::QmpRun run(*home.session, {kAcme, kCole, kDane});
  run.start();
  EXPECT_EQ(run.owed(), (std::vector<std::size_t>{1, 2}));
  EXPECT_EQ(home.session->entry().nextNumber, "1003");
  EXPECT_EQ(run.lastOutcome(), cheque::PrintOutcome::Misprinted);

  // The misprint used the middle place: only the bottom one is left on this sheet.
  home.prompter.answers = {MsgAnswer::Yes};
  run.reprint();
  EXPECT_EQ(home.printers.jobs.back().chequeNumber, "1003");
  EXPECT_EQ(run.owed(), (std::vector<std::size_t>{2}));
  home.prompter.answers = {MsgAnswer::Yes};
  run.reprint();
  EXPECT_EQ(home.printers.jobs.back().chequeNumber, "1004");
  EXPECT_EQ(home.registerText(),
            line("1001", "Dec 1, 2026", "Acme  <qmp>", "Invoice 4471", "$ 1,234.56") +
                voided("1002", "Dec 2, 2026") +
                line("1003", "Dec 2, 2026", "Cole  <qmp>", "", "$ 75.00") +
                line("1004", "Dec 3, 2026", "Dane  <qmp>", "Water", "$ 42.10"));
  EXPECT_TRUE(run.finished());
}

} // namespace
