#include "tests/ui/qmp/qmp_fixture.h"

#include "core/session/qmp_run.h"
#include "ui/batch/batch_window.h"
#include "ui/qmp/qmp_notes_window.h"
#include "ui/qmp/qmp_window.h"
#include "ui/register/register_window.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace qm;
namespace fs = std::filesystem;

using test::QmpTest;

namespace {

const qmp::CapturedCheque kAcme{"12/01/2026", "Acme ***1,234.56", "Invoice 4471"};
const qmp::CapturedCheque kCole{"12/02/2026", "Cole ***75.00", ""};
const qmp::CapturedCheque kDane{"12/03/2026", "Dane ***42.10", "Water"};

const char *const kThreeBooked =
    "\"1001\",\"Dec 1, 2026\",\"Acme  <qmp>\",\"Invoice 4471\",\"$ 1,234.56\"\r\n"
    "\"1002\",\"Dec 2, 2026\",\"Cole  <qmp>\",\"\",\"$ 75.00\"\r\n"
    "\"1003\",\"Dec 3, 2026\",\"Dane  <qmp>\",\"Water\",\"$ 42.10\"\r\n";

// The first cheque prints as the window opens; each "Print next" prints the next; nothing can
// be pressed while a cheque prints, and the confirmation has the status line to itself; after
// the last good print the window closes itself.
TEST_F(QmpTest, ThreeChequeRunPrintsAndBooksEachAndClosesItself) {
  open();
  ui::QmpWindow window(main->session(), {kAcme, kCole, kDane}, main.get());
  int confirmations = 0;
  prompter.onMessage = [&](const app::MessageRequest &) {
    ++confirmations;
    EXPECT_FALSE(button(&window, "cmdNext")->isEnabled());
    EXPECT_FALSE(button(&window, "cmdReprint")->isEnabled());
    EXPECT_FALSE(button(&window, "CancelButton")->isEnabled());
    EXPECT_EQ(text(&window, "Label16"), "");
  };
  window.show();
  waitForStatus(&window, "Insert");
  EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(window.windowTitle(), "Quillmark QMP -- Checks: 3");
  EXPECT_EQ(window.findChild<QGroupBox *>("Frame1")->title(), "Printed check");
  EXPECT_EQ(text(&window, "Label4"), "Remaining checks:");
  EXPECT_EQ(text(&window, "Label15"), "2");
  EXPECT_EQ(text(&window, "Label9"), "Acme");
  EXPECT_EQ(text(&window, "Label10"), "$ 1,234.56");
  EXPECT_EQ(text(&window, "Label12"), "Cole");
  EXPECT_EQ(text(&window, "Label14"), "<not found>");
  EXPECT_EQ(text(&window, "Label16"),
            "Insert check# 1002  into the printer and click 'Print next'.");
  EXPECT_TRUE(button(&window, "cmdNext")->isEnabled());
  EXPECT_FALSE(button(&window, "cmdReprint")->isEnabled());
  const QString shot = test::saveScreenshot(&window, "qmp_window_mid_run");
  EXPECT_TRUE(fs::exists(shot.toStdString()));

  button(&window, "cmdNext")->click();
  EXPECT_EQ(text(&window, "Label9"), "Cole");
  EXPECT_EQ(text(&window, "Label15"), "1");
  button(&window, "cmdNext")->click();
  EXPECT_EQ(text(&window, "Label9"), "Dane");
  EXPECT_FALSE(window.findChild<QGroupBox *>("Frame2")->isVisible());
  EXPECT_EQ(text(&window, "Label16"), "Closing...");
  EXPECT_EQ(button(&window, "CancelButton")->text(), "&Close");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 3000));
  prompter.onMessage = nullptr;

  EXPECT_EQ(confirmations, 3);
  EXPECT_EQ(registerText(), kThreeBooked);
  EXPECT_EQ(printers.opened, (std::vector<std::string>{"Office", "Office", "Office"}));
}

// On three-up stock the first sheet's three cheques print together: the printed frame shows
// the sheet's last cheque, the status names the one not booked, and Reprint prints it again on
// the next free place.
TEST_F(QmpTest, OnThreeUpStockTheWindowFollowsASheetAtATime) {
  folder.write("Extras1.ini", "sheet.cheques=3\n");
  open();
  const qmp::CapturedCheque ford{"12/04/2026", "Ford ***9.00", ""};
  prompter.answers = {app::MsgAnswer::Yes, app::MsgAnswer::No, app::MsgAnswer::Yes};
  ui::QmpWindow window(main->session(), {kAcme, kCole, kDane, ford}, main.get());
  window.show();
  waitForStatus(&window, "Not booked");
  EXPECT_EQ(text(&window, "Label18"), " 1003 ");
  EXPECT_EQ(text(&window, "Label9"), "Dane");
  EXPECT_EQ(text(&window, "Label17"), " 1004 ");
  EXPECT_EQ(text(&window, "Label12"), "Ford");
  EXPECT_EQ(text(&window, "Label15"), "1");
  EXPECT_EQ(text(&window, "Label16"),
            "Not booked: Cole. Insert check# 1004  and click 'Reprint' to print it again.");
  EXPECT_TRUE(button(&window, "cmdReprint")->isEnabled());
  test::saveScreenshot(&window, "qmp_window_three_up");

  prompter.answers = {app::MsgAnswer::Yes, app::MsgAnswer::Yes};
  button(&window, "cmdReprint")->click();
  EXPECT_EQ(text(&window, "Label9"), "Cole");
  button(&window, "cmdNext")->click();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 3000));
  EXPECT_EQ(printers.jobs.size(), 3u);
  EXPECT_NE(registerText().find("\"1004\",\"Dec 2, 2026\",\"Cole  <qmp>\""), std::string::npos);
  EXPECT_NE(registerText().find("\"1005\",\"Dec 4, 2026\",\"Ford  <qmp>\""), std::string::npos);
}

// With notes asked for and printed, the notes window comes before each cheque, shows the
// cheque it is for and puts what is typed into the cheque that prints.
TEST_F(QmpTest, NotesWindowComesBeforeTheChequeAndItsNotesArePrinted) {
  moreSettings = {{"ExtraText", "1"}, {"Ask4Notes", "1"}};
  open();
  ui::QmpWindow window(main->session(), {kAcme}, main.get());
  QString shownFor;
  std::string notesWhenConfirmed;
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [&, poll, alive = QPointer<ui::QmpWindow>(&window)] {
    auto *notes = qobject_cast<ui::QmpNotesWindow *>(QApplication::activeModalWidget());
    if (notes == nullptr) {
      if (alive && alive->isVisible()) // the run is over otherwise: no notes window came
        QTimer::singleShot(10, *poll);
      return;
    }
    shownFor = notes->findChild<QLabel *>("Label12")->text();
    notes->findChild<QLineEdit *>("Text2")->setText("Paid in full");
    test::saveScreenshot(notes, "qmp_notes_window");
    notes->accept();
  };
  QTimer::singleShot(0, *poll);
  prompter.onMessage = [&](const app::MessageRequest &) {
    notesWhenConfirmed = main->session().entry().face.notes[1];
  };
  window.show();
  waitForStatus(&window, "Closing");
  prompter.onMessage = nullptr;
  EXPECT_EQ(shownFor, "Acme");
  EXPECT_EQ(notesWhenConfirmed, "Paid in full");
}

// The watch takes a capture that held still for one tick and runs it in the window; the
// capture goes once every cheque in it was printed.
TEST_F(QmpTest, WatchPicksUpASettledCaptureAndOpensTheRunWindow) {
  open();
  ASSERT_NE(watch(), nullptr);
  EXPECT_TRUE(watch()->active());
  folder.write("fileport.prn", test::fixture("qmp_three_cheques.prn"));
  watch()->tick(); // first seen: it may still be growing
  EXPECT_TRUE(fs::exists(capture()));

  bool opened = false;
  printEveryChequeInTheNextRunWindow(opened);
  watch()->tick();
  EXPECT_TRUE(opened);
  const std::string booked = registerText();
  EXPECT_NE(booked.find("\"1001\",\"Dec 1, 2026\",\"Acme Hardware Supply  <qmp>\""),
            std::string::npos)
      << booked;
  EXPECT_NE(booked.find("\"1003\",\"Dec 3, 2026\",\"City Water Dept  <qmp>\""), std::string::npos)
      << booked;
  EXPECT_EQ(printers.opened.size(), 3u);
  EXPECT_FALSE(fs::exists(capture()));
  for (const auto &entry : fs::directory_iterator(folder.path()))
    EXPECT_EQ(entry.path().filename().string().find("fileport"), std::string::npos) << entry.path();
}

// While a cheque prints from the main window, or while the batch window is open, the watch
// neither opens the run nor says anything: the capture waits.
TEST_F(QmpTest, WatchWaitsWhileAPrintOrABatchRuns) {
  open();
  folder.write("fileport.prn", test::fixture("qmp_three_cheques.prn"));
  // A run window opened meanwhile is noted and closed at once, so that the test goes on.
  bool runOpened = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    for (QWidget *widget : QApplication::topLevelWidgets())
      if (auto *run = qobject_cast<ui::QmpWindow *>(widget); run != nullptr && run->isVisible()) {
        runOpened = true;
        run->done(QDialog::Rejected);
      }
  });
  closer.start(10);

  auto &session = main->session();
  session.entry().face.payee = "City Water";
  session.setAmount("45.10");
  bool confirmed = false;
  prompter.onMessage = [&](const app::MessageRequest &) {
    if (confirmed)
      return;
    confirmed = true;
    watch()->tick();
    watch()->tick();
  };
  main->DoPrint();
  prompter.onMessage = nullptr;
  ASSERT_TRUE(confirmed);
  EXPECT_EQ(prompter.messages.size(), 1u) << prompter.lastText();

  {
    ui::BatchWindow batch(session, main.get());
    batch.show();
    watch()->tick();
    watch()->tick();
  }
  EXPECT_FALSE(runOpened);
  EXPECT_EQ(prompter.messages.size(), 1u) << prompter.lastText();
  EXPECT_TRUE(fs::exists(capture()));
  EXPECT_EQ(registerText(), "\"1001\",\"Dec 13, 2026\",\"City Water\",\"\",\"$ 45.10\"\r\n");
}

// A window the run must not start beside is named once; the capture waits for it and prints
// when it is closed.
TEST_F(QmpTest, WatchNamesAnOpenRegisterOnceAndRunsWhenItCloses) {
  open();
  folder.write("fileport.prn", test::fixture("qmp_three_cheques.prn"));
  {
    ui::RegisterWindow registerWindow(main->session(), main.get());
    registerWindow.show();
    for (int tick = 0; tick < 4; ++tick)
      watch()->tick();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.lastText(),
              "Register dialog has not been closed.     \r\nThe captured checks will print when it "
              "is closed.");
  }
  EXPECT_TRUE(fs::exists(capture()));
  bool opened = false;
  test::onNextModal([&](QWidget *dialog) {
    opened = qobject_cast<ui::QmpWindow *>(dialog) != nullptr;
    dialog->close(); // Cancel: the cheques are dropped on purpose (the question says Yes)
  });
  watch()->tick();
  EXPECT_TRUE(opened);
}

} // namespace
