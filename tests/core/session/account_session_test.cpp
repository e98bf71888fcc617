#include "core/session/account_session.h"

#include "core/accounts/account_creation.h"
#include "core/app/account_lock.h"
#include "core/security/registry_file.h"
#include "core/settings/settings_file.h"

#include "tests/support/home_account.h"
#include "tests/support/home_session.h"
#include "tests/support/recording_printers.h"
#include "tests/support/scripted_prompter.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace qm;

namespace {

struct Listener : session::SessionListener {
  int entries = 0, dropDowns = 0, faces = 0, layouts = 0, qmpWatches = 0;
  void entryChanged() override { ++entries; }
  void dropDownChanged() override { ++dropDowns; }
  void faceChanged() override { ++faces; }
  void layoutChanged() override { ++layouts; }
  void qmpWatchChanged() override { ++qmpWatches; }
};

class Session : public test::HomeSessionTest {
protected:
  // "Print to PDF" and "Office", the default; every job draws on one recording page.
  test::RecordingPrinters printers{test::RecordingPrinter::kLandscape};
  Listener listener;

  // Account 1 "Home" asks for the printer each time and starts at cheque 1001.
  void SetUp() override {
    addHome({{"NextCheck", "1001"}, {"PrinterDialog", "1"}});
    startHome(printers.factory());
    session->addListener(&listener);
  }

  void fill(const std::string &payee, const std::string &amount) {
    session->typed(&layout::ChequeFace::payee, payee);
    session->setAmount(amount);
    session->leaveAmount();
  }
};

} // namespace

// The desktop keeps the account it has open from other programs (a command, another copy).
// Opening one that another keeps asks a copy of the desktop that may have it to quit, opens
// it once it is let go, and tells the user while it stays kept.
TEST_F(Session, AnAccountAnotherProgramKeepsOpensOnceLetGo) {
  auto kept = app::lockAccount(folder / "Register1.dat", app::kNoWait);
  ASSERT_TRUE(kept);
  std::vector<std::filesystem::path> asked;
  auto copy = test::startSession(folder, clock, prompter, {}, nullptr,
                                 [&](const std::filesystem::path &registerFile) {
                                   asked.push_back(registerFile);
                                   kept.reset(); // that copy quits
                                 });
  ASSERT_EQ(copy->open(" Home "), session::OpenOutcome::Opened);
  EXPECT_EQ(asked, std::vector<std::filesystem::path>{folder / "Register1.dat"});

  EXPECT_EQ(session->open(" Home "), session::OpenOutcome::NotOpened);
  EXPECT_EQ(prompter.lastText(),
            "The account \"Home\" is in use by another Quillmark: a window that has it open, or a "
            "command still running. Close it there, or let the command finish, and try again.");
  copy->releaseAccount();
  EXPECT_EQ(session->open(" Home "), session::OpenOutcome::Opened);
  EXPECT_EQ(session->open(" Home "), session::OpenOutcome::Opened) << "opened again: still its own";
}

TEST_F(Session, OpensAnAccountInItsOrderAndTellsTheWindows) {
  ASSERT_TRUE(session->checkDataFolder());
  session->listPrintersWhenNeeded();
  EXPECT_EQ(session->store().printerList().front(), "Office"); // the default first
  EXPECT_EQ(session->open(" Nobody "), session::OpenOutcome::NotOpened);
  ASSERT_EQ(session->open(" Home "), session::OpenOutcome::Opened);
  ASSERT_TRUE(session->prepareFirstAccount());
  EXPECT_EQ(session->account().number, 1);
  // The number the settings reader shows is the cheque in progress's, kept by the session.
  EXPECT_EQ(session->entry().nextNumber, "1001");
  EXPECT_EQ(session->entry().face.dateText, "Dec 13, 2026");
  ASSERT_NE(session->balance(), nullptr);
  EXPECT_EQ(session->balance()->current, "2,000.00");
  EXPECT_GT(listener.entries, 0);
  EXPECT_GT(listener.dropDowns, 0);
  EXPECT_EQ(listener.layouts, 1);
  // What the main window shows around the cheque comes from the settings, through the
  // session: no window is asked while they are read.
  EXPECT_GT(listener.faces, 0);
  const auto &face = session->face();
  EXPECT_EQ(face.title, "Quillmark -- Home");
  EXPECT_EQ(face.labels.at("lblCurrMark"), "$");
  EXPECT_FALSE(face.labels.contains("ChkNo")); // the number is the cheque's, not the face's

  // Ticking "Use QMP" turns the watch on once; ticking it again changes nothing.
  EXPECT_FALSE(session->qmpWatchOn());
  session->store().setCheck("Check17", 1);
  session->store().setCheck("Check17", 1);
  EXPECT_TRUE(session->qmpWatchOn());
  EXPECT_EQ(listener.qmpWatches, 1);
}

// One printing state serves the whole run: the printer chosen for one cheque is offered for
// the next, and each cheque is drawn on the printer once.
TEST_F(Session, KeepsThePrinterChosenForOneChequeForTheNext) {
  session->listPrintersWhenNeeded();
  ASSERT_EQ(session->open(" Home "), session::OpenOutcome::Opened);
  ASSERT_TRUE(session->prepareFirstAccount());
  prompter.printDialogAnswers = {{false, "Print to PDF"}};
  fill("Acme Corp", "25");
  EXPECT_EQ(session->print(), cheque::PrintOutcome::Printed);
  fill("Bolt Ltd", "10");
  EXPECT_EQ(session->print(), cheque::PrintOutcome::Printed);

  ASSERT_EQ(prompter.printDialogs.size(), 2u);
  EXPECT_EQ(prompter.printDialogs[0].deviceName, "Office");
  EXPECT_EQ(prompter.printDialogs[1].deviceName, "Print to PDF");
  EXPECT_EQ(printers.opened, (std::vector<std::string>{"Print to PDF", "Print to PDF"}));
  // Each cheque was handed to the printing system, not only drawn.
  EXPECT_EQ(std::count(printers.events.begin(), printers.events.end(), "end"), 2);
  for (const char *payee : {"Acme Corp", "Bolt Ltd"})
    EXPECT_EQ(std::count_if(printers.surface.calls.begin(), printers.surface.calls.end(),
                            [&](const auto &call) { return call.text.starts_with(payee); }),
              1)
        << payee;
  EXPECT_EQ(folder.read("Register1.dat"),
            "\"1001\",\"Dec 13, 2026\",\"Acme Corp\",\"\",\"$ 25.00\"\r\n"
            "\"1002\",\"Dec 13, 2026\",\"Bolt Ltd\",\"\",\"$ 10.00\"\r\n");
  EXPECT_EQ(session->entry().nextNumber, "1003");
}

// Opening an account reads none of its register: a long one must not slow the start. The
// rows are read when first asked for, and a cheque booked before that still shows as new.
TEST_F(Session, ReadsTheRegisterWhenItsRowsAreFirstAskedFor) {
  session->listPrintersWhenNeeded();
  ASSERT_EQ(session->open(" Home "), session::OpenOutcome::Opened);
  ASSERT_TRUE(session->prepareFirstAccount());
  // Written after the account opened: a register read at the opening would not hold these.
  folder.write("Register1.dat", "\"998\",\"Dec 01, 2026\",\"Gas Co\",\"\",\"$ 40.00\"\r\n"
                                "\"999\",\"Dec 02, 2026\",\"Water\",\"\",\"$ 12.50\"\r\n");
  prompter.printDialogAnswers = {{false, "Print to PDF"}};
  fill("Acme Corp", "25");
  ASSERT_EQ(session->print(), cheque::PrintOutcome::Printed);

  const auto &rows = session->registerList()->rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].icon, reg::RowIcon::One);
  EXPECT_EQ(rows[2].record.payee, "Acme Corp");
  EXPECT_EQ(rows[2].icon, reg::RowIcon::Four);
  EXPECT_EQ(session->registerList()->withdrawalTotal, 7750);
  // Read once: a cheque booked now joins the rows read.
  fill("Bolt Ltd", "10");
  ASSERT_EQ(session->print(), cheque::PrintOutcome::Printed);
  EXPECT_EQ(session->registerList()->rows().size(), 4u);
  EXPECT_EQ(session->registerList()->withdrawalTotal, 8750);
}

// A cheque of another account is that account's own: a number or a signature its settings
// do not give is not carried over from the account open before, and is never booked.
TEST(SessionAccounts, AnotherAccountKeepsNothingOfTheAccountOpenBefore) {
  test::TempFolder folder;
  test::ScriptedPrompter prompter;
  app::FixedClock clock{app::CivilDate{2026, 12, 13}};
  folder.write("sign.bmp", "picture");
  test::addHomeAccount(
      folder, prompter,
      {{"NextCheck", "514"}, {"UseScannedSignature", "1"}, {"PrintSignatureSource", "sign.bmp"}});
  settings::SettingsStore store(prompter, "$");
  const auto added = accounts::addAccount(folder.path(), {"Office"}, prompter);
  ASSERT_TRUE(accounts::presetNewAccountSettings(
      store, security::RegistryFile(folder / "registry.ini"), folder.path(), added, "Office"));
  ASSERT_TRUE(settings::saveData(store, folder.path(), added.files.settings));

  session::SessionServices services;
  services.dataFolder = folder.path();
  services.clock = &clock;
  services.prompter = &prompter;
  services.registryFile = folder / "registry.ini";
  test::RecordingPrinters printers;
  services.printers = printers.factory();
  services.loadPicture = [](const std::filesystem::path &file) {
    return std::optional<app::Picture>(app::Picture{file, 1440, 400});
  };
  session::AccountSession session(services);
  test::openHome(session);
  ASSERT_EQ(session.entry().nextNumber, "514");
  ASSERT_TRUE(session.entry().face.signature);

  ASSERT_EQ(session.open(" Office "), session::OpenOutcome::Opened);
  EXPECT_EQ(session.entry().nextNumber, "");
  EXPECT_EQ(session.entry().codedNumber, "");
  EXPECT_FALSE(session.entry().face.signature);

  ASSERT_EQ(session.open(" Home "), session::OpenOutcome::Opened);
  EXPECT_EQ(session.entry().nextNumber, "514");
  EXPECT_TRUE(session.entry().face.signature);
}
