/*
 * Tests the watch that decides, tick by tick, whether a captured print job should open a QMP run,
 * and the capture helpers around it. QmpWatch::tick takes a QmpWatchInputs snapshot and returns an
 * action, with message text only for Tell and Stop. That snapshot holds whether a layout is
 * present, the lamps, the capture's size-and-time stamp, a busy flag and any blocking window.
 * readWatchInputs builds the snapshot from a session, and takeAndRead renames the capture to a
 * ".taken-N" file and parses it. QmpRun prints the parsed cheques, then settleCapture deletes or
 * keeps the taken file according to what the run left owed.
 */
#include "core/session/qmp_capture.h"
#include "core/session/qmp_run.h"
#include "core/session/qmp_watch.h"

#include "core/session/account_session.h"

#include "tests/support/home_account.h"
#include "tests/support/recording_printers.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

using namespace qm;
using session::QmpWatchAction;
namespace fs = std::filesystem;

namespace {

TEST(QmpWatch, OpensOnlyOnASettledCaptureWhenNothingElseRuns) {
  const auto t0 = fs::file_time_type::clock::now();
  // The two stamps differ in both size and time, so a tick that sees b after a counts as the
  // capture still changing.
  const qmp::CaptureStamp a{100, t0}, b{180, t0 + std::chrono::seconds(3)};
  const qmp::LampState green{true, ""}, red{false, ""};
  session::QmpWatchInputs ready;
  ready.layoutPresent = true;
  ready.lamps = {green, green, false};
  // Copies the ready snapshot, sets its capture stamp and applies one change, so each tick differs
  // from ready only in the named way.
  auto with = [&](std::optional<qmp::CaptureStamp> stamp, auto change) {
    auto inputs = ready;
    inputs.capture = stamp;
    change(inputs);
    return inputs;
  };
  auto same = [](session::QmpWatchInputs &) {};
  auto busy = [](session::QmpWatchInputs &in) { in.busy = true; };
  auto settingsOpen = [](session::QmpWatchInputs &in) {
    in.blocker = session::QmpBlocker::Settings;
  };
  auto printerMissing = [&](session::QmpWatchInputs &in) { in.lamps.printer = red; };
  // Sets the second lamp red and the third lamp field true; this combination waits once and then
  // stops the watch.
  auto locked = [&](session::QmpWatchInputs &in) { in.lamps = {green, red, true}; };
  using enum QmpWatchAction;
  struct Tick {
    session::QmpWatchInputs inputs;
    QmpWatchAction action;
  };
  // Each run feeds its ticks to one fresh watch. For example, the growing job goes: no capture is
  // Wait, a first seen is Wait, b differs from a so Wait, b repeated is Open.
  const std::vector<std::pair<const char *, std::vector<Tick>>> runs = {
      {"a job still growing waits for a still tick",
       {{with(std::nullopt, same), Wait},
        {with(a, same), Wait},
        {with(b, same), Wait},
        {with(b, same), Open}}},
      {"a print under way holds the capture silently",
       {{with(a, same), Wait},
        {with(a, busy), Wait},
        {with(a, busy), Wait},
        {with(a, same), Open}}},
      {"an open window is named once, then the capture waits for it",
       {{with(a, same), Wait},
        {with(a, settingsOpen), Tell},
        {with(a, settingsOpen), Wait},
        {with(a, same), Open}}},
      {"no text-only printer", {{with(a, printerMissing), Wait}, {with(a, printerMissing), Wait}}},
      {"a capture that cannot be renamed stops the watch",
       {{with(a, locked), Wait}, {with(a, locked), Stop}}},
  };
  for (const auto &[name, ticks] : runs) {
    SCOPED_TRACE(name);
    session::QmpWatch watch;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      const auto step = watch.tick(ticks[i].inputs, "/srv/FILEPORT.PRN", "Check");
      EXPECT_EQ(step.action, ticks[i].action) << "tick " << i;
      // Wait and Open never carry text; Tell and Stop always do.
      EXPECT_EQ(step.message.text.empty(), step.action == Wait || step.action == Open);
      if (step.action == Tell) {
        EXPECT_EQ(step.message.text, "Settings dialog has not been closed.     \r\n"
                                     "The captured checks will print when it is closed.");
      }
    }
  }
}

struct Home {
  Home() {
    test::addHomeAccount(folder, prompter,
                         {{"NextCheck", "1001"}, {"PrinterDialog", "0"}, {"UseQMP", "1"}});
    session = test::startSession(folder, clock, prompter, printers.factory());
    test::openHome(*session);
    capture = session::capturePath(*session);
    // The capture's folder may not exist yet, and writeFile's stream does not create folders.
    fs::create_directories(capture.parent_path());
    prompter.messages.clear();
  }
  test::TempFolder folder;
  test::ScriptedPrompter prompter;
  app::FixedClock clock{app::CivilDate{2026, 12, 13}};
  test::RecordingPrinters printers{test::RecordingPrinter::kLandscape,
                                   {{"Print to PDF", "PDF", "", true}}};
  std::unique_ptr<session::AccountSession> session;
  fs::path capture;
};

// Writes in binary mode so the "\r\n" line ends reach the file unchanged.
void writeFile(const fs::path &file, const std::string &bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

// Two cheques of four lines each: date, payee with the amount after "***", a line ending in "***",
// and the memo.
const std::string kTwoCheques = "01/02/2026\r\nAcme ***10.00\r\nTen***\r\nRent\r\n"
                                "01/03/2026\r\nCole ***20.00\r\nTwenty***\r\nFees\r\n";

TEST(QmpCapture, TakenByRenamingAndDeletedOnlyWhenNothingIsOwed) {
  for (const bool allPrinted : {true, false}) {
    SCOPED_TRACE(allPrinted ? "all printed" : "second cheque owed");
    Home home;
    writeFile(home.capture, kTwoCheques);
    auto taken = session::takeAndRead(*home.session);
    ASSERT_TRUE(taken);
    // The first take of this capture gets the suffix ".taken-1".
    EXPECT_EQ(taken->file, fs::path(home.capture.string() + ".taken-1"));
    EXPECT_EQ(taken->extraction.table.cheques.size(), 2u);
    // A job printed during the run starts a capture of its own.
    writeFile(home.capture, "new job");

    // The second cheque's confirmation: printed, or cancelled (nothing booked).
    home.prompter.answers = {app::MsgAnswer::Yes,
                             allPrinted ? app::MsgAnswer::Yes : app::MsgAnswer::Cancel};
    // The second confirmation answers Yes or Cancel; Cancel books nothing and leaves that cheque
    // owed.
    session::QmpRun run(*home.session, taken->extraction.table.cheques);
    run.start();
    run.printNext();
    home.prompter.messages.clear();
    // Deletes the taken file only when the run owes nothing; the new capture written during the
    // run is not touched.
    session::settleCapture(*home.session, *taken, run);

    EXPECT_EQ(fs::exists(taken->file), !allPrinted);
    EXPECT_FALSE(fs::exists(home.folder / "fileport.tmz"));
    EXPECT_TRUE(fs::exists(home.capture)) << "the new job is left for the watch";
    if (allPrinted) {
      EXPECT_TRUE(home.prompter.messages.empty());
    } else {
      ASSERT_EQ(home.prompter.messages.size(), 1u);
      // The kept-capture notice lists each owed cheque by date, payee and amount, then names the
      // taken file.
      EXPECT_EQ(home.prompter.lastText(), "These captured checks were not printed:\r\n"
                                          "01/03/2026  Cole  $ 20.00\r\n"
                                          "The capture is kept in " +
                                              taken->file.string() + ".");
    }
  }
}

TEST(QmpCapture, RefusedCapturesAreKeptAndSaidWhere) {
  Home home;
  // Two dates in a row break the expected layout; the capture is still renamed, then refused, and
  // its kept path is reported.
  writeFile(home.capture, "01/02/2026\r\n01/03/2026\r\nBob ***1.00\r\n");
  EXPECT_FALSE(session::takeAndRead(*home.session));
  const fs::path kept = home.capture.string() + ".taken-1";
  EXPECT_TRUE(fs::exists(kept));
  EXPECT_TRUE(home.prompter.lastText().starts_with("Invalid memo format detected"));
  EXPECT_TRUE(home.prompter.lastText().ends_with("The capture is kept in " + kept.string() + "."));

  // Gone between the tick and the rename: nothing is read, and the user hears why.
  fs::remove(home.capture);
  // With the capture gone, the rename fails, nothing is read, and the message says it cannot be
  // renamed.
  EXPECT_FALSE(session::takeAndRead(*home.session));
  EXPECT_TRUE(home.prompter.lastText().find("cannot be renamed") != std::string::npos);
}

TEST(QmpCapture, TheWatchReadsTheAccountAndThePrintersOnlyWhileACaptureWaits) {
  Home home;
  int printerReads = 0;
  const auto installed = [&] {
    ++printerReads;
    return std::vector<app::PrinterInfo>{{"Office", "", "/dev/lp0", true},
                                         {"Generic / Text Only", "", home.capture.string(), false}};
  };
  session::QmpWatch watch;
  auto tick = [&] {
    const auto inputs =
        session::readWatchInputs(*home.session, installed, false, session::QmpBlocker::None);
    return watch.tick(inputs, home.capture.string(), "Check").action;
  };
  EXPECT_EQ(tick(), QmpWatchAction::Wait);
  // With no capture waiting, the installed printers are not read.
  EXPECT_EQ(printerReads, 0);
  writeFile(home.capture, kTwoCheques);
  EXPECT_EQ(tick(), QmpWatchAction::Wait); // seen once
  home.session->setPayeeEditorOpen(true);
  EXPECT_EQ(tick(), QmpWatchAction::Tell);
  EXPECT_TRUE(home.prompter.messages.empty()) << "the window says it";
  home.session->setPayeeEditorOpen(false);
  EXPECT_EQ(tick(), QmpWatchAction::Open);
  // One printer read for each of the three ticks that found a capture.
  EXPECT_EQ(printerReads, 3);
}

TEST(QmpCapture, StartUpAsksAboutACaptureMadeWhileClosed) {
  // Yes leaves the capture in place for the watch to print; No deletes it. Either way exactly one
  // question is asked, ending in five spaces.
  for (const auto answer : {app::MsgAnswer::Yes, app::MsgAnswer::No}) {
    Home home;
    writeFile(home.capture, kTwoCheques);
    home.prompter.answers = {answer};
    session::askAboutWaitingCapture(*home.session);
    ASSERT_EQ(home.prompter.messages.size(), 1u);
    EXPECT_EQ(home.prompter.lastText(),
              "A capture printed while Quillmark was closed is waiting in " +
                  home.capture.string() + ".  Print its checks now? (No deletes it.)     ");
    EXPECT_EQ(fs::exists(home.capture), answer == app::MsgAnswer::Yes);
  }
}

} // namespace
